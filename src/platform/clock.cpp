/*
 * Reads the system's steady and calendar clocks, or one shared manual time that stands in for both
 * while it is not -1. GetTimeMs chooses between the steady and the wall reading by a flag, and
 * SleepMs moves the manual time forward instead of blocking.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

constexpr std::int64_t kNoManualClock = -1;
// A manual time of 100'000 gives a wall time of 1'700'000'100'000 ms.
constexpr std::int64_t kManualWallStartMs = 1'700'000'000'000;

std::atomic<std::int64_t> manualTime = kNoManualClock;
std::atomic<bool> wallClockChosen = false;
std::atomic<std::int64_t> wallClockOffset = 0;

template <class Clock>
std::int64_t ReadMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

} // namespace

Ticks GetSteadyTimeMs()
{
    // Loaded once, so that a manual clock ending on another thread cannot slip -1 in between the
    // test and the result.
    const std::int64_t manual = manualTime;
    return static_cast<Ticks>(manual == kNoManualClock ? ReadMs<std::chrono::steady_clock>() : manual);
}

Ticks GetTimeMs()
{
    if (wallClockChosen)
        return static_cast<Ticks>(GetWallTimeMs() + wallClockOffset);
    return GetSteadyTimeMs();
}

void UseWallClock(std::int64_t offset)
{
    // Stored before the flag, so a thread that sees the wall clock chosen also sees this offset.
    wallClockOffset = offset;
    wallClockChosen = true;
}

void UseSteadyClock()
{
    wallClockChosen = false;
}

bool UsesWallClock()
{
    return wallClockChosen;
}

std::int64_t GetWallTimeMs()
{
    const std::int64_t manual = manualTime;
    return manual == kNoManualClock ? ReadMs<std::chrono::system_clock>() : kManualWallStartMs + manual;
}

std::int64_t GetWallTimeSeconds()
{
    return GetWallTimeMs() / 1000;
}

std::string FormatLocalTime(const char* format)
{
    const std::time_t now = GetWallTimeSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    char text[128];
    // A result that does not fit in the 128 bytes gives length 0, and so an empty string.
    return {text, std::strftime(text, sizeof text, format, &local)};
}

int GetTimeZoneMinutes()
{
    tzset();
    // `timezone` counts seconds west of UTC, hence the sign: -3600 becomes 60.
    return static_cast<int>(-timezone / 60);
}

double GetSecondsSinceStart()
{
    static const auto start = std::chrono::steady_clock::now();
    const std::int64_t manual = manualTime;
    if (manual != kNoManualClock)
        return static_cast<double>(manual) / 1000.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SleepMs(Ticks duration)
{
    if (ManualClock::IsActive())
        manualTime += duration;
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(duration));
}

ManualClock::ManualClock(Ticks start)
{
    manualTime = start;
}

ManualClock::~ManualClock()
{
    // No earlier value is restored, so manual clocks do not nest.
    manualTime = kNoManualClock;
}

void ManualClock::Advance(Ticks duration)
{
    manualTime += duration;
}

bool ManualClock::IsActive()
{
    return manualTime != kNoManualClock;
}
