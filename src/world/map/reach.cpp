/*
 * Answers range, sight and height questions for the tiles near the player. Reach combines a
 * distance of at most 3 with a clear line to the player's eyes, 12 above the feet.
 */
#include "world/map/reach.h"

#include <algorithm>
#include <cstdlib>

#include "data/tile_data.h"
#include "world/map/map_blocks.h"
#include "world/map/map_state.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kReach = 3;

bool IsInPlayersSight(TilePos position)
{
    constexpr int kEyeHeight = 12;
    const CPlayerMobile& player = GetPlayer();
    return IsLineClear(position, {player.x, player.y, player.z + kEyeHeight},
                       static_cast<std::uint32_t>(TileFlag::Impassable));
}

} // namespace

bool IsObjectReachable(const CTileObject& object)
{
    // For an item, the line of sight runs to its outermost holder, while the range is measured for
    // the item itself.
    const CTileObject& seen = object.IsDynamic() ? static_cast<const CItem&>(object).GetOutermost() : object;
    return IsWithinRangeOfCenter(object, kReach) && IsInPlayersSight(seen.Position());
}

bool IsPlaceReachable(TilePos place)
{
    const TilePos away = place - GetPlayer().Position();
    return std::max(std::abs(away.x), std::abs(away.y)) <= kReach && IsInPlayersSight(place);
}

bool IsInUpdateRange(const CDrawable& object)
{
    return IsWithinRangeOfCenter(object, GetPlayer().GetUpdateRange());
}

int GetTopZAt(TilePoint tile)
{
    constexpr int kNoGround = -127;
    const LandCorners corners = GetLandCornerZ(tile);
    // The land counts as the mean of corners 0 and 2: 10 and 5 give 7. If the result is still
    // -127, 0 is returned.
    int top = (corners[0] + corners[2]) / 2;
    for (const CTileObject& object : WorldObjects::Get().onGround) {
        if (object.x == tile.x && object.y == tile.y && !object.IsCulled())
            top = std::max(top, object.z + object.GetHeight());
    }
    return top == kNoGround ? 0 : top;
}
