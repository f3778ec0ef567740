/*
 * Checks how a mobile's looks are chosen: the animation group and frame for its body, the clothes
 * that stay visible, the seat it takes and the art of the season. The fixture writes a small table
 * of body types and enters a test world, and the tests then change one mobile, its equipment or
 * the season and ask again. Expected groups are written as a base for the body plus 5 per action
 * plus a direction offset, so a wrong term can be told from the number.
 */
#include <gtest/gtest.h>

#include "support/core/test_world.h"
#include "world/animation/anim_group.h"
#include "world/appearance/outfit.h"
#include "world/appearance/seats.h"
#include "world/objects/direction.h"
#include "world/objects/mounts.h"

namespace {

constexpr TilePos kHere{100, 100, 0};

struct Appearance : testing::Test, TestWorld {
    Appearance()
    {
        // Must be on disk before LoadMobTypes runs. The bodies are picked so that the tests meet
        // different kinds and number ranges.
        smallFolder.Write(
            "mobtypes.txt",
            "1 MONSTER 0\n2 MONSTER 0\n3 MONSTER 40\n4 HUMAN 0\n200 ANIMAL 0\n201 ANIMAL 20\n400 HUMAN 0\n");
        CMobTypeTable::LoadMobTypes();
        // Body 2 is listed as a monster but shown as 200, an animal, so tests can tell the shown
        // body from the stored one.
        data.defTables.body.Add(2, {{200}});
        EnterAt(kHere);
    }

