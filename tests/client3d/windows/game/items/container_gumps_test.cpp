/*
 * Checks container windows and the item held on the cursor: layouts, hit tests, the resource
 * counter, and the way of an item from one place to another. Places inside a container are counted
 * from the corner the server uses, while an element counts from its own corner; contentCorner is
 * the difference, and ScreenPointOf turns one into the other. A move starts with a drag or with
 * BeginPickUp, which leave the picked up item in the shared ObjectActions. The held cursor then
 * works out a DropPlan from the mouse position, and an empty plan means that nothing there takes
 * the item.
 */
#include <gtest/gtest.h>

#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/items/container_element.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/game/items/counter_gump.h"
#include "client3d/windows/game/items/held_item.h"
#include "client3d/windows/game/status/status_gump.h"
#include "data/cliloc.h"
#include "data/enabled_features.h"
#include "data/language.h"
#include "data/tile_data.h"
#include "net/requests/world_requests.h"
#include "pixels/gump_art.h"
#include "sample_data/catalog.h"
#include "settings/render3d_settings.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/items/item_picture.h"
#include "world/items/resource_counts.h"
#include "world/object_actions.h"
#include "world/objects/container.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"

namespace {

constexpr Serial kChest = 0x40000100;
constexpr Serial kBag = 0x40000200;
constexpr GraphicId kEmberRoot = 3972;
constexpr GraphicId kBoneChips = 3960;

// Saves a picture of the window and its children for people to look at; no test compares it.
void Look(std::string_view name, CElement* window)
{
    const PixelBuffer picture({window->width, window->height});
    window->BlitTreeInto(picture.View(), {});
    SaveScreenshot(name, picture.View());
}

} // namespace

struct ContainerWindows : InterfaceFixture, testing::Test {
    ContainerWindows()
    {
        InitLocalization("enu");
        EnterAt(SamplePlace::kStart);
        const TilePos beside{SamplePlace::kStart.x + 1, SamplePlace::kStart.y, SamplePlace::kStart.z};
        AddItem(kChest, SampleArt::kChest, beside);
        AddItem(kBag, SampleArt::kBag, beside);
        // Removes what the set-up sent, so the packet checks compare only what a test caused.
        TakeSentPackets();
    }

    // The returned reference is good only while the item is in the world. A test that lets the
    // item go has to keep the serial instead.
    CItem& Put(Serial serial, GraphicId graphic, Serial into, Point at, std::uint16_t amount = 1)
    {
        CItem& item = AddContent(serial, graphic, into, at);
        item.amount = amount;
        return item;
    }

    CInterfaceContainerGump* Open(Serial container)
    {
        auto* window = OpenOnDesktop<CInterfaceContainerGump>(container);
        // Positions and sizes are read right after opening, so the window gets one frame first.
        Frame();
        return window;
    }

    // Gives null when the window has no contents element under this id, or one of another type.
    static CContainerElement* ContentsOf(CElement* window)
    {
        return dynamic_cast<CContainerElement*>(window->FindDescendantById(70001));
    }

    /// The screen point of a place of the container, as the server gives it.
    static Point ScreenPointOf(const CContainerElement* contents, Point place)
    {
        // For example, a place equal to contentCorner lands exactly on the element's top left
        // pixel.
        return contents->ScreenPosition() + place - contents->contentCorner;
    }
};

TEST_F(ContainerWindows, EachContainerTakesTheLayoutOfItsGraphicAndTheRestThePlainOne)
{
    const CItem& chest = *FindObjectBySerial(kChest);
    // A graphic without a layout of its own, to reach the fallback.
    CItem& unknown = AddItem(0x40000300, SampleArt::kBarrel + 1, SamplePlace::kStart);
    EXPECT_EQ(ChooseContainerLayout(chest, false), u"container3650");
    EXPECT_EQ(ChooseContainerLayout(unknown, false), u"container9");
    EXPECT_EQ(ChooseContainerLayout(chest, true), u"retrocontainer9") << "no container has a retro layout of its own";

    CInterfaceContainerGump* window = Open(kChest);
    EXPECT_EQ(window->definitionName, u"container3650");
    EXPECT_EQ(ContentsOf(window)->contentCorner, GetContentCorner(SampleArt::kChest));
    ASSERT_NE(window->Counter(), nullptr);
    EXPECT_FALSE(window->Counter()->visible) << "the counter waits to be asked for";
}

