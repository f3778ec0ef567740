// The mouse cursors, in brass for peace and in red for war.
#include <cmath>
#include <numbers>

#include "sample_data/gumps/kit.h"

namespace {

constexpr GumpArtId kFirstWarCursor = 24659;
constexpr GumpArtId kFirstPeaceCursor = 24682;
constexpr Size kCursorSize{32, 32};
constexpr Point kMiddle{16, 16};
constexpr Pixel kHotspotMarker = 0x03E0;

// The hotspot is in the picture's own pixels, counted from the top left.
struct CursorDesign {
    Painting picture;
    Point hotspot;
};

Painting Solid(const Outline& shape, Rgba colour)
{
    return Painting(kCursorSize).Emboss(shape, colour, 1.5f);
}

/// Direction 0, north, is up and to the right on the screen.
CursorDesign WalkingArrow(int direction, Rgba colour)
{
    // With y pointing down, direction 0 is -45 degrees, up and to the right; 1 points right, 2
    // down and to the right, and so on clockwise.
    const float angle = (direction - 1) * std::numbers::pi_v<float> / 4;
    // Turns a point given along and across the arrow about the middle of the picture, so one set
    // of corners serves all eight directions.
    const auto turned = [&](float along, float across) {
        return Spot{kMiddle.x + along * std::cos(angle) - across * std::sin(angle),
                    kMiddle.y + along * std::sin(angle) + across * std::cos(angle)};
    };
    // The tip is also the hotspot. For direction 0 it is at about (24.5, 7.5), which is rounded
    // down to (24, 7).
    const Spot tip = turned(12, 0);
    return {Solid(PolygonOutline({tip, turned(-9, 8), turned(-4, 0), turned(-9, -8)}), colour),
            {Floor(tip.x), Floor(tip.y)}};
}

CursorDesign Pointer(Rgba colour)
{
    return {Solid(PolygonOutline({{2, 1}, {18, 16}, {11, 17}, {14, 24}, {11, 25}, {7, 18}, {2, 22}}), colour), {2, 2}};
}

CursorDesign Hand(Rgba colour)
{
    Painting hand = Solid(BoxOutline({8, 12, 25, 26}, 6), colour);
    // The fingers near x = 15 reach highest: the one at 14.5 starts at about y = 7.2, the one at
    // 22.5 at 9.5.
    for (const float x : {10.5f, 14.5f, 18.5f, 22.5f})
        hand.Emboss(LineOutline({x, 7 + std::abs(x - 15) / 3}, {x, 14}, 4), colour, 1);
    return {hand.Emboss(LineOutline({5, 16}, {10, 21}, 4), colour, 1), kMiddle};
}

CursorDesign Target(Rgba colour)
{
    Painting sight(kCursorSize);
    sight.Stroke(DiscOutline({16, 16}, 10), 2, colour).Fill(Rect{15, 15, 17, 17}, colour);
    // One tick at the top is turned by quarters. It is centred on x = 16, the middle of the
    // picture, so the four ticks match.
    for (int turns = 0; turns < 4; ++turns)
        sight.Draw({}, Painting(kCursorSize).Fill(Rect{15, 3, 17, 11}, colour).Turned(turns));
    return {sight, kMiddle};
}

// The outline narrows to two pixels at y = 16. The bars are filled last, over the ends of the
// glass, and they alone carry the set's colour.
CursorDesign Hourglass(Rgba colour)
{
    Painting glass = Solid(PolygonOutline({{9, 6}, {23, 6}, {17, 16}, {23, 26}, {9, 26}, {15, 16}}), kIvory * 0.9f);
    glass.Fill(PolygonOutline({{16, 19}, {21, 26}, {11, 26}}), kBrass);
    return {glass.Fill(Rect{7, 4, 25, 7}, colour).Fill(Rect{7, 25, 25, 28}, colour), kMiddle};
}

CursorDesign TextBeam(Rgba colour)
{
    Painting beam = Solid(BoxOutline({15, 7, 17, 25}), colour);
    return {beam.Fill(Rect{12, 6, 20, 8}, colour).Fill(Rect{12, 24, 20, 26}, colour), kMiddle};
}

CursorDesign Pin(Rgba colour)
{
    // The hotspot is the needle's point, not the middle. The head is painted second and hides the
    // needle's other end.
    return {Solid(LineOutline({4, 27}, {15, 14}, 2), kIvory).Emboss(DiscOutline({18, 11}, 6), colour, 3), {4, 27}};
}

void AddCursorSet(SampleData& data, GumpArtId id, Rgba colour)
{
    std::vector<CursorDesign> cursors;
    cursors.reserve(16);
    for (int direction = 0; direction < 8; ++direction)
        cursors.push_back(WalkingArrow(direction, colour));
    // The order is fixed, because ids are given by position: the directions take the first eight,
    // so the war set's hand is 24659 + 8 = 24667. A design put in between would shift all later
    // ones.
    cursors.insert(cursors.end(), {Hand(colour), Pointer(colour), Pointer(colour * 0.8f), Hand(colour * 0.8f),
                                   Target(colour), Hourglass(colour), TextBeam(colour), Pin(colour)});
    for (const auto& [picture, hotspot] : cursors) {
        RawPicture raw = picture.Outlined(kShadow).ToRaw();
        // The hotspot is stored in the picture itself, its x as a marked pixel in the top row and
        // its y as one in the left column. The pin's (4, 27) marks (4, 0) and (0, 27). This comes
        // after the outline, which could otherwise paint over the marks.
        raw.At(hotspot.x, 0) = raw.At(0, hotspot.y) = kHotspotMarker;
        data.AddGump(id++, raw);
    }
}

void AddCursors(SampleData& data)
{
    // The sets differ in colour alone. Each takes 16 ids, so this one ends at 24674, below the
    // first of the peace set.
    AddCursorSet(data, kFirstWarCursor, kRuby * 1.25f);
    AddCursorSet(data, kFirstPeaceCursor, kBrass * 1.2f);
}

const SampleContent kContent(AddCursors);

} // namespace
