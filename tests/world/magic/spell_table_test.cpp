/*
 * Checks the names, costs and circles that follow from a spell's number.
 */
#include <gtest/gtest.h>

#include "world/magic/spell_table.h"

namespace {

TEST(Spells, RulesFollowFromTheId)
{
    EXPECT_EQ(GetSpellCount(), 120);
    // Counting starts at 0, so this is the 65th spell, and 120 is past the end.
    EXPECT_EQ(GetNthSpell(64), 101);
    EXPECT_EQ(GetNthSpell(120), -1);
    EXPECT_EQ(GetSpellName(616), "Bad Spell");
    EXPECT_EQ(GetSpellManaCost(616), 50);
    for (const auto& [id, circle] : {std::pair(64, 8), {117, 3}, {210, 2}, {406, 2}, {508, 2}, {615, 2}, {300, 1}})
        EXPECT_EQ(GetSpellCircle(id), circle) << id;
}

} // namespace
