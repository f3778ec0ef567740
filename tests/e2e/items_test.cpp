/*
 * Plays the game client against a test server and checks what happens to items: carrying,
 * splitting, wearing, trading, buying, selling, targeting and a board game. Input goes in as mouse
 * and key events at screen points. Results are read from three places: the bytes of the packets
 * the server received, the server's scene, and the client's own objects and windows. The fixture
 * logs in first, and the tests build on its chain of helpers, in which the backpack is opened
 * through the paperdoll. Since the server answers over a link, a check of its state has to come
 * after a wait.
 */
#include <gtest/gtest.h>

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/scroll_bar.h"
#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/game/commerce/shop_gump.h"
#include "client2d/windows/game/commerce/trade_gump.h"
#include "client2d/windows/game/hud/menu_bar.h"
#include "client2d/windows/game/items/container_gump.h"
#include "client2d/windows/game/items/drag_gump.h"
#include "client2d/windows/game/items/stack_gump.h"
#include "client2d/windows/game/paperdoll/paperdoll_gump.h"
#include "client2d/windows/game/paperdoll/profile_gump.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "sample_data/catalog.h"
#include "support/sent_packets.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"

namespace {

// The packets below show the value: a drop two tiles to the east is sent as 0426 0424, which is
// 1062, 1060, so the start is 1060, 1060.
constexpr TilePos kStart = SamplePlace::kStart;
constexpr Ticks kAnswer = 100;
// These three points are relative to the window that holds the button and need LocalToScreen
// before a click.
constexpr Point kLogOutButton{230, 72};
constexpr Point kOkayButton{115, 85};
constexpr Point kProfileButton{230, 240};

struct Items : testing::Test, PlayedClient {
    // The login may bring up windows by itself. They are closed so that FindGump and WaitFor by
    // type alone find the window that the test opened.
    Items()
    {
        LogIn();
        CloseAllClosableGumps();
    }

    /// The last packet of that kind that the server got is this one; `%08X` in `hex` stands for a serial.
    template <class... Serials>
    void ExpectLast(PacketId id, const char* hex, Serials... serials)
    {
        Wait(kAnswer);
        const std::vector<Bytes> packets = server.Received(id);
        // A fatal assertion leaves only this helper, not the test. It is needed here because
        // back() on an empty vector is undefined.
        ASSERT_FALSE(packets.empty()) << hex;
        EXPECT_EQ(packets.back(), Hex(Format(hex, serials...)));
    }

    /// The point nearest to the middle of the object's pixels in the window.
    static Point PointIn(CGump& window, Serial object)
    {
        // Every second pixel in both directions is tried, row by row, so the middle entry of the
        // list lies in a middle row of the picture and surely on one of its pixels, even if the
        // shape has a hole in its centre. With 9 hits it is entry 4. If the object is not shown
        // there are no hits, and at(0) throws, which fails the test.
        std::vector<Point> hits;
        for (int y = 0; y < window.Height(); y += 2)
            for (int x = 0; x < window.Width(); x += 2)
                if (window.ObjectAtPoint({x, y}) == object)
                    hits.push_back({x, y});
        return window.LocalToScreen(hits.at(hits.size() / 2));
    }

    void Open(Point at)
    {
        DoubleClick(at);
        Wait(kAnswer);
    }

    // A double click on the player's own figure opens it, so the figure must not be covered by a
    // window.
    CPaperdollGump& OpenPaperdoll()
    {
        Open(PointOn(GetPlayer().GetSerial()));
        return WaitFor<CPaperdollGump>();
    }

    // Leaves two windows open, the paperdoll and the backpack, and tests fetch the paperdoll
    // afterwards with FindGump. The backpack window gets a fixed place, so points taken from it
    // before and after other steps stay the same.
    CContainerGump& OpenBackpack()
    {
        Open(PointIn(OpenPaperdoll(), Backpack()));
        CContainerGump& window = WaitFor<CContainerGump>();
        window.MoveTo({0, 280});
        return window;
    }

