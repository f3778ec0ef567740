/*
 * Chooses the cursor's type from two sides, `Update` on demand and `Pass` from the periodic timer,
 * both ending in `UpdateLocked` under the type lock. `Update` stores the surroundings that later
 * passes reuse, and a change of type raises a flag that stays up until it is taken.
 */
#include "client3d/shell/cursor_timer.h"

#include "client3d/shell/kretd_cursor.h"
#include "platform/busy_lock.h"

CursorTimer::CursorTimer(KretdCursor& cursor, CursorLocks& locks, Starter start)
    : cursor_(cursor), locks_(locks), start_(start ? std::move(start) : Starter(StartPeriodicTimer))
{
}

void CursorTimer::Set(bool on)
{
    if (on && !running_) {
        // Set before the start, so that even the first pass tells the cursor that the timer runs.
        running_ = true;
        timer_ = start_(kPeriod, [this] { Pass(); });
        return;
    }
    if (!on && running_) {
        {
            const std::lock_guard present(locks_.present);
            running_ = false;
        }
        // Waits for a pass under way, which takes no lock that this thread holds now.
        timer_.reset();
    }
}

void CursorTimer::SetMouse(Point mouse)
{
    const std::lock_guard position(locks_.position);
    mouse_ = mouse;
}

Point CursorTimer::Mouse()
{
    const std::lock_guard position(locks_.position);
    return mouse_;
}

void CursorTimer::Request(int type)
{
    const std::lock_guard typeLock(locks_.type);
    cursor_.Request(type);
}

void CursorTimer::Update(const CursorSurroundings& around)
{
    const Point mouse = Mouse();
    const std::lock_guard typeLock(locks_.type);
    around_ = around;
    UpdateLocked(mouse);
}

void CursorTimer::UpdateLocked(Point mouse)
{
    const int before = cursor_.Type();
    cursor_.Update(mouse, around_.view, around_.atWar, running_);
    if (cursor_.Type() != before)
        changed_ = true;
}

void CursorTimer::Pass()
{
    if (!TryLockCursorTimer())
        return;
    // A pass that finds the flag already set leaves without waiting and does not clear it; the
    // pass that set it does.
    if (!working_.exchange(true)) {
        const Point mouse = Mouse();
        {
            const std::lock_guard typeLock(locks_.type);
            UpdateLocked(mouse);
        }
        working_ = false;
    }
    UnlockCursorTimer();
}
