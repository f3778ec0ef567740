// What house design needs to know about a piece's graphic, and the heights of a house's levels.
#pragma once

#include "base/ids.h"

/// Higher than a floor.
bool IsTallPiece(GraphicId graphic);
/// Low, or else something to stand on.
bool IsFloorLike(GraphicId graphic);
bool IsRoofPiece(GraphicId graphic);
bool IsDeepRoofPiece(GraphicId graphic);
/// How far below its level's floor the piece may sit: 0 unless it is a roof.
int GetRoofSink(GraphicId graphic);

constexpr int kFoundationHeight = 7;
constexpr int kStoreyHeight = 20;
constexpr int kMaxStoreys = 4;

/// The level at a height above the house's item: 0 in the foundation, then 1 to 4.
constexpr int LevelAtHeight(int height)
{
    if (height < kFoundationHeight)
        return 0;
    const int level = (height - kFoundationHeight) / kStoreyHeight + 1;
    return level < kMaxStoreys ? level : kMaxStoreys;
}

/// Heights above the house's item, both ends included.
struct LevelBand {
    int low = 0;
    int high = 0;

    /// Allows for a roof's sinking.
    bool Holds(GraphicId graphic, int height) const
    {
        const int raised = height + GetRoofSink(graphic);
        return raised >= low && raised <= high;
    }
};

constexpr LevelBand GetLevelBand(int level)
{
    const int high = kFoundationHeight + level * kStoreyHeight - 1;
    return {level == 0 ? 0 : high + 1 - kStoreyHeight, high};
}