    Serial Backpack() { return GetBackpack(GetScene()).serial; }

    // Searches the server's scene, not the client's objects, and returns the first item of that
    // name. The exception ends the test with the missing name in the report.
    SceneObject& Carried(std::string_view name)
    {
        for (SceneObject* item : GetScene().ContentsOf(Backpack()))
            if (item->name == name)
                return *item;
        throw std::runtime_error("not in the backpack: " + std::string(name));
    }

    /// Leaves the backpack empty but for that, so that what other scenes put there hides nothing.
    SceneObject& KeepOnly(std::string_view name)
    {
        // The lookup comes first, so a wrong name throws before anything is removed.
        SceneObject& kept = Carried(name);
        for (SceneObject* item : GetScene().ContentsOf(Backpack()))
            if (item != &kept)
                GetScene().Remove(*item);
        return kept;
    }

    // Shift held during the drag takes a whole stack without the amount picker. It is released
    // afterwards, or it would change the meaning of the test's later input.
    void DragWithShift(Point from, Point to)
    {
        Post(KeyEvent{.key = Key::Shift, .modifiers = {.shift = true}});
        Drag(from, to);
        Post(KeyEvent{.key = Key::Shift, .down = false});
        Wait(kAnswer);
    }
};

} // namespace

TEST_F(Items, AHatGoesFromTheGroundToTheBackpackToTheHeadAndBack)
{
    KeepOnly("gold");
    const Serial hat = Named("a hat").serial;
    // OpenBackpack has to come before the next line, which dereferences the paperdoll that it
    // leaves open.
    CContainerGump& backpack = OpenBackpack();
    CPaperdollGump& paperdoll = *FindGump<CPaperdollGump>();

    // Let go beyond the corner of the item area, it is still laid wholly inside.
    Drag(PointOn(hat), backpack.LocalToScreen({36, 58}));
    ExpectLast(PacketId::PickUpItem, "07 %08X 0001", hat);
    // The hat was let go at 36, 58 but is sent with 002C 0041, which is 44, 65: both coordinates
    // were moved inwards.
    ExpectLast(PacketId::DropItem, "08 %08X 002C 0041 00 %08X", hat, Backpack());

    Drag(PointIn(backpack, hat), paperdoll.LocalToScreen({100, 120}));
    ExpectLast(PacketId::WearItem, "13 %08X 06 %08X", hat, GetPlayer().GetSerial());
    EXPECT_EQ(GetPlayer().GetEquipment(kLayerHelm), FindObjectBySerial(hat));
    Screenshot("items_paperdoll");

    // A drop on the backpack's picture names a container but no spot in it, so both coordinates
    // are FFFF.
    Drag(PointIn(paperdoll, hat), PointIn(paperdoll, Backpack()));
    ExpectLast(PacketId::DropItem, "08 %08X FFFF FFFF 00 %08X", hat, Backpack());

    // Five tiles away is too far. The client sends a drop with neither place nor container, and
    // the hat is back in the backpack, where the next drag has to find it.
    Drag(PointIn(backpack, hat), PointOn(kStart + TilePos{5, 0}));
    ExpectLast(PacketId::DropItem, "08 %08X FFFF FFFF 00 00000000", hat);

    Drag(PointIn(backpack, hat), PointOn(kStart + TilePos{2, 0}));
    // On the ground the place is a tile and the container field is FFFFFFFF, unlike the 0 of the
    // refused drop above.
    ExpectLast(PacketId::DropItem, "08 %08X 0426 0424 00 FFFFFFFF", hat);
    EXPECT_EQ(FindGump<CDragGump>(), nullptr);
}

