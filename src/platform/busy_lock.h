// Keeps the sound channels, a change of song and the cursor's timer from working at the same time.
#pragma once

/// Waits in steps of 1 ms until the lock is free. It records no owner, so never take it twice.
void LockCursorTimer();
void UnlockCursorTimer();

/// The cursor's timer skips a pass while this is true.
bool IsCursorTimerLocked();
/// Takes the lock only when it is free at once; the cursor's timer then unlocks it.
bool TryLockCursorTimer();

/// Holds the lock for a scope.
struct BusyLock {
    BusyLock() { LockCursorTimer(); }
    ~BusyLock() { UnlockCursorTimer(); }
    BusyLock(const BusyLock&) = delete;
    BusyLock& operator=(const BusyLock&) = delete;
};
