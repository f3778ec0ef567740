// What the files that model static art share.
#pragma once

#include "sample_data/catalog.h"
#include "sample_data/paint/stuffs.h"
#include "sample_data/sample_data.h"

using Flag = RawTileFlag;

constexpr std::uint32_t kObstacle = Flag::kImpassable | Flag::kArticleA;

/// Art that only the town itself uses.
struct TownArt {
    static constexpr GraphicId kWaves = 6040, kChimney = 230, kReeds = 3333, kMooringPost = 2102, kCrops = 3160;
};

struct Fixture {
    GraphicId graphic;
    TilePos at;
};

/// The order of a wall's pieces.
enum WallPiece { kSouthWall, kEastWall, kWallCorner, kWallPost, kSouthWindow, kEastWindow };

constexpr int kStoreyHeight = 20;
constexpr int kRoofRise = 4;
constexpr int kStepHeight = 5;
constexpr int kStairBlock = 4; ///< Counted from `SampleArt::kStairs`.

/// Mirrors a model across the tile's diagonal: what faced south faces east.
constexpr Stance kFacingEast{{0, 1, 0}, {1, 0, 0}};

inline Painting OnGrid(const Sculpture& model, const Stance& stance = {})
{
    return Sighting(model, kGridView, stance).OnTile();
}

inline Painting Upright(const Sculpture& model, const Stance& stance = {})
{
    return Sighting(model, kPortraitView, stance).OnTile();
}

/// A thing that is carried lies near the tile's front, which keeps its picture small for containers.
inline Painting Loose(const Sculpture& model, const Stance& stance = {})
{
    const Sighting sighting(model, kPortraitView, stance);
    return sighting.OnTile(sighting.Bounds().bottom + 8);
}

/// `paint(phase)` for phases evenly spread from 0 to below 1.
template <class Paint>
Paintings PaintCycle(int frames, Paint paint)
{
    Paintings cycle;
    for (int frame = 0; frame < frames; ++frame)
        cycle.push_back(paint(static_cast<float>(frame) / frames));
    return cycle;
}