TEST_F(Items, AStackIsSplitByThePickerAndJoinedByADrop)
{
    const Serial gold = KeepOnly("gold").serial;
    CContainerGump& backpack = OpenBackpack();
    const Point freeSpot = backpack.LocalToScreen({150, 90});

    // Without Shift, dragging a stack brings up the amount picker, and nothing is picked up until
    // an amount is confirmed.
    Drag(PointIn(backpack, gold), freeSpot + Point{60, -90});
    ASSERT_NE(FindGump<CStackGump>(), nullptr);
    Type(u"120");
    Screenshot("items_amount");
    PressKey(Key::Enter);
    // 0078 is the typed 120.
    ExpectLast(PacketId::PickUpItem, "07 %08X 0078", gold);

    // The right button walks on with the coins on the cursor.
    const Point east = PointOn(kStart + TilePos{2, 0});
    // The left button would drop the coins, so walking has to work with the right one while they
    // are held. The release comes before the click that lays them down.
    Press(east, MouseButton::Right);
    EXPECT_TRUE(WaitUntil([] { return GetPlayer().x > kStart.x; }));
    Release(east, MouseButton::Right);
    Click(freeSpot);
    Wait(kAnswer);
    const std::vector<CItem*> stacks = FindContainer(Backpack())->GetContents();
    // The entries are indexed next, so a wrong count has to end the test here. The 500 coins are
    // now 120 and 380.
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0]->amount, 120);
    EXPECT_EQ(stacks[1]->amount, 380);

    // The picked part goes on under the old serial, and the coins left behind have a new one. The
    // serial is kept rather than the pointer, as the join changes the objects.
    const Serial rest = stacks[1]->GetSerial();
    DragWithShift(PointIn(backpack, gold), PointIn(backpack, rest));
    // A drop on a stack names that stack where a container would stand. The place 002C 0080, or
    // 44, 128, is where the gold lay from the start.
    ExpectLast(PacketId::DropItem, "08 %08X 002C 0080 00 %08X", gold, rest);
    EXPECT_EQ(FindObjectBySerial(rest)->amount, 500);
}

TEST_F(Items, ThePickersSliderGoesDownToOnePiece)
{
    const Serial gold = KeepOnly("gold").serial;
    Drag(PointIn(OpenBackpack(), gold), {300, 300});
    CStackGump& picker = WaitFor<CStackGump>();
    // The slider begins at its right end with the full amount. Pulled all the way to the left it
    // stops at 1, not at 0.
    Drag(picker.LocalToScreen({145, 19}), picker.LocalToScreen({0, 19}));
    PressKey(Key::Enter);
    ExpectLast(PacketId::PickUpItem, "07 %08X 0001", gold);
}

TEST_F(Items, WalkingClosesTheBankAtOnceAndAChestOutOfReach)
{
    const CContainerGump& backpack = OpenBackpack();
    const Serial chest = Named("a chest").serial;
    Open(PointOn(chest));
    // The next lines dereference the bank at once, so Say must not return before the server's
    // answer has arrived.
    Say(u".bank");
    const Serial bank = GetPlayer().GetEquipment(kLayerBank)->GetSerial();
    FindGump<CContainerGump>(bank)->MoveTo({0, 20});
    FindGump<CContainerGump>(chest)->MoveTo({440, 290});
    Screenshot("items_containers");

    const Point north = PointOn(kStart + TilePos{0, -1});
    // The button is not released, so the player keeps walking north through both waits below.
    Press(north, MouseButton::Right);
    EXPECT_TRUE(WaitUntil([&] { return FindGump<CContainerGump>(bank) == nullptr; }));
    // This check belongs between the two waits: it shows that the bank closed while the chest was
    // still within reach.
    EXPECT_NE(FindGump<CContainerGump>(chest), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return FindGump<CContainerGump>(chest) == nullptr; }));
    // The backpack is carried along, so it must be the one container window left.
    EXPECT_EQ(FindGump<CContainerGump>(), &backpack);
}

