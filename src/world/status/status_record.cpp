/*
 * Sets and steps the stat locks, updating the stored copy where there is one and sending the
 * server each accepted change.
 */
#include "world/status/status_record.h"

#include "net/requests/world_requests.h"

bool SetStatLock(int stat, int state)
{
    if (stat < 0 || stat >= kLockedStatCount || state < 0 || state >= kLockStateCount)
        return false;
    if (std::optional<StatLocks>& locks = StatusState::Get().statLocks)
        locks->at(static_cast<std::size_t>(stat)) = state;
    SendPacket(BuildStatLockPacket(static_cast<std::uint8_t>(stat), static_cast<std::uint8_t>(state)));
    return true;
}

void CycleStatLock(int stat)
{
    // The next state is worked out from the stored one, so without it there is nothing to send;
    // after 2 comes 0.
    const std::optional<StatLocks>& locks = StatusState::Get().statLocks;
    if (!locks || stat < 0 || stat >= kLockedStatCount)
        return;
    SetStatLock(stat, (locks->at(static_cast<std::size_t>(stat)) + 1) % kLockStateCount);
}
