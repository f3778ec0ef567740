/*
 * Checks items from their arrival to their removal: names and art, the lists they are kept in, and
 * their moves between ground, container and mobile. Adding a serial that exists updates or moves
 * that same object, which many tests rely on to change an item in place. What the program tells
 * others is read from the recorded window calls and from the sent packets. TakeSentPackets also
 * empties its record, so a check sees just what was sent since the last one.
 */
#include <gtest/gtest.h>

#include "support/core/test_world.h"
#include "world/objects/course_map.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/season.h"
#include "world/world_update.h"

namespace {

constexpr TilePos kHome = {100, 100, 0};
constexpr Serial kBag = 0x40000001, kBox = 0x40000002, kThing = 0x40000003, kOther = 0x40000004;
constexpr GraphicId kBagArt = 20, kThingArt = 30;

struct Objects : TestWorld, testing::Test {
    Objects()
    {
        Tile(kBagArt).Set(TileFlag::Container);
        EnterAt(kHome);
    }
};

std::vector<Point> ContentPositions(Serial container)
{
    std::vector<Point> positions;
    for (const CItem* item : FindContainer(container)->GetContents())
        positions.push_back({item->x, item->y});
    return positions;
}

TEST_F(Objects, NamesHaveArticlesPluralsAndAmounts)
{
    // Between percent signs stands the plural ending, then after a slash the singular one: "loa"
    // takes "ves" or "f". Without a slash the singular adds nothing. The article goes with the
    // singular alone.
    Tile(kThingArt).name = "loa%ves/f% of rye%s%";
    Tile(kThingArt).Set(TileFlag::ArticleA);
    Tile(kThingArt).Set(TileFlag::Stackable);
    EXPECT_EQ(GetTileDataName(kThingArt, false), "a loaf of rye");
    EXPECT_EQ(GetTileDataName(kThingArt, true), "loaves of ryes");

    data.cliloc.Add(1020000 + kThingArt, "bread");
    EXPECT_EQ(AddItem(kThing, kThingArt, kHome, 1).GetLocalizedName(), u"bread");
    EXPECT_EQ(AddItem(kThing, kThingArt, kHome, 2).GetLocalizedName(), u"bread : 2");
}

TEST_F(Objects, GoldShowsItsAmountAndSubstitutesBringTheirHue)
{
    // One serial serves all three rounds, so a single pile grows. Five coins still show the middle
    // art, six the largest.
    for (const auto& [amount, art] : {std::pair(1, 3821), {5, 3822}, {6, 3823}})
        EXPECT_EQ(AddItem(kThing, 3821, kHome, amount).GetArtGraphic(), art);

    data.defTables.art.CDefTable::Add(0x4000 + kThingArt, {{0x4000 + 31}, 77});
    CItem& item = AddItem(kOther, kThingArt, kHome);
    EXPECT_EQ(item.GetArtGraphic(), 31);
    EXPECT_EQ(item.displayHue, 77);
    // A hue of the item's own wins over the 77 that came with the substitute art.
    item.SetHue(5);
    EXPECT_EQ(item.displayHue, 5);
}

TEST_F(Objects, TreesAreBareInWinterButEvergreensAreNot)
{
    SetCurrentSeason(kWinter);
    Tile(kThingArt).Set(TileFlag::Foliage);
    Tile(12579).Set(TileFlag::Foliage);
    EXPECT_FALSE(AddItem(kThing, kThingArt, kHome).IsPlaced());
    // The bare tree is not placed, yet it stays in the foliage list.
    EXPECT_EQ(world.objects.foliage.Front(), FindObjectBySerial(kThing));
    EXPECT_TRUE(AddItem(kOther, 12579, kHome).IsPlaced());
}

TEST_F(Objects, LeaveTheirListsWhateverTheirGraphicHasBecome)
{
    Tile(kThingArt).Set(TileFlag::Animated);
    Tile(kThingArt).Set(TileFlag::LightSource);
    CItem& torch = AddItem(kThing, kThingArt, kHome);
    EXPECT_EQ(world.objects.animatedTiles.Front(), &torch);

    // The new graphic has neither flag. A removal that went by the present flags would leave the
    // torch in both lists.
    torch.SetGraphic(kThingArt + 1);
    torch.RemoveFromWorld();
    EXPECT_EQ(world.objects.animatedTiles.Front(), nullptr);
    EXPECT_EQ(world.objects.lightSources.Front(), nullptr);
}

TEST_F(Objects, ContentsAreOrderedByTheKindOfContainer)
{
    const std::pair<GraphicId, std::vector<Point>> cases[] = {
        {kBagArt, {{20, 20}, {10, 10}, {30, 30}}},
        {kVendorStockGraphic, {{10, 10}, {20, 20}, {30, 30}}},
        {kGameBoardGraphic, {{30, 30}, {20, 20}, {10, 10}}},
    };
    for (const auto& [graphic, expected] : cases) {
        Tile(graphic).Set(TileFlag::Container);
        CItem& container = AddItem(kBag, graphic, kHome);
        // Added as 30, 10, 20: a bag lists the newest first, vendor stock ascends and a game board
        // descends. Serials are kThing + at, so serial and position rank the items alike.
        for (const int at : {30, 10, 20})
            AddContent(kThing + at, kThingArt, kBag, {at, at});
        EXPECT_EQ(ContentPositions(kBag), expected) << graphic;
        container.Release();
    }
}

TEST_F(Objects, ItemMovesBetweenGroundContainerAndMobile)
{
    CMobile& porter = AddMobile(5, kHome);
    CContainer& bag = *AsContainer(&AddItem(kBag, kBagArt, kHome));
    CItem& item = AddItem(kThing, kThingArt, kHome);

    ASSERT_TRUE(bag.AddContent(item, {7, 8, 0}));
    EXPECT_FALSE(item.IsPlaced());
    ASSERT_TRUE(item.AttachToMobile(porter, kLayerMount));
    EXPECT_EQ(bag.CountContents(), 0);
    EXPECT_TRUE(porter.IsMounted());

    // The known serial brings the same object back to the ground, so the reference stays good and
    // the mount layer is vacated. That is the second equipment notice; putting the item on was the
    // first.
    AddItem(kThing, kThingArt, {101, 100, 0});
    EXPECT_TRUE(item.IsPlaced());
    EXPECT_FALSE(porter.IsMounted());
    EXPECT_EQ(windows.Count("OnContentRemoved", kBag, kThing), 1);
    EXPECT_EQ(windows.Count("OnEquipmentChanged", 5, kLayerMount), 2);
}

TEST_F(Objects, WearingReplacesTheOldItemAndRefusesNonsense)
{
    CMobile& porter = AddMobile(5, kHome);
    CItem& bag = AddItem(kBag, kBagArt, kHome);
    EXPECT_FALSE(bag.AttachToMobile(porter, kLayerCount));
    EXPECT_FALSE(porter.AttachToMobile(porter, 1));
    EXPECT_FALSE(GetPlayer().AttachToMobile(porter, 1));

    ASSERT_TRUE(bag.AttachToMobile(porter, 1));
    // The new item lies inside the bag that it replaces. It has to leave the bag first, or it
    // would be destroyed along with it.
    EXPECT_TRUE(AddContent(kThing, kThingArt, kBag).AttachToMobile(porter, 1));
    EXPECT_EQ(FindObjectBySerial(kBag), nullptr);
    EXPECT_EQ(porter.GetEquipment(1), FindObjectBySerial(kThing));
}

TEST_F(Objects, NothingGoesIntoItselfAndThePlayerGoesIntoNothing)
{
    CItem& bag = AddItem(kBag, kBagArt, kHome);
    CItem& box = AddContent(kBox, kBagArt, kBag);
    AddContent(kBag, kBagArt, kBag);
    // The box is already in the bag, so this would close a ring of parents.
    AddContent(kBag, kBagArt, kBox);
    AddContent(kPlayer, kHumanBody, kBag);
    EXPECT_EQ(FindObjectBySerial(kBag), &bag);
    EXPECT_EQ(box.GetParent(), &bag);
    EXPECT_TRUE(GetPlayer().IsPlaced());
}

TEST_F(Objects, LeaveWithAllTheyHoldWhenOutOfRange)
{
    AddItem(kBag, kBagArt, kHome).AttachToMobile(AddMobile(5, {118, 100, 0}), kLayerBackpack);
    AddContent(kThing, kThingArt, kBag);
    AddItem(kBox, kBagArt, kHome).AttachToMobile(GetPlayer(), kLayerBackpack);
    AddContent(kOther, kThingArt, kBox);
    // At 19 tiles this mobile is out of range from the start and is not kept, while the one at 18
    // is.
    UpdateObjectFromServer({.serial = 6, .graphic = kHumanBody, .position = {119, 100, 0}});
    EXPECT_EQ(FindObjectBySerial(6), nullptr);

    // The mobile at 18 tiles is now too far. Its backpack and the thing inside go too, with one
    // notice apiece; what the player carries stays.
    GetPlayer().SetUpdateRange(17);
    UpdateWorld();
    for (const Serial gone : {Serial{5}, kBag, kThing}) {
        EXPECT_EQ(FindObjectBySerial(gone), nullptr);
        EXPECT_EQ(windows.Count("OnObjectDestroyed", gone), 1);
    }
    EXPECT_NE(FindObjectBySerial(kOther), nullptr);

    ReleaseWorldObjects();
    EXPECT_EQ(FindObjectBySerial(kOther), nullptr);
    EXPECT_EQ(world.objects.onGround.Front(), nullptr);
}

TEST_F(Objects, ComeNextToTheViewAcrossTheEdgeOfTheMap)
{
    EnterAt({5112, 3, 0});
    // The map wraps at 5120 by 4096, and the copy nearest to the player is chosen: 5 + 5120 = 5125
    // and 4090 - 4096 = -6.
    EXPECT_EQ(AddItem(kThing, kThingArt, {5, 4090, 0}).Position(), (TilePos{5125, -6, 0}));
}

TEST_F(Objects, PinsIgnoreABadIndex)
{
    Tile(kThingArt).Set(TileFlag::CourseMap);
    CCourseMap& map = *AsCourseMap(&AddItem(kThing, kThingArt, kHome));
    map.EditPin(PinOperation::Append, 0, {1, 1});
    map.EditPin(PinOperation::Insert, 0, {2, 2});
    // Index 2 equals the number of pins and is still valid for an insertion, which then appends.
    map.EditPin(PinOperation::Insert, 2, {3, 3});
    map.EditPin(PinOperation::Move, 1, {4, 4});
    // There are three pins now, {2, 2}, {4, 4} and {3, 3}, so index 4 is out of range for all
    // three operations and nothing changes.
    for (const PinOperation operation : {PinOperation::Insert, PinOperation::Move, PinOperation::Remove})
        map.EditPin(operation, 4, {9, 9});
    map.EditPin(PinOperation::Remove, 0, {});
    EXPECT_EQ(map.GetPins(), (std::vector<Point>{{4, 4}, {3, 3}}));
}

TEST_F(Objects, OldTextsMakeRoomAndSurviveABriefDeletion)
{
    CItem& sign = AddItem(kThing, kThingArt, kHome);
    ShowOverheadText(sign, {.text = u"stays", .lasting = true});
    // Four texts do not fit. The oldest that is not lasting makes room, so "a" goes although
    // "stays" is older.
    for (const char* text : {"a", "b", "c"})
        ShowOverheadText(sign, text);
    EXPECT_EQ(overhead.Over(sign), "stays|b|c");

    // The texts vanish with the object but wait for its serial to return. They outlast four calls
    // of AgePendingTexts, not five.
    const auto recreateAfter = [this](int seconds) {
        ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kThing));
        EXPECT_TRUE(overhead.texts.empty());
        for (int i = 0; i < seconds; ++i)
            AgePendingTexts();
        return overhead.Over(AddItem(kThing, kThingArt, kHome));
    };
    EXPECT_EQ(recreateAfter(4), "stays|b|c");
    EXPECT_EQ(recreateAfter(5), "");
}

