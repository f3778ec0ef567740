// Small arithmetic: bits, powers of two and angles. Rectangles are `Rect` of base/geometry.h.
#pragma once

#include <cstdint>

std::uint32_t CountBits(std::uint32_t value);
/// The smallest power of two not below n; 1 for 0 and 1.
std::uint32_t NextPowerOfTwo(std::uint32_t n);
/// The angle in [0, 2 pi).
float WrapAngle(float radians);