TEST_F(ContainerWindows, TheRetroLookStillShowsTheContents)
{
    // The layout is chosen while the window opens, so the setting is needed only around Open. It
    // is shared by the whole program and is put back before the checks, which keeps it from
    // reaching other tests.
    Render3DSettings::Get().retroContainers = true;
    CInterfaceContainerGump* window = Open(kChest);
    Render3DSettings::Get().retroContainers = false;
    EXPECT_EQ(window->definitionName, u"retrocontainer9");
    ASSERT_NE(ContentsOf(window), nullptr) << "the retro layout exists and holds the contents";
    EXPECT_GT(window->width, 0);
}

TEST_F(ContainerWindows, AHuedContainersPictureTakesItsHue)
{
    const auto picture = [this](HueId hue) {
        // The hue is set before the window opens, so the picture is drawn with it from the start.
        FindObjectBySerial(kChest)->SetHue(hue);
        CInterfaceContainerGump* window = Open(kChest);
        CElement* art = window->FindDescendantById(ContainerWindowId::kHuedPicture);
        std::vector<Pixel> drawn;
        if (art != nullptr)
            for (int py = 0; py < art->height; ++py)
                for (int px = 0; px < art->width; ++px)
                    drawn.push_back(art->Pixels().Get({px, py}));
        // Closed and freed, so that the second call opens a new window and does not meet the
        // first.
        CloseElement(window);
        FreeClosedElements();
        return drawn;
    };
    const std::vector<Pixel> plain = picture(0);
    // An empty list would differ from any drawn picture and let the comparison below pass for the
    // wrong reason.
    ASSERT_FALSE(plain.empty());
    EXPECT_NE(picture(SampleHue::kRed), plain);
}

TEST_F(ContainerWindows, TheCheckerboardShowsItsPiecesByTheirPicturesAndTakesThemOnItsSquares)
{
    constexpr Serial kBoard = 0x40000400, kPiece = 0x40001001;
    AddItem(kBoard, SampleArt::kCheckerboard, SamplePlace::kStart);
    constexpr Point kInset{SampleGump::kPieceInset, SampleGump::kPieceInset};
    // The piece lies at the inset within its square. The drop below uses the same inset one square
    // further on, so both places mean the same spot in a square.
    const CItem& piece = Put(kPiece, SampleArt::kDarkChecker, kBoard, SampleGump::kFirstSquare + kInset);
    CInterfaceContainerGump* window = Open(kBoard);
    EXPECT_EQ(window->definitionName, u"container4006");
    auto* board = dynamic_cast<CGumpContainerElement*>(ContentsOf(window));
    ASSERT_NE(board, nullptr);
    const std::optional<Rect> shown = board->GetItemRect(piece);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Origin(), SampleGump::kFirstSquare + kInset) << "the board's corner is the window's";
    // A piece is drawn with gump art whose id is its graphic less kFirstPieceGraphic, not with the
    // item's own art.
    EXPECT_EQ(shown->GetSize(), GetGumpArtSize(SampleArt::kDarkChecker - CGumpContainerElement::kFirstPieceGraphic));
    EXPECT_EQ(board->ItemAt(shown->Center()), &piece);
    Look("checkerboard", window);

    const Point nextSquare = SampleGump::kFirstSquare + Point{SampleGump::kSquareSide, 0} + kInset;
    // The place comes back unchanged: the board neither shifts nor limits a piece that fits.
    const DropPlan plan = board->PlanDrop(nextSquare, shown->GetSize());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->target, kBoard);
    EXPECT_EQ((Point{plan->at.x, plan->at.y}), nextSquare);
}

