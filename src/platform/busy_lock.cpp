/*
 * One atomic flag is the whole lock: whoever exchanges in true and gets false back has taken it.
 */
#include "platform/busy_lock.h"

#include <atomic>

#include "platform/clock.h"

namespace {

std::atomic<bool> busy = false;

} // namespace

void LockCursorTimer()
{
    while (busy.exchange(true))
        SleepMs(1);
}

void UnlockCursorTimer()
{
    busy = false;
}

bool IsCursorTimerLocked()
{
    return busy;
}

bool TryLockCursorTimer()
{
    return !busy.exchange(true);
}