TEST_F(Items, ThePaperdollLogsOutAndIsBackInItsPlaceWithTheBackpack)
{
    // Positions are copied as points, since the windows themselves do not outlive the logout.
    const Point backpackPlace = OpenBackpack().Position();
    CPaperdollGump& paperdoll = *FindGump<CPaperdollGump>();
    const int top = paperdoll.Position().y;
    EXPECT_EQ(top, CMenubarGump::kHeight) << "opened again, it comes out from under the menu bar";
    const Point handle = paperdoll.LocalToScreen({140, 285});
    Drag(handle, handle + Point{-30, 60});
    const Point place = paperdoll.Position();
    // The full 60 pixels are required; otherwise the comparison after the login would say nothing
    // about a moved window.
    ASSERT_EQ(place.y, top + 60);

    Click(paperdoll.LocalToScreen(kLogOutButton));
    Click(WaitFor<CYesNoGump>().LocalToScreen(kOkayButton));
    ASSERT_TRUE(WaitUntil([] { return !IsInWorld(); }));
    LogIn();
    // Nothing is clicked after this login: both windows have to come back by themselves. The
    // fixture closes such windows only in its constructor, not at a login within a test.
    EXPECT_EQ(WaitFor<CPaperdollGump>().Position(), place);
    EXPECT_EQ(WaitFor<CContainerGump>().Position(), backpackPlace);
}

TEST_F(Items, BuyingAndSellingMoveGoodsAndGold)
{
    KeepOnly("gold");
    const Serial vendor = Named("Odile").serial;
    Say(u".buy");
    CShopGump& shop = WaitFor<CShopGump>();
    // The serials are read now because accepting the bill closes the windows.
    const Serial apples = shop.Order().Wares()[0].serial;
    const Serial cheese = shop.Order().Wares()[2].serial;
    // Three double clicks on one row add up to a single entry of 3 in the bill, and the third ware
    // is taken once.
    for (const int row : {0, 0, 0, 2})
        DoubleClick(Middle(shop.List().Row(row)));
    Screenshot("items_shop");
    Click(FindGump<CBillGump>()->AcceptButton());
    // The length 0016 is 22 bytes: 8 for the head with the vendor and 7 for each of the two wares.
    ExpectLast(PacketId::BuyItems, "3B 0016 %08X 02 1A %08X 0003 1A %08X 0001", vendor, apples, cheese);
    // The goods cost 22 of the 500 coins. The server's count and the figure the client shows are
    // checked apart, as they reach the test by different ways.
    EXPECT_EQ(CountGold(GetScene()), 478);
    EXPECT_EQ(GetPlayer().gold, 478u) << "the next bill shows what is left";
    EXPECT_EQ(FindGump<CBillGump>(), nullptr);

    // KeepOnly removed the apples that were there before, so this name can only find the ones just
    // bought.
    const Serial ownApples = Carried("apples").serial;
    Say(u".sell");
    DoubleClick(Middle(WaitFor<CShopGump>().List().Row(0)));
    Click(FindGump<CBillGump>()->AcceptButton());
    ExpectLast(PacketId::SellItems, "9F 000F %08X 0001 %08X 0001", vendor, ownApples);
    // One apple brings 2 coins, from 478 to 480.
    EXPECT_EQ(CountGold(GetScene()), 480);
    EXPECT_EQ(GetPlayer().gold, 480u);

    Say(u".buy");
    // A right click on the bill closes the shop with it, and the count of purchases stays at the
    // one from above.
    Click(WaitFor<CBillGump>(), MouseButton::Right);
    EXPECT_EQ(FindGump<CShopGump>(), nullptr);
    EXPECT_EQ(server.Received(PacketId::BuyItems).size(), 1u);
}

