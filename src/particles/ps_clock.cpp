/*
 * Measures time from a start mark, subtracting in double before narrowing to float so that a
 * long-running program keeps its precision.
 */
#include "particles/ps_clock.h"

#include "platform/clock.h"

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
