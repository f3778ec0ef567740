// The windows of containers, each drawn around the area in which the client lays its items, and the amount picker.
#include "sample_data/gumps/kit.h"

namespace {

constexpr Rgba kWood = Rgb(0x96683A);
constexpr Rgba kIron = Rgb(0x59616E);
constexpr Rgba kSacking = Rgb(0xA67C4C);
constexpr Rgba kLining = Rgb(0x3A2618);

/// The dim inside, darker towards its walls.
void Hollow(Painting& picture, const Outline& opening, Rgba colour)
{
    // An outline gives the distance to its edge, negative inside, so depth grows inwards.
    // Brightness starts at 0.55 and gains 1/24 per pixel: 0.8 at a depth of 6, and the full colour
    // from about 11. Outside, the empty colour is there to leave the picture as it was.
    picture.Shade([&](Spot spot) {
        const float depth = -opening(spot);
        return depth > 0 ? colour * std::min(0.55f + depth / 24, 1.f) : Rgba();
    });
    picture.Stroke(opening, 1.5f, kShadow);
}

// Draws a dashed line along the seam. Pixels within 0.6 of it are thread where x + y falls in an
// even group of four: sums 0 to 3 are thread, 4 to 7 a gap. Using the sum gives dashes on level
// and upright edges alike.
void Stitch(Painting& picture, const Outline& seam)
{
    picture.Shade([&](Spot spot) {
        const bool onThread = std::abs(seam(spot)) < 0.6f && static_cast<int>(spot.x + spot.y) / 4 % 2 == 0;
        return onThread ? kParchment * 0.8f : Rgba();
    });
}

// Lays planks from the top down and cuts the last one off at the area's bottom. The height must be
// positive, or the loop would not end.
void Board(Painting& picture, Rect area, Rgba colour, int plankHeight)
{
    for (int top = area.top; top < area.bottom; top += plankHeight) {
        const Rect plank{area.left, top, area.right, std::min(top + plankHeight, area.bottom)};
        // The shade depends on the plank's position in the picture, not on its number: with planks
        // of 17, one at y = 90 is darker (90 / 17 = 5) and the next at 107 is not.
        picture.Emboss(BoxOutline(plank, 2), colour * (top / plankHeight % 2 == 0 ? 1 : 0.9f), 1.5f);
    }
}

void Rivet(Painting& picture, Rect corners)
{
    for (const int x : {corners.left, corners.right})
        for (const int y : {corners.top, corners.bottom})
            picture.Emboss(DiscOutline({static_cast<float>(x), static_cast<float>(y)}, 3), kBrass, 2);
}

// Painted from back to front: side pockets, flap, straps, then the body. The body starts at y = 46
// and so covers the flap's lower part and the pockets' inner edges; drawn earlier, it would lie
// beneath them. The opening comes last.
Painting PaintBackpack()
{
    Painting pack({230, 186});
    for (const int left : {8, 198})
        pack.Emboss(BoxOutline({left, 92, left + 24, 156}, 10), kLeather * 0.85f, 4);
    const Outline flap = BoxOutline({44, 6, 186, 76}, 26);
    pack.Emboss(flap, kLeather * 0.9f, 5);
    Stitch(pack, BoxOutline({51, 13, 179, 76}, 20));
    for (const int left : {76, 142}) {
        pack.Emboss(BoxOutline({left, 1, left + 12, 50}, 3), kLeather * 0.6f, 1.5f);
        pack.Stroke(BoxOutline({left - 3, 20, left + 15, 34}, 3), 2.5f, kBrass);
    }
    pack.Emboss(BoxOutline({22, 46, 208, 182}, 24), kLeather * 1.1f, 6);
    Stitch(pack, BoxOutline({31, 54, 199, 173}, 17));
    Hollow(pack, BoxOutline({39, 60, 191, 165}, 12), kLining);
    return pack.Outlined(kShadow);
}

Painting PaintBag()
{
    Painting bag({168, 156});
    bag.Emboss(BoxOutline({6, 10, 162, 152}, 44), kSacking, 8);
    bag.Stroke(BoxOutline({16, 21, 152, 141}, 32), 3, kRuby);
    // The two cords run from one knot at x = 84, the middle of the bag, to 14 pixels on either
    // side.
    for (const float x : {70.f, 98.f}) {
        bag.Emboss(LineOutline({84, 22}, {x, 7}, 4), kRuby, 1.5f);
        bag.Emboss(DiscOutline({x, 6}, 4), kBrass, 2);
    }
    Hollow(bag, BoxOutline({24, 29, 143, 134}, 22), kLining);
    return bag.Outlined(kShadow);
}

// The wood lies 7 pixels inside the iron on each side, so the iron is left showing as a hoop.
Painting PaintBarrel()
{
    Painting barrel({176, 184});
    barrel.Emboss(BoxOutline({3, 6, 173, 180}, 62), kIron, 4);
    barrel.Emboss(BoxOutline({10, 13, 166, 173}, 56), kWood, 4);
    Hollow(barrel, BoxOutline({22, 25, 154, 160}, 42), kLining);
    return barrel.Outlined(kShadow);
}

/// Seen from above, with the open lid behind it if there is room for one.
Painting PaintBox(Rect items, Rgba colour, Rgba bands)
{
    constexpr int kWall = 15;
    // The wall goes around the items but starts no nearer to the picture's edge than 1, which
    // leaves a pixel for the outline. Items at {20, 10, 170, 100} grow to {5, -5, 185, 115}, and
    // the top is cut to 1. The 1000s are just bounds too large to matter for these boxes.
    const Rect box = items.Grown(kWall).Intersect({1, 1, 1000, 1000});
    Painting picture({box.right + 1, box.bottom + 1});
    // Items that start at y = 105 put the box's top at 90, and the lid spans 30 to 92. Its last
    // two rows lie under the box, which is painted afterwards, so no gap shows between them.
    if (box.top > 2 * kWall) {
        const Rect lid{box.left + 4, std::max(box.top - 60, 1), box.right - 4, box.top + 2};
        Board(picture, lid, colour * 0.8f, 15);
        for (const int left : {lid.left + 20, lid.right - 32})
            picture.Emboss(BoxOutline({left, lid.top, left + 12, lid.bottom}), bands, 1.5f);
        picture.Stroke(BoxOutline(lid, 2), 3, bands);
    }
    Board(picture, box, colour, 17);
    picture.Stroke(BoxOutline(box, 2), 3, bands);
    Rivet(picture, box.Grown(-7));
    // The opening is 3 pixels wider than the items' area on each side, which keeps its dark edge
    // away from them.
    Hollow(picture, BoxOutline(items.Grown(3), 3), kLining);
    return picture.Outlined(kShadow);
}

/// For a corpse, and for any container without a window of its own.
Painting PaintSheet()
{
    Painting sheet = PaintPanel({144, 212}, Finish::Leather);
    sheet.Draw({42, 12}, PaintIcon({60, 60}, "⚱", kSlate));
    Hollow(sheet, BoxOutline({15, 81, 129, 199}, 6), kLining);
    return sheet;
}

Painting PaintAmountPicker()
{
    Painting picker = PaintPanel({164, 78});
    return picker.Draw({14, 19}, PaintPanel({136, 8}, Finish::DarkField));
}

void AddContainerGumps(SampleData& data)
{
    // The rectangles given to PaintBox are the items' areas, not the sizes of the windows. If a
    // container's area changes, its rectangle has to change with it.
    data.AddGumps({
        {9, PaintSheet()},
        {49, PaintAmountPicker()},
        {60, PaintBackpack()},
        {61, PaintBag()},
        {62, PaintBarrel()},
        {68, PaintBox({20, 10, 170, 100}, kWood * 1.15f, kWood * 0.7f)},
        {73, PaintBox({18, 105, 162, 178}, kWood, kIron)},
        {74, PaintBox({18, 105, 162, 178}, kIron * 1.3f, kBrass)},
        {80, PaintIcon({44, 44}, "Pack", kLeather)},
        {2020, PaintButtons({16, 16}, "–", kSlate)},
        {2023, PaintThumb({14, 20})},
    });
}

const SampleContent kContent(AddContainerGumps);

} // namespace
