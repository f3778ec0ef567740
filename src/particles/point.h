// The position and velocity type of particles: three floats.
#pragma once

#include <cmath>

struct PsPoint {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr PsPoint operator+(PsPoint o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr PsPoint operator-(PsPoint o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr PsPoint operator-() const { return {-x, -y, -z}; }
    constexpr PsPoint operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr float Dot(PsPoint o) const { return x * o.x + y * o.y + z * o.z; }
    // Enough for comparing lengths without a square root: {3, 4, 0} gives 25 here and 5 from
    // Length.
    constexpr float SquaredLength() const { return Dot(*this); }
    float Length() const { return std::sqrt(SquaredLength()); }
    // Exact for each component: a NaN makes a point unequal even to itself, while 0.0 equals -0.0.
    constexpr bool operator==(const PsPoint&) const = default;
};
