/*
 * Checks rounding up to a power of two, where 0 gives 1 and exact powers stay, along with bit
 * counts and angles wrapped into one turn.
 */
#include <gtest/gtest.h>

#include "base/arithmetic.h"

TEST(Arithmetic, PowersOfTwoBitsAndAngles)
{
    const std::pair<std::uint32_t, std::uint32_t> powers[] = {{0, 1},     {1, 1},     {2, 2},     {3, 4},
                                                              {255, 256}, {256, 256}, {257, 512}, {5000, 8192}};
    for (const auto& [n, power] : powers)
        EXPECT_EQ(NextPowerOfTwo(n), power) << n;
    // 4 + 4 + 1 bits.
    EXPECT_EQ(CountBits(0xF00F0001), 9U);
    EXPECT_NEAR(WrapAngle(-1.0F), 6.2831855F - 1.0F, 1e-5F);
    EXPECT_NEAR(WrapAngle(6.2831855F), 0.0F, 1e-5F);
}