TEST_F(Items, ATradeSwapsTheOffersAndClosingCancelsOne)
{
    const Serial apples = KeepOnly("apples").serial;
    CContainerGump& backpack = OpenBackpack();
    SceneObject& pedlar = Named("Perrin");
    Open(PointOn(pedlar.serial));
    CTradeGump& trade = WaitFor<CTradeGump>();
    trade.MoveTo({0, 30});
    const Serial offer = trade.OwnOffer().container;
    const Serial potions = FindContainer(trade.PartnerOffer().container)->GetContents().at(0)->GetSerial();

    // What the partner offers cannot be dragged out. DragWithShift waits for an answer, so a
    // pick-up would have reached the server by the next line.
    DragWithShift(PointIn(trade, potions), Middle(backpack));
    EXPECT_TRUE(server.Received(PacketId::PickUpItem).empty());
    // The partner's side takes no goods from the player: the drop is refused as one out of reach
    // is, and the apples are in the backpack again for the next drag.
    DragWithShift(PointIn(backpack, apples), trade.LocalToScreen(trade.PartnerOffer().area.Center()));
    ExpectLast(PacketId::DropItem, "08 %08X FFFF FFFF 00 00000000", apples);
    DragWithShift(PointIn(backpack, apples), trade.LocalToScreen(trade.OwnOffer().area.Center()));
    EXPECT_EQ(GetScene().Find(apples)->parent, offer);
    Screenshot("items_trade");

    // Ticking the player's box is enough here, as the pedlar agrees without further input. The
    // window closes and the potions move to the backpack.
    Click(trade.OwnBox().LocalToScreen({8, 8}));
    ExpectLast(PacketId::SecureTrade, "6F 0011 02 %08X 00000001 00000000 00", offer);
    EXPECT_EQ(FindGump<CTradeGump>(), nullptr);
    EXPECT_EQ(FindObjectBySerial(potions)->GetParent(), FindContainer(Backpack()));

    // Calls the handler on the server's side directly, which starts a second trade without a click
    // in the client.
    pedlar.onDoubleClick(pedlar);
    const Serial second = WaitFor<CTradeGump>().OwnOffer().container;
    Click(*FindGump<CTradeGump>(), MouseButton::Right);
    // Action 01 cancels, where 02 above carried the tick of the box.
    ExpectLast(PacketId::SecureTrade, "6F 0011 01 %08X 00000000 00000000 00", second);
}

TEST_F(Items, OnlyThePlayersOwnProfileAndClothesAreTheirsToChange)
{
    const Serial player = GetPlayer().GetSerial();
    Click(OpenPaperdoll().LocalToScreen(kProfileButton));
    const CProfileGump& profile = WaitFor<CProfileGump>();
    for (const CScrollBarControl* bar : ShownChildren<CScrollBarControl>(profile))
        EXPECT_GE(bar->Height(), CScrollBarControl::MinimumHeight()) << "its thumb would hide an arrow";
    // The click gives the text the keyboard focus. The typed tag must arrive as plain characters,
    // 003C 0062 003E, with a length of 3, and it is sent only when the window closes.
    Click(profile);
    Type(u"<b>");
    Screenshot("items_profile");
    Click(*FindGump<CProfileGump>(), MouseButton::Right);
    ExpectLast(PacketId::Profile, "B8 0012 01 %08X 0001 0003 003C 0062 003E", player);
    // The player's own paperdoll must be gone, or the WaitFor below would find it instead of the
    // stranger's.
    CloseAllClosableGumps();

    SceneObject& stranger = Named("Maren");
    SendPacket(BuildDoubleClickPacket(stranger.serial));
    CPaperdollGump& paperdoll = WaitFor<CPaperdollGump>();
    // Clothes worn by someone else stay where they are; the last line of the test confirms that no
    // pick-up was sent at all.
    Drag(PointIn(paperdoll, GetScene().WornBy(stranger, kLayerSkirt)->serial), PointOn(kStart + TilePos{1, 0}));
    Click(paperdoll.LocalToScreen({140, 320}));
    WaitFor<CProfileGump>().MoveTo({0, 40});
    Screenshot("items_stranger");
    CloseAllClosableGumps();
    // Closing a stranger's profile sends nothing. The last packet is still the request, mode 00,
    // and not a change, mode 01.
    ExpectLast(PacketId::Profile, "B8 0008 00 %08X", stranger.serial);
    EXPECT_TRUE(server.Received(PacketId::PickUpItem).empty());
}