TEST_F(Objects, PersonalLightStaysInRangeAndDoesNotDrift)
{
    SetPersonalLight(GetPlayer(), 200);
    EXPECT_EQ(world.environment.personalLight, 31);
    // The 200 counted as 31, and going down to 10 must leave exactly 10. The light of another
    // mobile does not count.
    SetPersonalLight(GetPlayer(), 10);
    SetPersonalLight(AddMobile(5, kHome), 20);
    EXPECT_EQ(world.environment.personalLight, 10);
    GetPlayer().RemoveFromWorld();
    EXPECT_EQ(world.environment.personalLight, 0);
}

TEST_F(Objects, PickingUpAStackAsksHowManyUnlessShiftIsHeld)
{
    Tile(kThingArt).Set(TileFlag::Stackable);
    // Four tiles away is too far to pick up, so nothing is sent; the stack below is three tiles
    // away.
    BeginPickUp(AddItem(kOther, kThingArt, {104, 100, 0}), 1);
    CItem& stack = AddItem(kThing, kThingArt, {103, 100, 0}, 10);
    BeginPickUp(stack, 0);
    EXPECT_EQ(windows.Count("OpenAmountPicker", kThing), 1);
    EXPECT_TRUE(TakeSentPackets().empty());

    input.modifiers.shift = true;
    // An amount of 0 leaves the number open. With shift held the whole stack is taken, 000A being
    // 10.
    BeginPickUp(stack, 0);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("07 40000003 000A")});
    EXPECT_EQ(FindObjectBySerial(kThing), nullptr);
    EXPECT_EQ(windows.Count("ShowHeldItem"), 1);
}

TEST_F(Objects, UsingSendsADoubleClickExceptForAimedScrolls)
{
    UseObject(AddItem(kThing, 3617, kHome));
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("06 40000003")});
    EXPECT_EQ(world.actions.lastBandage, kThing);

    // This scroll goes out as a text command instead, with the serial 0x40000003 in decimal.
    UseObject(AddItem(kThing, 3829, kHome));
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("12 000F 2F '1073741827' 00")});
    // This one is aimed first, so nothing is sent yet.
    UseObject(AddItem(kThing, 3827, kHome));
    EXPECT_TRUE(IsTargetMode());
    EXPECT_TRUE(TakeSentPackets().empty());
}

} // namespace
