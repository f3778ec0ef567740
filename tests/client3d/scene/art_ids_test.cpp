/*
 * Checks art id remapping, the special range and the paired ids against small tables. RemapArtId
 * changes its argument in place, and its result tells whether it did.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "client3d/scene/art_ids.h"

TEST(ArtIds, RemapsAndPairs)
{
    const std::tuple<std::uint32_t, std::uint32_t, bool> remaps[] = {
        {171, 6042, true}, {310, 6039, true}, {312, 312, false}, {16371, 6042, true}, {16368, 6039, true}};
    for (const auto& [from, to, remapped] : remaps) {
        std::uint32_t id = from;
        EXPECT_EQ(RemapArtId(id), remapped) << from;
        EXPECT_EQ(id, to) << from;
    }
    EXPECT_TRUE(IsArtIdInSpecialRange(6038));
    EXPECT_FALSE(IsArtIdInSpecialRange(6067));

    const std::tuple<std::uint32_t, int, std::uint32_t, std::uint32_t> pairs[] = {
        {468, 38, 2501, 2501}, {468, 3, 2500, 2500}, {468, 4, 468, 0}, {500, 0, 500, 0}, {1759, 39, 3505, 3505}};
    for (const auto& [id, action, result, stored] : pairs) {
        // Starts at 1234 so that a miss shows: 468 with action 4 returns 468 and overwrites the
        // record with 0.
        PairedArtRecord record{1234};
        EXPECT_EQ(LookupPairedArtId(record, id, action), result);
        EXPECT_EQ(record.pairedId, stored);
    }
}
