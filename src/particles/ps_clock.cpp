#include "particles/ps_clock.h"

#include "platform/clock.h"

namespace {

constexpr float kSecondsPerTick = 0.001F;

} // namespace

float PsCalibrateClock()
{
    return kSecondsPerTick;
}

void PsClock::Start()
{
    start_ = GetTimeMs();
}

float PsClock::GetSeconds() const
{
    // Ticks wrap, so the difference is taken in their own width.
    const std::uint32_t elapsed = GetTimeMs() - start_;
    return static_cast<float>(static_cast<double>(elapsed) * kSecondsPerTick);
}

PsClock& PsLibraryClock()
{
    static PsClock clock;
    return clock;
}
