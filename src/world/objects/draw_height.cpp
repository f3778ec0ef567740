/*
 * Works out the height at which a walking figure is drawn, so that it follows slopes, stairs and
 * falls between tiles. The player and other mobiles change tiles at different moments of a step,
 * so each has its own way of building a Footing. GetDrawZ then takes that Footing and lets stairs
 * decide first, then a fall, then the ground.
 */
#include "data/tile_data.h"
#include "world/grid/screen_grid.h"
#include "world/objects/direction.h"
#include "world/objects/land_heights.h"
#include "world/objects/player_mobile.h"
#include "world/objects/player_steps.h"
#include "world/objects/world_hooks.h"

namespace {

/// Where a figure is at one moment of a step.
struct Footing {
    TilePos tile;
    int fromCenter = kAtTileCenter; ///< As `GetZVal` counts it.
    int direction = 0;              ///< From the tile's centre towards the figure.
    // Set only during a fall; stairs under the figure still take precedence.
    std::optional<int> fallingZ = std::nullopt;
};

/// A fall begins after two frames.
int InterpolateFall(Fall fall, int frame, int frames)
{
    constexpr int kFramesBeforeFall = 2;
    if (frame < kFramesBeforeFall)
        return fall.startZ;
    // Keeps the division below from a zero or negative divisor when the step is too short for a
    // delayed fall.
    if (frames <= kFramesBeforeFall)
        return fall.endZ;
    // From 20 to 0 in 4 frames: frames 0 to 2 give 20, frame 3 gives 10 and frame 4 gives 0.
    return fall.startZ + (fall.endZ - fall.startZ) * (frame - kFramesBeforeFall) / (frames - kFramesBeforeFall);
}

/// The player keeps its old tile until the step ends.
Footing GetPlayerFooting(const CMobile& player)
{
    constexpr int kFramesAcrossTile = 4;
    const WalkState& walk = WalkState::Get();
    const WalkStep* step = walk.CurrentStep();

    Footing footing{player.Position(), walk.framesElapsed, player.direction & kDirectionMask};
    // Past the edge the figure is on the next tile but has not reached its centre. It is measured
    // from there, backwards: 3 frames in, it is 4 - 3 = 1 away, on the side opposite to its
    // heading.
    if (step != nullptr && walk.framesElapsed > kAtTileEdge) {
        footing = {StepFrom({player.x, player.y, step->z}, step->direction), kFramesAcrossTile - walk.framesElapsed,
                   OppositeDirection(player.direction)};
    }
    // Has to follow the block above, which replaces the whole footing and would wipe the falling
    // height.
    if (walk.fall)
        footing.fallingZ = InterpolateFall(*walk.fall, walk.framesElapsed, walk.framesPerStep);
    return footing;
}

/// Any other mobile has its new tile from the start of the step.
Footing GetMobileFooting(CMobile& mobile)
{
    const int framesLeft = mobile.stepFramesLeft;
    const int facing = mobile.direction & kDirectionMask;
    if (framesLeft == 0)
        return {mobile.Position(), kAtTileCenter, facing};

    const int frames = mobile.GetStepFrames();
    // With 4 frames and 3 left, the figure is 1 past the centre of its previous tile. With 2 left
    // it already counts as on the new tile, 2 short of the centre.
    Footing footing = framesLeft > frames / 2 ? Footing{mobile.previousPosition, frames - framesLeft, facing}
                                              : Footing{mobile.Position(), framesLeft, OppositeDirection(facing)};
    if (mobile.dropHeight != 0)
        footing.fallingZ = InterpolateFall({mobile.z + mobile.dropHeight, mobile.z}, frames - framesLeft, frames);
    return footing;
}

// The first land or static in the cell whose standing height equals the tile's z. Null when
// nothing matches, and the figure is then drawn at the tile's own z unless it is falling.
const CDrawable* FindGround(TilePos tile)
{
    for (const CDrawable& object : CellObjects(TilePoint{tile.x, tile.y})) {
        if ((object.IsLand() || (object.HasTileData() && !object.IsMobile())) && object.GetStandZ() == tile.z)
            return &object;
    }
    return nullptr;
}

int GetZOnStairs(const CTileObject& stairs, const Footing& footing)
{
    // The top two tile flags say which way a stair rises.
    constexpr int kRisesTowards[] = {kNorth, kEast, kWest, kSouth};
    // Turns the direction so that 0 means towards the high end. On a stair rising east (2), a
    // figure on the west side (6) gets 4, the low end.
    const int turn = TurnDirection(footing.direction, -kRisesTowards[stairs.GetTileFlags() >> 30]);
    const int height = stairs.GetHeight();

    const bool sideways = turn == kEast || turn == kWest;
    if (sideways || (footing.fromCenter != kHalfwayToEdge && footing.fromCenter != kAtTileEdge))
        return stairs.z + height / 2;
    const bool upwards = turn < kEast || turn > kWest;
    // For a height of 8, the high side gives 6 halfway and 8 at the edge, and the low side gives 2
    // and 0. The centre and the sideways directions stay at 4.
    const int shortOfEnd = footing.fromCenter == kHalfwayToEdge ? height / 4 : 0;
    return stairs.z + (upwards ? height - shortOfEnd : shortOfEnd);
}

int GetDrawZ(const Footing& footing)
{
    const CDrawable* ground = FindGround(footing.tile);
    if (ground != nullptr && TileFlags{ground->GetTileFlags()}.Has(TileFlag::Stairs))
        return GetZOnStairs(static_cast<const CTileObject&>(*ground), footing);
    if (footing.fallingZ)
        return *footing.fallingZ;
    if (ground == nullptr || !ground->IsLand())
        return footing.tile.z;
    // Only land is interpolated between its corners; a static ground is treated as flat.
    const LandCorners corners = WorldHooks::Get().landCornerZ(footing.tile.XY());
    return GetZVal(corners, ChooseLandDiagonal(corners), footing.fromCenter, footing.direction);
}

} // namespace

int CMobile::ComputeDrawZ()
{
    return GetDrawZ(GetMobileFooting(*this));
}

int CPlayerMobile::ComputeDrawZ()
{
    return GetDrawZ(GetPlayerFooting(*this));
}