    // The item's serial comes from its graphic, so a test should wear a graphic once. The tile's
    // animation id is overwritten on each call, with 0 when none is given.
    CItem& Wear(CMobile& mobile, int layer, GraphicId graphic, std::uint16_t anim = 0)
    {
        Tile(graphic).animId = anim;
        CItem& item = CreateItem(kItemSerialBit | graphic, graphic);
        item.AttachToMobile(mobile, layer);
        return item;
    }
};

TEST_F(Appearance, ActionsAreTranslatedForTheBodyThatIsShown)
{
    CMobile& mobile = AddMobile(2, kHere);
    // This direction adds 0 to the group, which leaves base and action alone in the sums below.
    mobile.direction = kSouthEast;
    // Body 400 with action 9 gives 35000 + 45 = 35045, while action 40 falls back to action 0 and
    // frame 0. Body 2 is worked out as 200, whose base is 22000. Body 3 gives 22000 - 12805 + 60 =
    // 9255. Body 4 is listed as human but has no group, so -1 is expected with the frame kept.
    const struct {
        int body, action, group, frame;
    } cases[] = {
        {400, 9, 35000 + 5 * 9, 3},     {400, 40, 35000, 0},
        {1, 12, 110 + 5 * 4, 3},        {1, 30, 110 + 5 * 1, 3},
        {2, 2, 22000 + 5 * 8, 3},       {3, 3, 22000 - 65 * 197 + 5 * 12, 3},
        {201, 8, 110 * 201 + 5 * 2, 3}, {4, 9, -1, 3},
    };
    for (const auto& row : cases) {
        const AnimSelection selection = SelectAnimGroup(row.body, mobile, ActionFrame{row.action, 3});
        // The row is a reference into the array, so the subtraction gives the index of the failing
        // case.
        EXPECT_EQ(selection.group, row.group) << "case " << &row - cases;
        EXPECT_EQ(selection.frame, row.frame) << "case " << &row - cases;
    }

    // The backwards bit must be taken off before the direction is used: north adds 3, giving 35000
    // + 110 + 3 = 35113.
    EXPECT_EQ(GetDeathAnimGroup(400, kFellBackwardsBit | kNorth).group, 35000 + 5 * 22 + 3);
    EXPECT_EQ(GetDeathAnimGroup(200, kSouthEast).group, 22000 + 5 * 8);
    EXPECT_EQ(GetDeathAnimGroup(1, kSouthEast).frame, 3);
    EXPECT_FALSE(FetchAnimFrame(GetDeathAnimGroup(4, kNorth)));
    // An action with no mounted form gives no value, which is distinct from action 0.
    EXPECT_EQ(GetMountAction(200, 24), 1);
    EXPECT_EQ(GetMountAction(200, 30), std::nullopt);
}

TEST_F(Appearance, AHumanShowsThePoseOfItsGaitLoadAndWarMode)
{
    // A halberd is held in both hands, a bag is carried as if unarmed, and a lantern is a light of the body's own.
    constexpr GraphicId kBag = 20, kHalberd = 21, kLantern = 22, kHorse = 23;
    Tile(kHalberd).animId = 611;
    Tile(kBag).animId = 992;
    Tile(kLantern).animId = 400;
    Tile(kLantern).flags = static_cast<std::uint32_t>(TileFlag::LightSource);
    const struct {
        bool standing, running, warMode;
        std::vector<std::pair<int, GraphicId>> held;
        int action, frame;
    } cases[] = {
        {true, false, false, {}, 4, 0},
        {false, false, false, {}, 0, 3},
        {false, false, false, {{kLayerTwoHanded, kHalberd}}, 1, 3},
        {false, true, false, {{kLayerTwoHanded, kHalberd}}, 3, 3},
        {false, true, false, {{kLayerTwoHanded, kBag}}, 2, 3},
        {true, false, false, {{kLayerTwoHanded, kLantern}}, 0, 3},
        {true, false, true, {{kLayerOneHanded, kHalberd}}, 8, 0},
        {true, false, true, {{kLayerOneHanded, kBag}}, 7, 0},
        {true, false, true, {{kLayerTwoHanded, kLantern}}, 2, 3},
        {false, false, true, {}, 15, 3},
        {true, false, false, {{kLayerMount, kHorse}}, 25, 0},
        {false, false, false, {{kLayerMount, kHorse}}, 23, 3},
        {false, true, true, {{kLayerMount, kHorse}}, 24, 3},
    };
    Serial serial = 100;
    for (const auto& row : cases) {
        // A new mobile for each row, so nothing held in an earlier case carries over.
        CMobile& mobile = AddMobile(++serial, kHere, 400);
        mobile.direction = kSouthEast;
        // The expected frames are 3 or 0, so the counter must be reduced to the animation's range
        // and not passed through.
        mobile.frameCounter = 13;
        mobile.standing = row.standing;
        mobile.running = row.running;
        mobile.warMode = row.warMode;
        // Serial and layer together keep item serials apart: for mobile 101 the shifted part is
        // 25856, and the layer fills the low bits.
        for (const auto& [layer, graphic] : row.held)
            CreateItem(kItemSerialBit | serial << 8 | layer, graphic).AttachToMobile(mobile, layer);
        // With no action given, the pose has to come from the mobile's own state and what it
        // holds.
        const AnimSelection selection = SelectAnimGroup(400, mobile, std::nullopt);
        EXPECT_EQ(selection.group, 35000 + 5 * row.action) << "case " << &row - cases;
        EXPECT_EQ(selection.frame, row.frame) << "case " << &row - cases;
    }
}

TEST_F(Appearance, OuterClothesHideInnerOnes)
{
    CMobile& mobile = AddMobile(2, kHere);
    // The outfit is worked out anew on each call, so clothes put on between two checks are seen.
    const auto hidden = [&](int layer) { return IsEquipLayerHidden(layer, GetOutfit(mobile)); };
    Wear(mobile, kLayerPants, 10, 491);
    Wear(mobile, kLayerSkirt, 11, 455);
    EXPECT_TRUE(hidden(kLayerPants));
    EXPECT_TRUE(hidden(kLayerSkirt));
    EXPECT_FALSE(hidden(kLayerTorso));
    Wear(mobile, kLayerRobe, 12, 553);
    // The robe turns the earlier answer round: the pants no longer count as hidden, but the torso
    // beneath it does.
    EXPECT_FALSE(hidden(kLayerPants));
    EXPECT_TRUE(hidden(kLayerTorso));
    EXPECT_FALSE(hidden(kLayerHair));
    // Goes on the robe's layer with animation id 0, and the hair that showed with the robe before
    // is now hidden.
    Wear(mobile, kLayerRobe, 8270);
    EXPECT_TRUE(hidden(kLayerHair));
}

TEST_F(Appearance, OnlyAnUnmountedHumanAtRestSitsAndFacesTheWayTheSeatAllows)
{
    // Lies on the mobile's own tile, so the answers below change with the mobile's state and not
    // with its place.
    CItem& stump = AddItem(kItemSerialBit | 1, 6001, kHere);
    CMobile& mobile = AddMobile(2, kHere);
    mobile.standing = false;
    EXPECT_EQ(FindSeatUnder(mobile), nullptr);
    mobile.standing = true;
    EXPECT_EQ(FindSeatUnder(mobile), &stump);
    // Still standing, so the mount alone is what rules the seat out.
    Wear(mobile, kLayerMount, 16031);
    EXPECT_EQ(FindSeatUnder(mobile), nullptr);

    // The direction asked for is not one the seat allows, so the answer moves to one that is:
    // northeast becomes east here, and south becomes north on the next seat.
    EXPECT_EQ(FindNearestAnimDirection(*FindSeat(2860), kNorthEast), kEast);
    EXPECT_EQ(FindNearestAnimDirection(*FindSeat(2865), kSouth), kNorth);
}

TEST_F(Appearance, SeasonsSwapArtAndDesolationSparesTheFarEast)
{
    SetCurrentSeason(kWinter);
    // Paired with the neighbouring graphic, which has no winter form and must come back unchanged.
    EXPECT_EQ(RemapGraphicForSeason(1524), 285);
    EXPECT_EQ(RemapGraphicForSeason(1525), 1525);
    EXPECT_EQ(RemapGraphicForSeason(809), 918);
    SetCurrentSeason(kDesolation);
    EXPECT_EQ(RemapStaticGraphicForSeason(3233), 7086);
    // The season that was set stays desolation; moving the player is enough to make the current
    // season summer and to leave the static's art as it was.
    GetPlayer().x = 6144;
    EXPECT_EQ(GetCurrentSeason(), kSummer);
    EXPECT_EQ(RemapStaticGraphicForSeason(3233), 3233);
}

} // namespace