TEST_F(Items, TheTargetCursorPicksInAContainerAndEscapeCancelsIt)
{
    const Serial gold = KeepOnly("gold").serial;
    CContainerGump& backpack = OpenBackpack();
    Say(u".target");
    // Forgets earlier packets, so that the check for single clicks covers just the click that
    // picks the target.
    server.received.clear();
    Click(PointIn(backpack, gold));
    ExpectLast(PacketId::Target, "6C 00 00007A26 00 %08X 002C 0080 0000 0EED", gold);
    // A single click may be held back until no second one can follow. Only after that time does
    // its absence show that the target cursor used it up.
    Wait(2 * kDoubleClickTime);
    EXPECT_TRUE(server.Received(PacketId::SingleClick).empty());

    Say(u".site");
    Click(PointOn(kStart + TilePos{2, 0}));
    // A spot on the ground is sent as kind 01 with serial 0 and the tile, here 1062, 1060.
    ExpectLast(PacketId::Target, "6C 01 00007A26 00 %08X 0426 0424 0000 0000", 0);

    Say(u".fence");
    PressKey(Key::Escape);
    // Cancelling is also told to the server, with serial 0 and FFFF for both coordinates.
    ExpectLast(PacketId::Target, "6C 00 00007A26 00 %08X FFFF FFFF 0000 0000", 0);
    EXPECT_FALSE(IsTargetMode());
}

TEST_F(Items, CheckersAreShownByTheirOwnPicturesAndMovedFromSquareToSquare)
{
    // The inset is taken off on both sides of the square.
    constexpr int kPieceSide = SampleGump::kSquareSide - 2 * SampleGump::kPieceInset;
    // Rows run down and columns to the right, so the row gives y and the column gives x.
    const auto squareCorner = [](int row, int column) {
        return SampleGump::kFirstSquare + Point{column * SampleGump::kSquareSide, row * SampleGump::kSquareSide};
    };
    const Serial board = Named("a checkerboard").serial;
    Open(PointOn(board));
    CContainerGump& window = *FindGump<CContainerGump>(board);
    EXPECT_EQ(window.Art(), 2330);
    window.MoveTo({200, 200});
    RunPass();

    // A piece is hit where its picture of the interface is, which its art in the world would not cover.
    const Point piece = squareCorner(2, 1) + Point{SampleGump::kPieceInset, SampleGump::kPieceInset};
    const Serial checker = window.ObjectAtPoint(piece + Point{kPieceSide / 2, 1});
    ASSERT_NE(checker, 0u);
    EXPECT_EQ(FindObjectBySerial(checker)->graphic, SampleArt::kDarkChecker);
    // The square the piece will move to has to be empty, or the check after the move would prove
    // nothing.
    EXPECT_EQ(window.ObjectAtPoint(squareCorner(3, 0) + Point{12, 12}), 0u);
    Screenshot("checkers_before");

    const Point onTarget = squareCorner(3, 0) + Point{SampleGump::kPieceInset, SampleGump::kPieceInset};
    // The piece is grabbed at its middle and let go at the middle of its new place, one row down
    // and one column to the left.
    Drag(window.LocalToScreen(piece + Point{kPieceSide / 2, kPieceSide / 2}),
         window.LocalToScreen(onTarget + Point{kPieceSide / 2, kPieceSide / 2}));
    ExpectLast(PacketId::PickUpItem, "07 %08X 0001", checker);
    ExpectLast(PacketId::DropItem, "08 %08X 002F 005D 00 %08X", checker, board);
    EXPECT_EQ(window.ObjectAtPoint(onTarget + Point{kPieceSide / 2, kPieceSide / 2}), checker);
    EXPECT_EQ(window.ObjectAtPoint(piece + Point{kPieceSide / 2, kPieceSide / 2}), 0u);
    Screenshot("checkers_after");

    // The lowest piece lies in front of those above it.
    const std::vector<CItem*> pieces = FindContainer(board)->GetContents();
    EXPECT_EQ(pieces.size(), 24u);
    // The list starts with the largest y, and pieces of one row may follow in any order: 93, 93,
    // 60 would pass, 60, 93 would not.
    EXPECT_TRUE(std::ranges::is_sorted(pieces, std::ranges::greater{}, [](const CItem* each) { return each->y; }));
}
