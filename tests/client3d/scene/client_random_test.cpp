/*
 * Checks the seeded generator and the index-driven table; reseeding with the same number restarts
 * the sequence, which shows whether a call in between drew anything.
 */
#include <gtest/gtest.h>

#include "client3d/scene/client_random.h"

TEST(ClientRandom, ZeroRangesDrawNothingAndTheTableRepeatsEvery256)
{
    SeedClientRandom(1234);
    const std::int32_t first = RandomNext();
    SeedClientRandom(1234);
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomNext(), first) << "a range of 0 drew nothing";
    for (std::uint32_t index = 0; index < 256; ++index) {
        // Even with a bound of 100, no entry gives more than 31.
        EXPECT_LE(RandomTableBelow(index, 100), 31);
        EXPECT_EQ(RandomTableBelow(index + 256, 7), RandomTableBelow(index, 7));
    }
    EXPECT_EQ(RandomTableBelow(5, 0), 0);
}
