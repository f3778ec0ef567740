// The position and velocity type of particles: three floats.
#pragma once

#include <cmath>

struct Point {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Point operator-() const { return {-x, -y, -z}; }
    constexpr Point operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr float Dot(Point o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr float SquaredLength() const { return Dot(*this); }
    float Length() const { return std::sqrt(SquaredLength()); }
    constexpr bool operator==(const Point&) const = default;
};