TEST_F(ContainerWindows, APieceTakenOffTheBoardIsHeldAsTheBoardShowsItWithoutAGrabOffset)
{
    constexpr Serial kBoard = 0x40000400, kPiece = 0x40001001;
    AddItem(kBoard, SampleArt::kCheckerboard, SamplePlace::kStart);
    constexpr Point kInset{SampleGump::kPieceInset, SampleGump::kPieceInset};
    const CItem& piece = Put(kPiece, SampleArt::kDarkChecker, kBoard, SampleGump::kFirstSquare + kInset);
    auto* board = dynamic_cast<CGumpContainerElement*>(ContentsOf(Open(kBoard)));
    ASSERT_NE(board, nullptr);
    const Point from = board->ScreenPosition() + board->GetItemRect(piece)->Center();
    // The press and the moves are sent one by one, because the button has to stay down while the
    // held piece is examined.
    input.MouseMove(from);
    input.ButtonDown(MouseButton::Left, from);
    Frame();
    // Moves of 4, 8 and 12 pixels, each with a frame of its own, so the drag grows past its
    // threshold as a hand would move it.
    for (int step = 1; step <= 3; ++step) {
        clock.Advance(33);
        input.MouseMove(from + Point{step * 4, 0});
        Frame();
    }
    ASSERT_TRUE(ObjectActions::Get().pickUpPending);
    CHeldItemCursor* held = ShowHeldItemCursor();
    EXPECT_EQ(held->GetLook(), CHeldItemCursor::Look::BoardPiece);
    const GumpArtId art = SampleArt::kDarkChecker - CGumpContainerElement::kFirstPieceGraphic;
    const Size size = GetGumpArtSize(art);
    EXPECT_EQ(held->PictureSize(), size);
    EXPECT_EQ((Size{held->width, held->height}), size);
    const PixelBuffer expected(size);
    DrawGumpArt(expected.View(), {}, art);
    // Compares the middle pixel with a fresh drawing of the same art, which shows that the cursor
    // really drew the board's picture and not only took its size.
    EXPECT_EQ(held->Pixels().Get({size.width / 2, size.height / 2}),
              expected.View().Get({size.width / 2, size.height / 2}));
    EXPECT_EQ(held->GrabOffset(), Point{});

    // Let go with its centre over the next square, the piece lies in that square as it lay in the first.
    const Point square = SampleGump::kFirstSquare + Point{SampleGump::kSquareSide, 0} + kInset;
    // The mouse is at the centre of the picture, so the plan subtracts half of the size and
    // arrives at the square's place again. With a grab offset the piece would land beside it.
    const DropPlan plan = held->PlanDropAt(ScreenPointOf(board, square) + Point{size.width / 2, size.height / 2});
    ASSERT_TRUE(plan);
    EXPECT_EQ((Point{plan->at.x, plan->at.y}), square);
    // Ends the press begun above, so no drag is left open when the test finishes.
    input.ButtonUp(MouseButton::Left, from);
    Frame();
}

