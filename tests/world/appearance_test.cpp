#include <gtest/gtest.h>

#include "support/test_world.h"
#include "world/animation/anim_group.h"
#include "world/appearance/mounts.h"
#include "world/appearance/outfit.h"
#include "world/appearance/seats.h"
#include "world/direction.h"

namespace {

constexpr TilePos kHere{100, 100, 0};

struct Appearance : testing::Test, TestWorld {
    Appearance()
    {
        smallFolder.Write(
            "mobtypes.txt",
            "1 MONSTER 0\n2 MONSTER 0\n3 MONSTER 40\n4 HUMAN 0\n200 ANIMAL 0\n201 ANIMAL 20\n400 HUMAN 0\n");
        CMobTypeTable::LoadMobTypes();
        data.defTables.body.Add(2, {{200}});
        EnterAt(kHere);
    }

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
    mobile.direction = kSouthEast;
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
        EXPECT_EQ(selection.group, row.group) << "case " << &row - cases;
        EXPECT_EQ(selection.frame, row.frame) << "case " << &row - cases;
    }

    EXPECT_EQ(GetDeathAnimGroup(400, kFellBackwardsBit | kNorth).group, 35000 + 5 * 22 + 3);
    EXPECT_EQ(GetDeathAnimGroup(200, kSouthEast).group, 22000 + 5 * 8);
    EXPECT_EQ(GetDeathAnimGroup(1, kSouthEast).frame, 3);
    EXPECT_FALSE(FetchAnimFrame(GetDeathAnimGroup(4, kNorth)));
    EXPECT_EQ(GetMountAction(200, 24), 1);
    EXPECT_EQ(GetMountAction(200, 30), std::nullopt);
}

TEST_F(Appearance, OuterClothesHideInnerOnes)
{
    CMobile& mobile = AddMobile(2, kHere);
    const auto hidden = [&](int layer) { return IsEquipLayerHidden(layer, GetOutfit(mobile)); };
    Wear(mobile, kLayerPants, 10, 491);
    Wear(mobile, kLayerSkirt, 11, 455);
    EXPECT_TRUE(hidden(kLayerPants));
    EXPECT_TRUE(hidden(kLayerSkirt));
    EXPECT_FALSE(hidden(kLayerTorso));
    Wear(mobile, kLayerRobe, 12, 553);
    EXPECT_FALSE(hidden(kLayerPants));
    EXPECT_TRUE(hidden(kLayerTorso));
    EXPECT_FALSE(hidden(kLayerHair));
    Wear(mobile, kLayerRobe, 8270);
    EXPECT_TRUE(hidden(kLayerHair));
}

TEST_F(Appearance, OnlyAnUnmountedHumanAtRestSitsAndFacesTheWayTheSeatAllows)
{
    CItem& stump = AddItem(kItemSerialBit | 1, 6001, kHere);
    CMobile& mobile = AddMobile(2, kHere);
    mobile.standing = false;
    EXPECT_EQ(FindSeatUnder(mobile), nullptr);
    mobile.standing = true;
    EXPECT_EQ(FindSeatUnder(mobile), &stump);
    Wear(mobile, kLayerMount, 16031);
    EXPECT_EQ(FindSeatUnder(mobile), nullptr);

    EXPECT_EQ(FindNearestAnimDirection(*FindSeat(2860), kNorthEast), kEast);
    EXPECT_EQ(FindNearestAnimDirection(*FindSeat(2865), kSouth), kNorth);
}

TEST_F(Appearance, SeasonsSwapArtAndDesolationSparesTheFarEast)
{
    SetCurrentSeason(kWinter);
    EXPECT_EQ(RemapGraphicForSeason(1524), 285);
    EXPECT_EQ(RemapGraphicForSeason(1525), 1525);
    EXPECT_EQ(RemapGraphicForSeason(809), 918);
    SetCurrentSeason(kDesolation);
    EXPECT_EQ(RemapStaticGraphicForSeason(3233), 7086);
    GetPlayer().x = 6144;
    EXPECT_EQ(GetCurrentSeason(), kSummer);
    EXPECT_EQ(RemapStaticGraphicForSeason(3233), 3233);
}

} // namespace
