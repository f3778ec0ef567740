// The toolbar of house customization.
#include "sample_data/gumps/kit.h"

namespace {

constexpr Size kToolButton{28, 27};
constexpr Size kTabButton{42, 26};
constexpr int kBarHeight = 150;
constexpr int kEndWidth = 130;

// The counter is 92 wide in a piece of 130, so the left offset must stay at 38 or less. The
// callers use 36 and 10, which put it near the right or the left edge.
Painting PaintEnd(int counterLeft)
{
    Painting end = PaintPanel({kEndWidth, kBarHeight});
    return end.Draw({counterLeft, 121}, PaintPanel({92, 20}, Finish::DarkField));
}

/// Rails above and below the pieces, which show through between them.
Painting PaintMiddle()
{
    Painting middle({32, kBarHeight});
    // The rails are cut from the middle third of a wider panel, so its side borders don't appear
    // in them. Rows 19 to 138 stay unpainted.
    const Painting panel = PaintPanel({96, kBarHeight});
    middle.Draw({}, panel.Cropped({32, 0, 64, 19}));
    return middle.Draw({0, 139}, panel.Cropped({32, 139, 64, kBarHeight}));
}

/// Nine pictures: shown, faint and hidden, or with `hiddenFirst` the last two swapped.
Paintings PaintModeButtons(bool hiddenFirst)
{
    Paintings buttons;
    // Each sign brings three looks, which makes the nine pictures. Normally 3 to 5 are faint and 6
    // to 8 hidden.
    for (const char* sign : {"●", hiddenFirst ? "○" : "◐", hiddenFirst ? "◐" : "○"}) {
        // The list returned by the call lives until the loop ends, so its pictures can be moved
        // out instead of copied.
        for (Painting& look : PaintButtons({40, 20}, sign, kSlate * 1.5f))
            buttons.push_back(std::move(look));
    }
    return buttons;
}

// A roofed storey has its peak at the middle of the top and its eaves 6 pixels above the bottom:
// at height 16 they are at y = 10. The height must be more than 6 for that shape.
Painting PaintStorey(int height, bool roofed, Rgba colour)
{
    const auto bottom = static_cast<float>(height);
    const Outline shape = roofed
                              ? PolygonOutline({{15, 0}, {30, bottom - 6}, {30, bottom}, {0, bottom}, {0, bottom - 6}})
                              : BoxOutline({0, 0, 30, height});
    return Painting({30, height}).Emboss(shape, colour, 1.5f);
}

// Adds one storey in two states, leather and brass. The brass picture comes four ids after the
// first, which lets the storeys interleave: 22221, 22222 and 22224 pair with 22225, 22226 and
// 22228. The number buttons need three ids for each state, six in all.
void AddStoreyArt(SampleData& data, GumpArtId picture, GumpArtId number, int height, bool roofed)
{
    constexpr Size kNumberButton{18, 18};
    const char* sign = roofed ? "▲" : "■";
    data.AddGumps({
        {picture, PaintStorey(height, roofed, kLeather)},
        {picture + 4, PaintStorey(height, roofed, kBrass)},
        {number, PaintButtons(kNumberButton, sign, kSlate * 1.5f)},
        {number + 3, PaintButtons(kNumberButton, sign, kEmerald)},
    });
}

void AddHouseToolbarGumps(SampleData& data)
{
    // The mode buttons fill 22300 to 22326 without a gap, nine ids for each call, so
    // PaintModeButtons must keep returning nine pictures.
    data.AddGumps({
        {22000, PaintEnd(36)},
        {22001, PaintMiddle()},
        {22002, PaintEnd(10)},
        {22009, PaintEnd(10)},
        {22003, PaintPanel({62, 34})},
        {22004, PaintPanel({54, 32})},
        {22050, PaintButtons(kTabButton, "Back")},
        {22053, PaintArrows({20, 56}, Pointing::Left)},
        {22056, PaintArrows({20, 56}, Pointing::Right)},
        {22059, PaintButton({32, 22}, "⊞")},
        {22062, PaintButton({32, 22}, "⊞", kPressedLook, kEmerald)},
        {22100, PaintButtons(kToolButton, "▥")},
        {22103, PaintButtons(kToolButton, "∩")},
        {22106, PaintButtons(kToolButton, "◆")},
        {22109, PaintButtons(kToolButton, "▟")},
        {22115, PaintButtons(kToolButton, "❖")},
        {22118, PaintButton(kToolButton, "✕", kNormalLook, kLeather)},
        {22120, PaintButton(kToolButton, "✕", kPressedLook, kRuby)},
        {22121, PaintButtons(kToolButton, "✎", kLeather)},
        {22124, PaintButtons(kToolButton, "⚙", kLeather)},
        {22153, PaintButtons({22, 18}, "?")},
        {22300, PaintModeButtons(false)},
        {22309, PaintModeButtons(false)},
        {22318, PaintModeButtons(true)},
        {22408, PaintButtons(kToolButton, "⌂")},
        {22411, PaintArrows({34, 32}, Pointing::Down)},
        {22414, PaintArrows({34, 32}, Pointing::Up)},
    });
    AddStoreyArt(data, 22221, 22262, 24, false);
    AddStoreyArt(data, 22222, 22256, 22, false);
    AddStoreyArt(data, 22224, 22250, 16, true);

    // Eight single pictures, 22400 to 22407, end just before the button at 22408. Each sign
    // appears twice because two neighbouring ids share a direction.
    GumpArtId doorArrow = 22400;
    for (const char* sign : {"↙", "↙", "↗", "↗", "↖", "↖", "↘", "↘"})
        data.AddGumps({{doorArrow++, PaintLabel({16, 16}, sign)}});
}

const SampleContent kContent(AddHouseToolbarGumps);

} // namespace
