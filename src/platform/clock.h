// The program's clocks, and the way a test sets them.
#pragma once

#include <cstdint>
#include <string>

#include "base/ids.h"

/// The millisecond clock from which every time stamp is taken. Any thread may read it. It is the steady clock,
/// unless the wall clock has been chosen in its place.
Ticks GetTimeMs();

/// The steady clock itself, whichever clock `GetTimeMs` reads.
Ticks GetSteadyTimeMs();

/// From now on `GetTimeMs` is the wall clock's milliseconds plus `offset`; `UseSteadyClock` puts the steady one back.
void UseWallClock(std::int64_t offset);
void UseSteadyClock();
bool UsesWallClock();

/// The calendar clock, counted from 1970.
std::int64_t GetWallTimeMs();
std::int64_t GetWallTimeSeconds();

/// The local date and time in a strftime format.
[[gnu::format(strftime, 1, 0)]] std::string FormatLocalTime(const char* format);

/// How far local time is ahead of UTC, daylight saving left out.
int GetTimeZoneMinutes();

/// Seconds since the program started, to the microsecond; it never wraps. Under a `ManualClock`, its milliseconds.
double GetSecondsSinceStart();

void SleepMs(Ticks duration);

/// While one exists both clocks stand still until it is advanced, and `SleepMs` advances it instead of waiting.
class ManualClock {
public:
    explicit ManualClock(Ticks start = 100'000);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(Ticks duration);

    /// True while one exists: code that waits on the system should then not wait at all.
    static bool IsActive();
};
