/*
 * Checks how the map is filled, sorted and purged around the player, and what clicks on its
 * objects do. Tests of the land write their own map files first and then open a world on them. The
 * click tests put objects beside the player and read the packets sent, the questions asked or the
 * text overhead. A question holds the action back until the test agrees to it.
 */
#include <gtest/gtest.h>

#include "sample_data/formats/map_files.h"
#include "support/core/test_world.h"
#include "world/map/land_tile.h"
#include "world/map/map_blocks.h"
#include "world/objects/clip_heights.h"
#include "world/objects/land_heights.h"
#include "world/world_actions.h"

namespace {

struct Grid : testing::Test, TestWorld {};

/// A world on a map that the test has drawn.
struct DrawnMap {
    explicit DrawnMap(const MapFileWriter& map)
    {
        // The files must be there before the world opens them, which is why the world is an
        // optional that is filled in last. Being declared after the folder, it is also destroyed
        // before it.
        map.Write(folder.Path());
        world.emplace(folder.Path());
    }

    SmallDataFolder folder;
    std::optional<TestWorld> world;
};

struct Clicking : testing::Test, TestWorld {
    static constexpr TilePos kNear{101, 100, 0};
    Clicking() { EnterAt({100, 100, 0}); }
};

} // namespace

TEST_F(Grid, ACellIsSortedByDepthWithLandAndMultiFloorsUnderTheirEquals)
{
    Tile(20).height = 5;
    // The test owns the objects, which must live as long as the cell is being read.
    std::vector<std::unique_ptr<CTileObject>> objects;
    const auto place = [&](GraphicId graphic, int z, bool ofMulti = false) {
        CTileObject& object = *objects.emplace_back(std::make_unique<CTileObject>(graphic));
        if (ofMulti)
            object.MarkMultiComponent();
        object.PlaceAt({5, 5, z});
    };
    place(20, 0);
    place(11, 0);
    place(12, 0);
    CLandTile land(3, {5, 5, 1});
    land.AddToGrid();
    place(13, 0, true);
    place(14, -4);

    std::vector<int> order;
    // One grid size further along x is the same cell, because cells are reused as the map scrolls.
    for (CDrawable& object : CellObjects(TilePoint{5 + kGridSize, 5}))
        order.push_back(object.IsLand() ? land.graphic : AsTileObject(&object)->graphic);
    // Graphic 14 is lowest at -4. The multi's floor and the land come under the items at 0,
    // although the land is at 1. Items 11 and 12 keep the order of placing, and 20 is last because
    // of its height.
    EXPECT_EQ(order, (std::vector{14, 13, 3, 11, 12, 20}));
    EXPECT_EQ(GetTopObjectInCell({5, 5}), objects[0].get());
    EXPECT_EQ(GetTopObjectInCell({6, 5}), nullptr);
    EXPECT_EQ(BuildCellOrder({30, 31, 97}).size(), 1977u);
}

TEST_F(Grid, ScrollingPurgesWhatLeavesTheWindowButNeverThePlayer)
{
    EnterAt({100, 100, 0});
    const WeakHandle near(FindLandTile({90, 100}));
    const WeakHandle far(FindLandTile({89, 100}));
    // The new centre is 32 tiles from the near tile, which stays, and 33 from the far one, which
    // goes.
    SetMapCenter({122, 100, 0});
    EXPECT_TRUE(near);
    EXPECT_FALSE(far);

    SetMapCenter({900, 900, 0});
    EXPECT_FALSE(near);
    EXPECT_TRUE(GetPlayer().IsPlaced());
}

TEST(Map, LandIsStretchedNearASlopeAndBorderedNearEdgeLand)
{
    MapFileWriter map;
    map.SetLand({100, 100, 8}, 0);
    map.SetLand({110, 110, 0}, 198);
    map.SetLand({109, 109, 0}, 3);
    map.SetLand({111, 111, 0}, 120);
    DrawnMap drawn(map);
    drawn.world->data.tileData.land[0].textureId = 1;
    drawn.world->EnterAt({104, 104, 0});

    // The raised tile at (100, 100) affects land up to two tiles before it.
    EXPECT_TRUE(FindLandTile({98, 98})->IsStretchedLand());
    EXPECT_FALSE(FindLandTile({97, 98})->IsStretchedLand());
    const auto& slope = static_cast<CStretchedLandTile&>(*FindLandTile({100, 100}));
    EXPECT_EQ(slope.cornerZ, (LandCorners{8, 0, 0, 0}));
    // An edge lies halfway between its corners, here 8 and 0.
    EXPECT_EQ(slope.GetEdgeZ(0), 4);
    EXPECT_EQ(slope.cornerLight[0], 5);
    EXPECT_LT(slope.cornerLight[3], 5);
    EXPECT_GT(slope.cornerLight[1], 5);

    // These three tiles show other graphics than the ones written to the file, chosen by what lies
    // beside them.
    EXPECT_EQ(FindLandTile({110, 110})->graphic, 284);
    EXPECT_EQ(FindLandTile({109, 109})->graphic, 1476);
    EXPECT_EQ(FindLandTile({111, 111})->graphic, 909);
}

