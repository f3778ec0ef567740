/*
 * Adds to an ordinary mobile what only the player has: a small store of fast walk keys, a personal
 * light refreshed on entering or leaving the world, and sorting by the step in `WalkState`.
 * `FaceWarTarget` reads the same walk state and asks for a turn through a hook instead of changing
 * the direction itself.
 */
#include "world/objects/player_mobile.h"

#include <utility>

#include "net/tick_clock.h"
#include "world/objects/direction.h"
#include "world/objects/environment.h"
#include "world/objects/player_steps.h"
#include "world/objects/world_hooks.h"
#include "world/objects/world_objects.h"

int CPlayerMobile::AddFastWalkKey(std::uint32_t key)
{
    // A 0 marks a free slot. When none is free the search ends at 5, which `SetFastWalkKey`
    // ignores.
    const int slot = static_cast<int>(std::ranges::find(fastWalkKeys_, 0U) - fastWalkKeys_.begin());
    SetFastWalkKey(key, slot);
    return slot;
}

void CPlayerMobile::SetFastWalkKey(std::uint32_t key, int slot)
{
    if (slot >= 0 && slot < kFastWalkKeyCount)
        fastWalkKeys_[slot] = key;
}

// Goes by slot, not by age: after the key in slot 0 is taken, a new key fills that slot and is
// taken before the one in slot 1.
std::uint32_t CPlayerMobile::TakeFastWalkKey()
{
    for (std::uint32_t& key : fastWalkKeys_) {
        if (key != 0)
            return std::exchange(key, 0);
    }
    return 0;
}

void CPlayerMobile::SetNotoriety(int value)
{
    CMobile::SetNotoriety(value);
    for (CMobile& mobile : WorldObjects::Get().mobiles)
        mobile.Invalidate();
}

void CPlayerMobile::PlaceAt(TilePos position)
{
    CMobile::PlaceAt(position);
    RefreshPersonalLight();
}

void CPlayerMobile::RemoveFromWorld()
{
    CMobile::RemoveFromWorld();
    RefreshPersonalLight();
}

TilePoint CPlayerMobile::GetSortTile() const
{
    // Unlike other mobiles, the player keeps the old tile until the step ends.
    const TilePoint front = WalkState::Get().framesElapsed != 0 ? GetFrontOfStep(direction) : TilePoint{};
    return {x + front.x, y + front.y};
}

void FaceWarTarget()
{
    constexpr int kRestSeconds = 3;
    const WalkState& walk = WalkState::Get();
    // No step may be awaiting its answer, and more than three seconds must have passed: after a
    // request at second 100, the first turn can come at 104.
    if (walk.unacknowledged != 0 || GetTickTimeSeconds() <= walk.lastRequestSeconds + kRestSeconds)
        return;
    const CPlayerMobile& player = GetPlayer();
    const CMobile* target = player.warTarget != 0 ? FindMobile(player.warTarget) : nullptr;
    if (!target)
        return;

    // Only the signs of the distances count, so a target at 10, 1 gives 1, 1, a diagonal.
    const TilePoint towards = {std::clamp(target->x - player.x, -1, 1), std::clamp(target->y - player.y, -1, 1)};
    const int facing = DirectionOfOffset(towards).value_or(kNorthWest);
    if (facing != player.direction)
        WorldHooks::Get().requestTurn(OctantOfDirection(facing));
}
