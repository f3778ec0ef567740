#include "particles/ps_clock.h"

#include "platform/clock.h"

namespace {

constexpr float kSecondsPerTick = 1e-6F;

} // namespace

float PsCalibrateClock()
{
    return kSecondsPerTick;
}

void PsClock::Start()
{
    start_ = GetSecondsSinceStart();
}

float PsClock::GetSeconds() const
{
    return static_cast<float>(GetSecondsSinceStart() - start_);
}

PsClock& PsLibraryClock()
{
    static PsClock clock;
    return clock;
}