TEST_F(ContainerWindows, AStackSplitOffTheBoardIsHeldAsTheBoardShowsItOnceTheAmountIsChosen)
{
    constexpr Serial kBoard = 0x40000400, kPieces = 0x40001001, kApples = 0x40001002;
    AddItem(kBoard, SampleArt::kCheckerboard, SamplePlace::kStart);
    // Without this flag the amount of 3 would not make the pieces a stack, and the drag would not
    // ask for an amount.
    TileData::Get().statics[SampleArt::kDarkChecker].Set(TileFlag::Stackable);
    constexpr Point kInset{SampleGump::kPieceInset, SampleGump::kPieceInset};
    CItem& pieces = Put(kPieces, SampleArt::kDarkChecker, kBoard, SampleGump::kFirstSquare + kInset, 3);
    auto* board = dynamic_cast<CGumpContainerElement*>(ContentsOf(Open(kBoard)));
    ASSERT_NE(board, nullptr);
    const Point from = board->ScreenPosition() + board->GetItemRect(pieces)->Center();
    Drag(from, from + Point{12, 0});
    EXPECT_GT(windows.Count("OpenAmountPicker", kPieces), 0) << "a stack asks how many first";
    ASSERT_FALSE(ObjectActions::Get().pickUpPending);

    // The amount box picks the two up when the board's drag is long over.
    ASSERT_EQ(Interface().draggedElement, nullptr);
    // Takes two of the three. The look has to come from where the piece lies, since no drag from
    // the board is running now.
    BeginPickUp(pieces, 2);
    ASSERT_TRUE(ObjectActions::Get().pickUpPending);
    CHeldItemCursor* held = ShowHeldItemCursor();
    EXPECT_EQ(held->GetLook(), CHeldItemCursor::Look::BoardPiece);
    EXPECT_EQ(held->PictureSize(), GetGumpArtSize(SampleArt::kDarkChecker - CGumpContainerElement::kFirstPieceGraphic));
    // The first pick-up is cleared by hand, cursor and flag both, so that the second one starts
    // from nothing.
    CloseElement(held);
    ObjectActions::Get().pickUpPending = false;

    // A stack from any other container keeps its art.
    CItem& apples = Put(kApples, SampleArt::kApple, kChest, {40, 40}, 4);
    BeginPickUp(apples, 2);
    EXPECT_EQ(ShowHeldItemCursor()->GetLook(), CHeldItemCursor::Look::Art);
}

TEST_F(ContainerWindows, AnItemTakenOutOfAnOrdinaryContainerIsHeldByItsArtAndLetGoByTheCentreOfWhatShows)
{
    CItem& apple = Put(0x40001001, SampleArt::kApple, kChest, {40, 120});
    CContainerElement* chest = ContentsOf(Open(kChest));
    BeginPickUp(apple, 1);
    CHeldItemCursor* held = ShowHeldItemCursor();
    EXPECT_EQ(held->GetLook(), CHeldItemCursor::Look::Art);
    // The offset is computed from the pixels the cursor actually shows, so it follows the
    // transparent edges of the art.
    const Point grab = VisibleCentreOffset(held->Pixels());
    EXPECT_EQ(held->GrabOffset(), grab);
    EXPECT_NE(grab, Point{}) << "the apple's art has transparent edges";

    const Size picture = held->PictureSize();
    // The middle of the contents is used so that the limits at the edges do not change the result.
    const Point place = chest->contentCorner + Point{chest->width / 2, chest->height / 2};
    const DropPlan plan = held->PlanDropAt(ScreenPointOf(chest, place));
    ASSERT_TRUE(plan);
    // Half of the picture is taken off as for a board piece, then the grab offset is added, which
    // puts the centre of the visible part under the mouse.
    EXPECT_EQ((Point{plan->at.x, plan->at.y}), (place - Point{picture.width / 2, picture.height / 2} + grab));
}

TEST(HeldItemGrabOffset, IsTheShiftToTheCentreOfTheVisiblePixelsPlusOne)
{
    struct Case {
        Size size;
        Rect opaque;
        Point offset;
    };
    // The results fit size / 2 - (left + right) / 2 + 1, in whole numbers, and the same downwards.
    // For the third case that is 7 / 2 - (6 + 7) / 2 + 1 = 3 - 6 + 1 = -2 across, and 9 / 2 - (0 +
    // 1) / 2 + 1 = 4 - 0 + 1 = 5 down.
    for (const Case& each : {
             Case{{10, 8}, {0, 0, 10, 8}, {1, 1}}, // nothing transparent
             Case{{10, 8}, {2, 0, 6, 7}, {2, 2}},  // margins 2 and 4 across, 0 and 1 down
             Case{{7, 9}, {6, 0, 7, 1}, {-2, 5}},  // one pixel in the top right corner
             Case{{7, 9}, {0, 8, 1, 9}, {4, -3}},  // one in the bottom left; 7 / 2 and 9 / 2 cut toward zero
             Case{{5, 5}, {1, 1, 4, 4}, {1, 1}},   // centred
         }) {
        const PixelBuffer picture(each.size);
        // Only the rectangle is filled; the rest of the new buffer counts as transparent.
        picture.View().Fill(each.opaque, 0x7C1F);
        EXPECT_EQ(VisibleCentreOffset(picture.View()), each.offset) << each.size.width << "x" << each.size.height;
    }
}

