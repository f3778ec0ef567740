// The splash, the login screens, character creation and the small questions.
#include <cmath>

#include "sample_data/catalog.h"
#include "sample_data/gumps/kit.h"
#include "sample_data/gumps/vista.h"
#include "sample_data/paint/typeface.h"

namespace {

constexpr Size kSideButton{64, 22};
constexpr Size kArrow{22, 34};
constexpr Rgba kGold = Rgb(0xF4D488);

void DrawTitle(Painting& picture, std::string_view text, int pixelSize, int y)
{
    // `y` is the middle of the line, counted from the top, but drawing counts from the picture's
    // centre. In a picture 480 pixels high, 116 would become -124. The text is not shrunk, so the
    // caller has to pick a size that fits.
    const int down = y - picture.GetSize().height / 2;
    picture.DrawCentred(PaintText(text, pixelSize, kShadow), {2, down + 2});
    picture.DrawCentred(PaintText(text, pixelSize, kGold), {0, down});
}

void AddBackdrops(SampleData& data)
{
    // Painted once and copied: the title goes onto the copy, while the plain view serves the two
    // other backdrops.
    const Painting vista = PaintVista();
    Painting titled = vista;
    titled.DrawCentred(PaintKestrel(110, kGold), {0, -190});
    DrawTitle(titled, "Kestral Online", 50, 116);
    data.AddGumps({{9001, Dithered(titled)}, {5500, Dithered(vista, 0.62f)}, {1280, Dithered(vista, 0.35f)}});

    // Must follow the call above. Gump 9001 has already been made from `titled`, so only the
    // splash gets this second line.
    DrawTitle(titled, "Beyond the grey sea lies Saltmere", 18, 420);
    // Converted once, as the same picture is stored under all six numbers.
    const RawPicture splash = Dithered(titled).ToRaw();
    for (const GumpArtId edition : {271, 272, 273, 274, 277, 279})
        data.AddGump(edition, splash);
}

Painting PaintMedal(int side, Rgba colour)
{
    Painting medal({side, side});
    // The coloured disc is 4 pixels smaller in radius and sunken, which leaves the raised brass as
    // a rim: radii 30 and 26 for a side of 60.
    medal.Emboss(DiscOutline(medal.Centre(), side / 2.f), kBrass, 2);
    return medal.Emboss(DiscOutline(medal.Centre(), side / 2.f - 4), colour, -2);
}

Paintings InThreeLights(const Painting& picture)
{
    // Follows the order of `ButtonLook`. The whole picture is lit, sign and rim included, so
    // nothing moves when it is pressed.
    return {picture, picture.Lit(1.25f), picture.Lit(0.8f)};
}

/// A symbol with a word under it.
Paintings PaintTallButtons(std::string_view symbol, std::string_view label)
{
    // The empty label gives a bare button. Its middle is at 26, so the symbol is centred at 18 and
    // the word at 41.
    return InThreeLights(PaintButton({64, 52}, "")
                             .DrawCentred(PaintSymbol(symbol, 24, kIvory), {0, -8})
                             .DrawCentred(PaintText(label, 11, kIvory), {0, 15}));
}

Paintings PressedBeforeHovered(Size size, std::string_view label, Rgba colour)
{
    // For gumps whose second number is the pressed look. `PaintButtons` would put the hovered one
    // there.
    return {PaintButton(size, label, kNormalLook, colour), PaintButton(size, label, kPressedLook, colour),
            PaintButton(size, label, kHoveredLook, colour)};
}

void AddLoginScreens(SampleData& data)
{
    const Painting emblem = PaintMedal(60, kSlate).DrawCentred(PaintKestrel(44, kGold), {0, 2});
    // An entry with several pictures fills consecutive numbers from the one given: "Credits" takes
    // 5507 to 5509 and "Intro" follows at 5510. Adding a picture to a set would therefore run into
    // the next entry. A frame takes nine numbers.
    data.AddGumps({
        {5054, PaintFrame(Finish::Parchment)},
        {2600, PaintFrame(Finish::Parchment, 44)},
        {5536, Painting({92, 68}).DrawCentred(emblem)},
        {5507, PaintButtons(kSideButton, "Credits")},
        {5510, PaintButtons(kSideButton, "Intro")},
        {5513, PaintButtons({76, 24}, "Quit", kRuby)},
        {5519, PaintTallButtons("⚙", "Account")},
        {5522, PaintTallButtons("✍", "Sign up")},
        {5525, PaintButtons(kSideButton, "Help")},
        {9013, PaintIcon({44, 44}, "12+", kSlate)},
        {5530, PaintButtons({62, 22}, "Delete", kRuby)},
        {5533, PaintButtons({62, 22}, "New", kEmerald)},
        {5537, PaintArrows(kArrow, Pointing::Left)},
        {5540, PaintArrows(kArrow, Pointing::Right)},
        {1417, PaintMedal(80, kSlate)},
        {5608, InThreeLights(PaintMedal(60, kEmerald).DrawCentred(PaintSymbol("▶", 30, kIvory), {3, 0}))},
        {5546, Painting({62, 62}).DrawCentred(emblem)},
        // The questions.
        {1140, PaintPanel({390, 240}, Finish::Parchment)},
        {1141, Paintings(3, PaintPanel({270, 26}, Finish::Field))},
        {1144, PressedBeforeHovered({70, 22}, "Cancel", kRuby)},
        {1147, PressedBeforeHovered({70, 22}, "Play", kEmerald)},
        {2070, PaintPanel({192, 116}, Finish::Parchment)},
        {2071, PressedBeforeHovered({56, 22}, "Cancel", kRuby)},
        {2074, PressedBeforeHovered({56, 22}, "Okay", kEmerald)},
    });
}

/// Left-aligned, beside a mark.
Paintings PaintWords(std::string_view word)
{
    const auto paint = [word](Rgba colour) {
        // The text is painted first because its width decides where it goes.
        const Painting text = PaintText(word, 13, colour);
        // Shifts the centred text so that its left edge is always at 5. A word 30 pixels wide
        // moves by -15, putting its middle at 20 and its start at 5.
        return Painting({70, 18}, kSlate).DrawCentred(text, {(text.GetSize().width - 70) / 2 + 5, 0});
    };
    return {paint(kIvory), paint(kGold), paint(kBrass)};
}

Painting PaintAlcove()
{
    Painting alcove(SampleGump::kPreviewSize);
    const Outline arch = BoxOutline({4, 2, 228, 400}, 100);
    alcove.Shade([&arch](Spot at) {
        // Distance from a point on the arch's middle line, as 116 lies halfway between 4 and 228.
        // Scaling the height by 0.6 stretches the light into an upright oval: it reaches 1 after
        // 130 pixels sideways but about 217 up or down.
        const float glow = std::hypot(at.x - 116, (at.y - 150) * 0.6f) / 130;
        // The edge is cut hard, either opaque or empty, without the soft rim the kit's plates
        // have. Below 278 the wall darkens to 0.6.
        return Mix(Rgb(0x7888A8), kSlate, glow).Faded(0.5f > arch(at) ? 1 : 0) * (at.y > 278 ? 0.6f : 1);
    });
    // Dithering comes last so that it also covers the brass rim and the ledge.
    return Dithered(alcove.Stroke(arch, 2, kBrass).Fill(Rect{4, 308, 228, 310}, kBrass));
}

Paintings PaintProfessionIcons(std::string_view symbol, Rgba colour)
{
    return InThreeLights(PaintMedal(60, colour).DrawCentred(PaintSymbol(symbol, 34, kIvory)));
}

void AddCreationScreens(SampleData& data)
{
    // Behind the name, whose letters its field at (250, 63) draws from about y = 75.
    const Painting nameBar = PaintPanel({230, 20}, Finish::Field);
    // Shared by two entries: inside a panel for 1419, and alone at the bottom of a picture 36 high
    // for 5545, where 12 + 24 just fits.
    const Painting upArrow = PaintArrow({30, 24}, Pointing::Up);
    // Comes as off, then on; entry 1895 stores the two the other way round.
    const Paintings marks = PaintRadioButtons();
    // Entry 5504 takes these as 0, 2, 1, which puts the pressed look before the hovered one.
    const Paintings custom = PaintProfessionIcons("✎", kSlate * 1.6f);
    // The name bar is cut into 7, 216 and 7 pixels, which together make up its width of 230, so
    // the three pieces join without a gap.
    data.AddGumps({
        {3600, PaintFrame(Finish::Panel)},
        {1419, PaintPanel({234, 36}).Draw({18, 6}, upArrow)},
        {5545, Painting({30, 36}).Draw({0, 12}, upArrow)},
        {5504, Paintings{custom[0], custom[2], custom[1]}},
        // The icons that prof.txt names.
        {5550, PaintProfessionIcons("⚑", kRuby * 0.8f)},
        {5553, PaintProfessionIcons("⚔", kRuby)},
        {5556, PaintProfessionIcons("➶", kEmerald)},
        {5559, PaintProfessionIcons("✦", kSapphire)},
        {5562, PaintProfessionIcons("⚒", kLeather)},
        {5565, PaintProfessionIcons("♫", Rgb(0x8850A8))},
        {5568, PaintProfessionIcons("✚", kEmerald)},
        {1794, PaintWords("Human")},
        {1797, PaintWords("Elf")},
        {1800, PaintAlcove()},
        {1801, PaintLabel({150, 18}, "Name")},
        {1802, Paintings{nameBar.Cropped({0, 0, 7, 20}), nameBar.Cropped({7, 0, 223, 20}),
                         nameBar.Cropped({223, 0, 230, 20})}},
        {1805, PaintWords("Female")},
        {1808, PaintWords("Male")},
        {1895, Paintings{marks[1], marks[0]}},
        {1897, Painting({172, 344}).Draw({0, 320}, PaintLabel({172, 22}, "Your new looks"))},
        {5528, PaintCountryMap({340, 340})},
    });
}

// Nothing else here calls the three functions. These constants hand them over when they are
// constructed, so a new group of gumps needs a constant of its own.
const SampleContent kBackdrops(AddBackdrops);
const SampleContent kLoginScreens(AddLoginScreens);
const SampleContent kCreationScreens(AddCreationScreens);

} // namespace
