// The particle clock: seconds since it was started, to the microsecond, read from the program's clock (which a test
// can set).
#pragma once

#include <cstdint>

/// Seconds per tick of the clock that `PsClock` reads. Cheap, and the same every time.
float PsCalibrateClock();

class PsClock {
public:
    PsClock() { Start(); }

    void Start();
    float GetSeconds() const;

private:
    double start_ = 0.0;
};

/// The library's clock, started when the program starts; the time-based distributions read it.
PsClock& PsLibraryClock();