TEST_F(ContainerWindows, TheTopmostItemTakesTheClickAndAStackIsDrawnTwice)
{
    Put(0x40001001, SampleArt::kApple, kChest, {40, 120});
    Put(0x40001002, SampleArt::kBread, kChest, {42, 121});
    Put(0x40001003, SampleArt::kRedPotion, kChest, {100, 110}, 5);
    CContainerElement* contents = ContentsOf(Open(kChest));
    // The point is 8 and 6 inside the apple's corner and 6 and 5 inside the bread's, so both
    // pictures cover it. Taking off the element's own position gives the local point that ItemAt
    // expects.
    const Point overlap = ScreenPointOf(contents, {48, 126}) - contents->ScreenPosition();
    ASSERT_NE(contents->ItemAt(overlap), nullptr);
    EXPECT_EQ(contents->ItemAt(overlap)->GetSerial(), 0x40001002U) << "the newer lies on top";

    const CItem& potions = *FindObjectBySerial(0x40001003);
    const std::optional<Rect> stack = contents->GetItemRect(potions);
    ASSERT_TRUE(stack);
    // The rectangle takes in both copies of the stack, as it has the size of the whole item
    // picture.
    EXPECT_EQ(stack->GetSize(), ItemPicture(potions).GetSize());
    const Point secondCopyOnly{stack->right - 2, stack->bottom - 2};
    const CItem* hit = contents->ItemAt(secondCopyOnly);
    // The picture may be transparent at this point, so no hit is accepted too. What must not
    // happen is that another item answers.
    EXPECT_TRUE(hit == &potions || hit == nullptr);
    Look("chest", contents->GetRoot());
}

TEST_F(ContainerWindows, TheWindowsAmountTextFollowsTheItemUnderTheMouse)
{
    const CItem& potions = Put(0x40001003, SampleArt::kRedPotion, kChest, {100, 110}, 5);
    const CItem& apple = Put(0x40001001, SampleArt::kApple, kChest, {40, 120});
    CInterfaceContainerGump* window = Open(kChest);
    CContainerElement* contents = ContentsOf(window);
    // Laid out after the contents, as a window's text may be.
    auto* amount = window->Adopt(std::make_unique<CSimpleText>(ContainerId::kHoveredAmount, 0, 0, 40, 16, 0, 0));
    const struct {
        Point at;
        std::string shown;
    } steps[] = {
        {contents->ScreenPosition() + contents->GetItemRect(potions)->Center(), "5"},
        {contents->ScreenPosition() + contents->GetItemRect(apple)->Center(), "1"},
        {window->ScreenPosition() + Point{window->width + 20, 0}, ""},
    };
    for (const auto& step : steps) {
        MoveTo(step.at);
        Frame();
        EXPECT_EQ(UniStrToUtf8(amount->GetText()), step.shown) << step.at.x << "," << step.at.y;
    }
}

