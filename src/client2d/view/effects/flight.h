// The way of a missile, both across the screen and, for sorting, across the tiles.
#pragma once

#include <cstdint>

#include "base/geometry.h"

/// One end of a flight.
struct Waypoint {
    TilePos tile;
    Point point; ///< In world pixels.
};

class Flight {
public:
    /// To a place it takes a number of equal steps; a homing flight keeps its pace until it is close.
    Flight(const Waypoint& from, const Waypoint& to, int speed, bool homing);

    /// Turns a homing flight towards its target's new place.
    void Redirect(const Waypoint& to);
    /// False once it has arrived.
    bool Step();

    Waypoint Position() const;
    const Waypoint& Target() const { return target_; }
    std::uint8_t Heading() const;

private:
    struct Vector {
        double x, y, tileX, tileY, tileZ;
    };

    Vector Remaining() const;
    /// Each step will cover so much of the remaining way.
    void SetStep(double share);

    Vector at_;
    Vector step_{};
    Waypoint target_;
    bool homing_;
    std::uint8_t homingStep_;
    std::uint8_t stepsLeft_ = 0;
};
