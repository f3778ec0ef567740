// The look of the windows: night-blue slate, brass and parchment. Every picture of the interface starts here.
#pragma once

#include "sample_data/paint/typeface.h"
#include "sample_data/sample_data.h"

constexpr Rgba kSlate = Rgb(0x27324A);
constexpr Rgba kBrass = Rgb(0xC39B4E);
constexpr Rgba kParchment = Rgb(0xE9DAB4);
constexpr Rgba kLeather = Rgb(0x74472A);
constexpr Rgba kInk = Rgb(0x33261A);
constexpr Rgba kIvory = Rgb(0xF8EED2);
constexpr Rgba kShadow = Rgb(0x10131C);
constexpr Rgba kRuby = Rgb(0xB83A34);
constexpr Rgba kEmerald = Rgb(0x3E9A58);
constexpr Rgba kSapphire = Rgb(0x3C68B0);

/// What a background is made of. Write on `Parchment` and `Field` in ink, on the others in white.
enum class Finish { Panel, Parchment, Leather, Field, DarkField };
enum class Pointing { Up, Right, Down, Left };

/// A three-state picture comes in the order normal, hovered, pressed.
enum ButtonLook { kNormalLook, kHoveredLook, kPressedLook };

// Backgrounds.

/// With its border. A field is sunken: use it for text entry and lists.
Painting PaintPanel(Size size, Finish finish = Finish::Panel);
/// A panel with a heading at the top, 30 pixels deep.
Painting PaintTitledPanel(Size size, std::string_view title, Finish finish = Finish::Panel);
/// Without a border; it repeats every 32 pixels.
Painting PaintBackground(Size size, Finish finish = Finish::Panel);
/// The nine pieces of a frame that can take any size, row by row.
Paintings PaintFrame(Finish finish, int border = 12);
/// The left cap, the middle and the right cap of a bar that can take any width.
Paintings PaintBar(int height, Finish finish = Finish::Field, int capWidth = 6);
/// An open book of two pages.
Painting PaintBook(Size size, Rgba cover = kLeather);
/// A sheet between two rollers.
Painting PaintScroll(Size size);

// Controls.

/// The label shrinks to fit. A single symbol such as "✕" works too.
Painting PaintButton(Size size, std::string_view label, ButtonLook look = kNormalLook, Rgba colour = kSapphire);
Paintings PaintButtons(Size size, std::string_view label, Rgba colour = kSapphire);
Painting PaintArrow(Size size, Pointing pointing, ButtonLook look = kNormalLook);
Paintings PaintArrows(Size size, Pointing pointing);
/// Normal and pressed: for the controls that have two pictures.
Paintings WithoutHover(Paintings three);
/// Off, then on.
Paintings PaintCheckBoxes(int side = 19);
Paintings PaintRadioButtons(int side = 17);
/// The groove of a scroll bar or a slider; it repeats along its longer side.
Painting PaintTrack(Size size);
Painting PaintThumb(Size size);
/// The filling of a gauge, such as health.
Painting PaintGauge(Size size, Rgba colour);
/// A round stone in a brass setting.
Painting PaintGem(int side, Rgba colour);

// Signs.

/// A framed tile with a symbol of DejaVu Sans ("⚔", "☀") or a few letters.
Painting PaintIcon(Size size, std::string_view glyph, Rgba colour = kSapphire);
/// Outlined text on nothing, centred.
Painting PaintLabel(Size size, std::string_view text, Rgba colour = kIvory);
