// A function called on a thread of its own at a fixed period, by the wall clock, until the timer goes.
#pragma once

#include <functional>
#include <memory>

#include "platform/clock.h"

class PeriodicTimer {
public:
    virtual ~PeriodicTimer() = default;
};

/// The first call comes one period after the start. Letting go of the timer waits for a call under way.
std::unique_ptr<PeriodicTimer> StartPeriodicTimer(Ticks period, std::function<void()> tick);
