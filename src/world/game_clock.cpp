#include "world/game_clock.h"

namespace {

constexpr int kSecondsPerMinute = 20;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

/// True when the count ran over and started again. The server may have set it beyond its limit.
bool CountUp(int& count, int limit)
{
    count = count + 1 < limit ? count + 1 : 0;
    return count == 0;
}

} // namespace

void AdvanceGameClock()
{
    GameClock& clock = GameClock::Get();
    if (CountUp(clock.second, kSecondsPerMinute) && CountUp(clock.minute, kMinutesPerHour))
        CountUp(clock.hour, kHoursPerDay);
}
