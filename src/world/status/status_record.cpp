#include "world/status/status_record.h"

#include "net/requests/world_requests.h"

void CycleStatLock(int stat)
{
    std::optional<StatLocks>& locks = StatusState::Get().statLocks;
    if (!locks)
        return;
    int& lock = locks->at(stat);
    lock = (lock + 1) % kLockStateCount;
    SendPacket(BuildStatLockPacket(stat, lock));
}
