/*
 * Runs a function again and again on one thread, which sleeps on a condition variable between
 * calls so that it can be woken to stop. The destructor sets `stopping_` under the mutex, wakes
 * the thread and joins it. The function must not destroy its own timer, since a thread can't join
 * itself.
 */
#include "platform/periodic_timer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class ThreadTimer final : public PeriodicTimer {
public:
    ThreadTimer(Ticks period, std::function<void()> tick)
        : period_(period), tick_(std::move(tick)), thread_([this] { Run(); })
    {
    }
    ~ThreadTimer() override
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

private:
    void Run()
    {
        auto next = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // Counts from the last due time and not from now, so short calls don't make the period
            // drift.
            next += std::chrono::milliseconds(period_);
            if (wake_.wait_until(lock, next, [this] { return stopping_; }))
                return;
            // Unlocked during the call, so that the destructor can set `stopping_` meanwhile.
            lock.unlock();
            tick_();
            lock.lock();
            // A late call is not made up for: the next comes a period after this one.
            next = std::max(next, std::chrono::steady_clock::now() - std::chrono::milliseconds(period_));
        }
    }

    Ticks period_;
    std::function<void()> tick_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Declared last, because the thread starts at once and uses the members above.
    std::thread thread_;
};

} // namespace

std::unique_ptr<PeriodicTimer> StartPeriodicTimer(Ticks period, std::function<void()> tick)
{
    return std::make_unique<ThreadTimer>(period, std::move(tick));
}