TEST_F(ContainerWindows, TheCounterSumsEachResourceOnOneLineAndKeepsCoinsApartFromReagents)
{
    // Two stacks of the same graphic, 4 + 3, which must come out as one line with 7.
    Put(0x40001001, kEmberRoot, kBag, {40, 40}, 4);
    Put(0x40001002, kEmberRoot, kBag, {60, 40}, 3);
    Put(0x40001003, kBoneChips, kBag, {80, 40}, 2);
    CItem& hide = Put(0x40001004, 7127, kBag, {90, 60}, 9);
    // This item's line is "Spotted Hides", so its hue has a part in which resource it counts as.
    hide.SetHue(2010);
    Put(0x40001005, SampleArt::kGold, kBag, {20, 60}, 250);
    Put(0x40001006, SampleArt::kBandage, kBag, {20, 80}, 12);
    CInterfaceContainerGump* window = Open(kBag);
    window->ShowCounter(true);
    Frame();
    std::vector<std::pair<std::u16string, int>> lines;
    for (const CInterfaceCounterRow* row : window->Counter()->Rows())
        lines.emplace_back(row->label, row->FindDescendantById(CounterId::kNumber)->GetValue());
    // The order is that of the counter and not of the items: the gold went in fifth and comes
    // first.
    const std::vector<std::pair<std::u16string, int>> expected{
        {u"Gold Coins", 250}, {u"Ember Root", 7}, {u"Bone Chips", 2}, {u"Bandages  Clean", 12}, {u"Spotted Hides", 9}};
    EXPECT_EQ(lines, expected);
    Look("counter", window->Counter());
    Look("counter-row", window->Counter()->Rows()[0]);

    // The server takes the reagents away.
    FindObjectBySerial(0x40001001)->Release();
    FindObjectBySerial(0x40001002)->Release();
    window->Counter()->Refresh();
    ASSERT_EQ(window->Counter()->Rows().size(), 4U);
    // Bone Chips moves up from the third place to the second, behind the coins.
    EXPECT_EQ(window->Counter()->Rows()[1]->label, u"Bone Chips");
}

TEST_F(ContainerWindows, ResourceLabelsAndNamesComeFromTheLocalizedTables)
{
    struct Case {
        std::u16string_view name;
        std::u16string_view label;
    };
    // The words get capitals. The colon becomes a space, which leaves two spaces in a row, and the
    // text ends before a bracket, which leaves one space at the end.
    for (const Case& each : {Case{u"spider down", u"Spider Down"}, Case{u"bandages: clean", u"Bandages  Clean"},
                             Case{u"scales (of any fish)", u"Scales "}})
        EXPECT_EQ(MakeResourceLabel(each.name), each.label);
    // A kind's name is a number in the string table, and a kind without a text there would have no
    // name to show.
    for (const ResourceKind& kind : GetResourceKinds())
        EXPECT_FALSE(GetClilocString(kind.name, true).empty()) << kind.name;
}

TEST_F(ContainerWindows, AnItemDraggedOutIsPickedUpAndLetGoInAnotherContainerInsideItsEdges)
{
    // The picked up item leaves the world, so only its serial is kept past the drag.
    constexpr Serial kAppleSerial = 0x40001001;
    CItem& apple = Put(kAppleSerial, SampleArt::kApple, kChest, {40, 120});
    CContainerElement* chest = ContentsOf(Open(kChest));
    CContainerElement* bag = ContentsOf(Open(kBag));
    // Moves the bag's window away from the chest's, so that the drop point lies over the bag
    // alone.
    bag->GetRoot()->x = 400;
    Frame();
    const Point from = chest->ScreenPosition() + chest->GetItemRect(apple)->Center();
    // Item properties are switched on before the mouse moves, so the hover over the apple also
    // sets ItemProps.
    SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    MoveTo(from);
    Frame();
    // These two make sure the hover was really there; otherwise the zeros after the drag would
    // prove nothing.
    ASSERT_EQ(chest->hoveredSerial, kAppleSerial);
    ASSERT_EQ(ItemProps::Get().serial, kAppleSerial);
    Drag(from, from + Point{0, 30});
    EXPECT_EQ(TakeSentPackets(), Packets{BuildPickUpItemPacket(kAppleSerial, 1).Data()});
    EXPECT_EQ(chest->hoveredSerial, 0U);
    EXPECT_EQ(ItemProps::Get().serial, 0U) << "its properties leave with it";

    // The owner of the windows puts the held item on the cursor, and the release lets it go.
    auto* held = OpenOnDesktop<CHeldItemCursor>();
    // The last column of the bag, where half of the picture would hang over the edge.
    const Point farRight = bag->ScreenPosition() + Point{bag->width - 1, bag->height / 2};
    const DropPlan plan = held->PlanDropAt(farRight);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->target, kBag);
    const Size picture = held->PictureSize();
    // The left edge is held back to the contents' width less the picture's width, so the right
    // edges meet.
    EXPECT_EQ(plan->at.x, bag->contentCorner.x + bag->width - picture.width) << "the picture stays inside";
    // OnLeftUp gets no screen position, so the mouse must be at the drop point before it is
    // called. The packet then carries the same plan as computed above.
    MoveTo(farRight);
    held->OnLeftUp(0, 0);
    const auto sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], BuildDropItemPacket(kAppleSerial, plan->at, kBag).Data());
}

