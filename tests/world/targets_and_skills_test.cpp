/*
 * Checks target picking by category, the armed weapon ability, and how skill groups and locks are
 * stored. The tests set up a test world and the client's singletons, such as StatusState and
 * Skills, then call the free functions that work on them. When a server list changes, a sync call
 * has to follow before the target candidates reflect it. Skill group files are built in memory and
 * go through a load, a save and a second load.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "data/cliloc.h"
#include "support/core/test_world.h"
#include "world/party/party.h"
#include "world/status/skills.h"
#include "world/status/status_record.h"

namespace {

using enum TargetCategory;

constexpr TilePos kHere{100, 100, 0};
constexpr Serial kOrc = 10, kBaker = 11, kBandit = 12, kDog = 13, kFriend = 14, kApple = kItemSerialBit | 1;

// The orc (notoriety 5) and the bandit (6) count as hostile by notoriety alone. The dog and the
// friend get their categories from the combatant list and the party table.
struct Targets : testing::Test, TestWorld {
    Targets()
    {
        EnterAt(kHere);
        AddMobile(kOrc, kHere + TilePos{6, 0}).SetNotoriety(5);
        AddMobile(kBaker, kHere + TilePos{1, 0}).SetNotoriety(1);
        AddMobile(kBandit, kHere + TilePos{0, -3}).SetNotoriety(6);
        AddMobile(kDog, kHere + TilePos{2, 2}).SetNotoriety(3);
        AddMobile(kFriend, kHere + TilePos{4, 4}).SetNotoriety(4);
        AddItem(kApple, 1, kHere + TilePos{0, 1});
        StatusState::Get().combatants = {kDog};
        PartyMemberTable::Get().members[0].serial = kFriend;
        RebuildTargetCycling();
    }

    static Serial SerialOf(const CItem* object) { return object != nullptr ? object->GetSerial() : 0; }
};

struct SkillGrouping : testing::Test, TestWorld {
    /// The older form, with 8-bit names. Skill n is in group n - 1.
    static Bytes OldFile(int count, std::initializer_list<const char*> names)
    {
        ByteWriter file;
        file.U32(count);
        for (const char* name : names)
            file.FixedText(name, 17);
        // Skill 0 is written as -1 and skill 5 as 4, so a file with four groups holds indices on
        // both sides of the valid range 0 to 3.
        for (int skill = 0; skill < kMaxSkillNames; ++skill)
            file.U32(skill - 1);
        return file.Data();
    }
};

} // namespace

TEST_F(Targets, EachCategoryIsCycledInBothDirections)
{
    for (const Serial expected : {kOrc, kBandit, kOrc})
        EXPECT_EQ(SerialOf(SelectNextTarget(Hostile)), expected);
    EXPECT_EQ(SerialOf(SelectPreviousTarget(Hostile)), kBandit);
    EXPECT_EQ(SerialOf(SelectPreviousTarget(Mobile)), kBaker);

    // Distance decides: the bandit is 3 tiles away and the orc 6, while the baker is the nearest
    // mobile at 1.
    const std::pair<TargetCategory, Serial> nearest[] = {
        {Hostile, kBandit}, {Party, kFriend}, {Follower, kDog}, {Object, kApple}, {Mobile, kBaker}};
    for (const auto& [category, expected] : nearest) {
        EXPECT_EQ(SerialOf(SelectNearestTarget(category)), expected);
        EXPECT_EQ(statusUi.target, expected);
        EXPECT_EQ(TargetMode::Get().lastTarget->serial, expected);
    }
}

TEST_F(Targets, TheServersListsDecideWhoIsHostileAndWhoFollows)
{
    StatusState::Get().secondCombatants = {kBaker};
    SyncSecondCombatantCandidates();
    EXPECT_EQ(SerialOf(SelectNextTarget(Hostile)), kBaker);
    // The baker is now the one hostile candidate, so the cycle returns to it and passes over the
    // orc and the bandit.
    EXPECT_EQ(SerialOf(SelectNextTarget(Hostile)), kBaker);

    StatusState::Get().combatants.clear();
    SyncCombatantCandidates();
    EXPECT_EQ(SelectNextTarget(Follower), nullptr);
    // An empty category gives null and leaves the earlier target selected.
    EXPECT_EQ(statusUi.target, kBaker);
}

TEST_F(Targets, ATargetThatIsGoneIsLetGoAndNotOfferedAgain)
{
    SelectNearestTarget(Hostile)->Release();
    TargetCyclingStep();
    EXPECT_EQ(statusUi.target, 0u);
    EXPECT_EQ(SerialOf(SelectNearestTarget(Hostile)), kOrc);
}

TEST_F(Targets, AnArmedAbilityDoesNotOutlastItsWeapon)
{
    CItem& sword = CreateItem(kItemSerialBit | 2, 5380);
    sword.AttachToMobile(GetPlayer(), kLayerOneHanded);
    UpdateWeaponAbilities();
    SetCurrentWeaponAbility(GetSecondaryAbility());
    // An update with the same sword in hand must keep the armed ability; losing the sword is what
    // clears it.
    UpdateWeaponAbilities();
    EXPECT_EQ(WeaponAbilities::Get().armed, 7);

    sword.Release();
    UpdateWeaponAbilities();
    EXPECT_EQ(WeaponAbilities::Get().armed, 0);
    EXPECT_EQ(BuildAbilityWeaponText(GetPrimaryAbility()), u"Bare Hands\n");
}

TEST_F(SkillGrouping, AnOldFileLoadsAndIsSavedInTheWideForm)
{
    MegaCliloc::Get().Add(3001031, "Taten");
    ASSERT_TRUE(ReadSkillGroups(OldFile(4, {"Actions", "Seventeen letters", "Third"})));
    const Bytes saved = WriteSkillGroups();
    // Three names of 17 two-byte characters take 34 bytes each and 55 skills take 4 each, 330
    // bytes with the 8 in front. The count of 4 includes group 0, which has no name in the file.
    EXPECT_EQ(saved.size(), 8u + 3 * 34 + 4 * 55);

    // Skill 3 drops from the deleted group to group 0, and group 3 moves down by one, taking skill
    // 4 along.
    DeleteSkillGroup(2);
    EXPECT_EQ(GetSkillGroup(3), 0);
    EXPECT_EQ(GetSkillGroup(4), 2);

    ASSERT_TRUE(ReadSkillGroups(saved));
    EXPECT_EQ(GetSkillGroupName(1), u"Taten");
    EXPECT_EQ(GetSkillGroupName(2), u"Seventeen letters");
    for (const auto& [skill, group] : {std::pair{0, 0}, {3, 2}, {4, 3}, {5, 0}, {54, 0}})
        EXPECT_EQ(GetSkillGroup(skill), group) << skill;
}

TEST_F(SkillGrouping, ADamagedFileChangesNothingAndTheGroupsAreLimited)
{
    for (int i = 0; i < 20; ++i)
        AddSkillGroup(u"More");
    DeleteSkillGroup(0);
    // The last file announces three groups, which needs two names, but holds one and so is 17
    // bytes short.
    for (const Bytes& file :
         {Bytes{}, OldFile(1'000'000'000, {}), OldFile(-7, {}), OldFile(0, {}), OldFile(3, {"Cut"})})
        EXPECT_FALSE(ReadSkillGroups(file));
    EXPECT_EQ(GetSkillGroupCount(), 12);
}

struct SkillLocks : testing::Test, TestWorld {};

TEST_F(SkillLocks, AChosenLockIsKeptAndToldAndCyclingWrapsToRising)
{
    TakeSentPackets();
    ASSERT_TRUE(SetSkillLock(1, 2));
    EXPECT_EQ(Skills::Get().player[1].lock, 2);
    // State 2 is the last one, so the next is 0.
    CycleSkillLock(1);
    EXPECT_EQ(Skills::Get().player[1].lock, 0);
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("3A 0006 0001 02"), Hex("3A 0006 0001 00")}));
}

TEST_F(SkillLocks, ASkillOrStateOutOfRangeChangesNothingAndSendsNothing)
{
    TakeSentPackets();
    for (const auto& [skill, state] : {std::pair{-1, 0}, {kMaxSkillNames, 0}, {1, -1}, {1, kLockStateCount}})
        EXPECT_FALSE(SetSkillLock(skill, state)) << skill << " " << state;
    EXPECT_EQ(Skills::Get().player[1].lock, 0);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST(SkillSums, TheTotalAddsTheChosenNumberOfEveryEntry)
{
    SkillList skills{};
    skills[0] = {.value = 505, .base = 400};
    skills[kMaxSkillNames - 1] = {.value = 1000, .base = 1000};
    EXPECT_EQ(SumSkills(skills, &SkillEntry::value), 1505);
    EXPECT_EQ(SumSkills(skills, &SkillEntry::base), 1400);
}
