// The menu bar, the radar, name bars, item properties, the context menu and the quest arrow.
#include <cmath>
#include <numbers>

#include "sample_data/gumps/kit.h"

namespace {

Painting PaintRadar(int side)
{
    Painting radar({side, side});
    const float radius = side / 2.f;
    radar.Emboss(DiscOutline(radar.Centre(), radius), kBrass, 3).Fill(DiscOutline(radar.Centre(), radius - 6), kShadow);
    return radar.Stroke(DiscOutline(radar.Centre(), radius), 1, kShadow);
}

/// Grey, so that it takes a mobile's hue.
Paintings PaintNameBarFrame()
{
    constexpr int kPiece = 5;
    Painting whole({3 * kPiece, 3 * kPiece});
    whole.Fill(BoxOutline(whole.Bounds(), 4), Grey(0.92f)).Stroke(BoxOutline(whole.Bounds(), 4), 1.2f, Grey(0.15f));
    Paintings pieces;
    ForEachPoint({0, 0, 3, 3}, [&](Point piece) {
        pieces.push_back(whole.Cropped(Rect::At({piece.x * kPiece, piece.y * kPiece}, {kPiece, kPiece})));
    });
    return pieces;
}

/// Clockwise from the top, each through the middle of its eighth of the circle.
Paintings PaintQuestArrows()
{
    Paintings arrows;
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float angle = (eighth + 0.5f) * std::numbers::pi_v<float> / 4;
        Painting arrow({56, 56});
        std::vector<Spot> corners{{0, -26}, {15, -4}, {6, -6}, {8, 22}, {0, 17}, {-8, 22}, {-6, -6}, {-15, -4}};
        for (Spot& corner : corners)
            corner = {arrow.Centre().x + corner.x * std::cos(angle) - corner.y * std::sin(angle),
                      arrow.Centre().y + corner.x * std::sin(angle) + corner.y * std::cos(angle)};
        arrows.push_back(arrow.Emboss(PolygonOutline(corners), Rgb(0xF0C85A), 3).Outlined(kShadow));
    }
    return arrows;
}

void AddHudGumps(SampleData& data)
{
    constexpr Size kModeIcon{22, 22};
    constexpr Size kMoreButton{44, 16};
    data.AddGumps({
        {4500, PaintQuestArrows()},
        {5010, Paintings{PaintRadar(150), PaintRadar(280)}},
        {5602, PaintButton(kMoreButton, "•••")},
        {5606, PaintButton(kMoreButton, "•••", kHoveredLook)},
        {9400, PaintNameBarFrame()},

        // The item properties' four modes, and their frame.
        {9430, Paintings{PaintIcon(kModeIcon, "i"), PaintIcon(kModeIcon, "☰"), PaintIcon(kModeIcon, "➤", kEmerald),
                         PaintIcon(kModeIcon, "◉", kRuby)}},
        {9440, PaintFrame(Finish::Panel, 5)},

        // The menu bar.
        {9460, PaintFrame(Finish::Panel, 5)},
        {9480, PaintButtons({70, 20}, "", kSlate)},
        {9483, PaintButtons({50, 20}, "")},
        {9486, PaintButtons({20, 20}, "◀")},
        {9489, PaintButton({24, 24}, "▶")},
    });
}

const SampleContent kContent(AddHudGumps);

} // namespace
