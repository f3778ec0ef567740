// The cursor's own timer: every 25 ms, on a thread of its own, it takes the mouse's latest point and chooses the
// cursor's type for it, so that a move or a change that the interface asked for shows in the next frame drawn.
// The cursor's state is guarded by four locks, always taken in the order present, position, type, draw; nothing
// that holds the type lock takes the position lock.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "base/geometry.h"
#include "platform/periodic_timer.h"

class KretdCursor;

struct CursorLocks {
    std::mutex present;  ///< Held while a frame is presented or the renderer restarted, and for a cursor's draw.
    std::mutex position; ///< The mouse's point.
    std::mutex type;     ///< The cursor's current and requested type.
    std::mutex draw;     ///< The size of what is drawn.
};

/// What the type depends on besides the mouse, as the main thread last saw it.
struct CursorSurroundings {
    std::optional<Rect> view; ///< The game view on the screen, while there is one.
    bool atWar = false;
};

class CursorTimer {
public:
    using Starter = std::function<std::unique_ptr<PeriodicTimer>(Ticks period, std::function<void()> tick)>;
    static constexpr Ticks kPeriod = 25;

    /// Without a starter, a thread of the platform's.
    CursorTimer(KretdCursor& cursor, CursorLocks& locks, Starter start);
    ~CursorTimer() { Set(false); }
    CursorTimer(const CursorTimer&) = delete;
    CursorTimer& operator=(const CursorTimer&) = delete;

    /// Starts or stops the timer. While it runs, the peace set of cursors is shown outside war.
    void Set(bool on);
    bool IsRunning() const { return running_; }

    // The main thread's side.
    void SetMouse(Point mouse);
    Point Mouse();
    void Request(int type);
    /// Chooses the type for the mouse, and keeps the surroundings for the timer's passes.
    void Update(const CursorSurroundings& around);
    /// True once after the type changed.
    bool TakeChanged() { return changed_.exchange(false); }

    /// One pass of the timer. Skipped while the busy lock is held elsewhere or a pass is still at work.
    void Pass();

private:
    void UpdateLocked(Point mouse);

    KretdCursor& cursor_;
    CursorLocks& locks_;
    Starter start_;
    std::unique_ptr<PeriodicTimer> timer_;
    std::atomic<bool> running_ = false;
    std::atomic<bool> working_ = false;
    std::atomic<bool> changed_ = true;
    Point mouse_;               ///< Under the position lock.
    CursorSurroundings around_; ///< Under the type lock.
};