TEST(Map, StaticsFollowTheCentreAndBlockTheLineOfSight)
{
    MapFileWriter map;
    map.AddStatic({102, 100, 0}, 7);
    map.AddStatic({200, 100, 0}, 0x4001);
    map.SetLand({200, 100, 40}, 0);
    DrawnMap drawn(map);
    TestWorld& world = *drawn.world;
    world.Tile(1).height = world.Tile(7).height = 20;
    world.Tile(7).flags = 0x40;

    world.EnterAt({100, 100, 0});
    const WeakHandle wall(FindTileObjectAt({102, 100, 0}));
    // The wall stands between the two ends and reaches from 0 to 20, so a line at height 5 hits
    // it.
    EXPECT_FALSE(IsLineClear({100, 100, 5}, {104, 101, 5}, 0x40));
    // An object on the target tile doesn't block the view of that tile.
    EXPECT_TRUE(IsLineClear({100, 100, 5}, {102, 100, 5}, 0x40));
    // Halfway up to 45 the line is at 25, above the top of the wall.
    EXPECT_TRUE(IsLineClear({100, 100, 5}, {104, 100, 45}, 0x40));

    SetMapCenter({200, 100, 0});
    EXPECT_FALSE(wall);
    // The file says 0x4001, and the object gets graphic 1.
    EXPECT_EQ(FindTileObjectAt({200, 100, 0})->graphic, 1);
    // The land at 40 is above the centre at 0, so drawing is cut off at 16 and that land is
    // hidden.
    EXPECT_EQ(ClipHeights::Get().undergroundClipZ, 16);
    EXPECT_TRUE(FindLandTile({200, 100})->IsCulled());
}

TEST_F(Clicking, ADoubleClickUsesWhatItHits)
{
    constexpr Serial kItem = kItemSerialBit | 1;
    // On foot the player's serial goes out with its top bit set; with a mount it goes out plain.
    OnWorldObjectDoubleClick(&GetPlayer());
    CreateItem(kItem, 1).AttachToMobile(GetPlayer(), kLayerMount);
    OnWorldObjectDoubleClick(&GetPlayer());
    AddItem(kItem + 1, kCorpseGraphic, kNear);
    // The other corpse on the same tile is used as well, after the one that was clicked.
    OnWorldObjectDoubleClick(&AddItem(kItem + 2, kCorpseGraphic, kNear));

    EXPECT_EQ(TakeSentPackets(),
              (Packets{Hex("06 80000001"), Hex("06 00000001"), Hex("06 40000003"), Hex("06 40000002")}));
}

TEST_F(Clicking, HarmingAnInnocentAsksFirst)
{
    CMobile& innocent = AddMobile(2, kNear);
    innocent.SetNotoriety(1);
    GetPlayer().warMode = true;
    OnWorldObjectDoubleClick(&innocent);
    EXPECT_EQ(actionUi.question, "This may flag you criminal!");
    EXPECT_TRUE(TakeSentPackets().empty());
    actionUi.agree();
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("05 00000002")});

    int picks = 0;
    EnterTargetMode([&](CDrawable&) { ++picks; });
    world.targetMode.cursorType = 1;
    OnWorldObjectClick(&innocent);
    // A harmful target is held back like an attack, so the pick waits for the answer.
    EXPECT_EQ(picks, 0);
    actionUi.agree();
    EXPECT_EQ(picks, 1);

    // The answer may come after the mobile is gone, and then it must do nothing.
    innocent.Release();
    actionUi.agree();
    EXPECT_EQ(picks, 1);
}

TEST_F(Clicking, AProgramMayAskInTheLocalizedWords)
{
    traits.crimeQuestion = 3000031;
    traits.notorietyQuestion = 3000032;
    data.cliloc.Add(3000031, "Beware: a crime.");
    data.cliloc.Add(3000032, "Beware: your standing.");
    CMobile& innocent = AddMobile(2, kNear);
    innocent.SetNotoriety(1);
    GetPlayer().warMode = true;
    OnWorldObjectDoubleClick(&innocent);
    EXPECT_EQ(actionUi.question, "Beware: a crime.");

    // A server that counts notoriety sends it as hundreds.
    innocent.SetNotoriety(101);
    OnWorldObjectDoubleClick(&innocent);
    EXPECT_EQ(actionUi.question, "Beware: your standing.");
}

TEST_F(Clicking, AltClickFollowsAndAPlainClickAsksTheName)
{
    CMobile& guide = AddMobile(2, kNear);
    OnWorldObjectClick(&guide);
    EXPECT_EQ(actionUi.Count("RequestObjectName", 2), 1);

    input.modifiers.alt = true;
    // Clicking the player reports that nobody is followed the first time, and ends the following
    // the second time.
    for (CMobile* clicked : std::initializer_list<CMobile*>{&GetPlayer(), &guide, &GetPlayer()})
        OnWorldObjectClick(clicked);
    EXPECT_EQ(overhead.Over(GetPlayer()), "Not following.|Now following.|Stopped following.");
}
