// The particle clock: seconds since it was started, to the microsecond, read from the program's clock (which a test
// can set).
#pragma once

#include <cstdint>

class PsClock {
public:
    PsClock() { Start(); }

    void Start();
    float GetSeconds() const;

private:
    double start_ = 0.0;
};

/// The library's clock; the time-based distributions read it. The program starts it when it starts, so that their
/// phase does not depend on when the first effect plays.
PsClock& PsLibraryClock();
