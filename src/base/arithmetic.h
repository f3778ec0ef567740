// Small arithmetic that the 3D client shares: bits, powers of two, angles and rectangles.
#pragma once

#include <cstdint>

std::uint32_t CountBits(std::uint32_t value);
/// The smallest power of two not below n; 1 for 0 and 1.
std::uint32_t NextPowerOfTwo(std::uint32_t n);
/// The angle in [0, 2 pi).
float WrapAngle(float radians);

/// {left, top, right, bottom}; right and bottom are not part of it.
struct EdgeRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const EdgeRect&) const = default;
};

/// Rectangles that only touch do not intersect.
bool RectsIntersect(const EdgeRect& a, const EdgeRect& b);
/// The common part; meaningful only where `RectsIntersect` holds.
EdgeRect IntersectRects(const EdgeRect& a, const EdgeRect& b);