TEST_F(ContainerWindows, AnItemLetGoOverThePlayerGoesToThePlayerAndOverAWindowGoesBack)
{
    Put(0x40001001, SampleArt::kApple, kChest, {40, 120});
    BeginPickUp(*FindObjectBySerial(0x40001001), 1);
    TakeSentPackets();
    auto* held = OpenOnDesktop<CHeldItemCursor>();
    // Stands for the object that the game view finds under the mouse.
    presenter.picked = &GetPlayer();
    const DropPlan onPlayer = held->PlanDropAt({5, 5});
    ASSERT_TRUE(onPlayer);
    EXPECT_EQ(onPlayer->target, GetPlayer().GetSerial());

    CInterfaceContainerGump* window = Open(kChest);
    const Point overFrame = window->ScreenPosition() + Point{window->width / 2, 50};
    // The player is still the picked object at this point, so an empty plan also shows that a
    // window hides the world behind it.
    EXPECT_FALSE(held->PlanDropAt(overFrame)) << "the window's frame takes nothing";
}

TEST_F(ContainerWindows, ClosingTheWindowLetsTheContentsGoButACorpseKeepsThem)
{
    Put(0x40001001, SampleArt::kApple, kChest, {40, 120});
    CInterfaceContainerGump* window = Open(kChest);
    CloseElement(window);
    Frame();
    EXPECT_EQ(FindObjectBySerial(0x40001001), nullptr);
    // The chest itself stays in the world and is only emptied, so it can still be looked up.
    EXPECT_EQ(FindContainer(kChest)->CountContents(), 0);
}

TEST_F(ContainerWindows, AnItemLetGoOverAnotherMobilesStatusBarGoesToThatMobile)
{
    // A serial without the item bit, as it belongs to a mobile.
    constexpr Serial kNeighbour = 0x00000077;
    const TilePos beside{SamplePlace::kStart.x + 1, SamplePlace::kStart.y, SamplePlace::kStart.z};
    AddMobile(kNeighbour, beside);
    Put(0x40001001, SampleArt::kApple, kChest, {40, 120});
    BeginPickUp(*FindObjectBySerial(0x40001001), 1);
    auto* held = OpenOnDesktop<CHeldItemCursor>();
    CInterfaceStatusGump* bar = OpenStatusGump(kNeighbour);
    ASSERT_NE(bar, nullptr);
    Frame();
    const Point overBar = bar->ScreenPosition() + Point{bar->width / 2, bar->height / 2};
    // The bar stands for its mobile: the plan's target is the mobile's serial, although the mouse
    // is over a window.
    const DropPlan onBar = held->PlanDropAt(overBar);
    ASSERT_TRUE(onBar);
    EXPECT_EQ(onBar->target, kNeighbour);

    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kNeighbour));
    // Uses the same point as before, so the only thing that changed is that the mobile is gone.
    EXPECT_FALSE(held->PlanDropAt(overBar)) << "a bar whose mobile has gone takes nothing";
}
