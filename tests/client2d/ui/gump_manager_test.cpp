/*
 * Drives the window manager with simulated mouse, keys and clock, then checks which windows are
 * left, where they lie, which one a point hits and which pixels reach the screen. The fixture
 * opens plain coloured boxes that count their clicks, or sets up factories and openers in the
 * registry so that windows can be asked for by their art. The stack of windows runs from back to
 * front, so its last entry is the topmost. Tests about objects first enter a small town, whose
 * mobile, bag and apple supply the serials that windows belong to.
 */
#include "client_support/window_test.h"

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/dialogs/tooltip_gump.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/gump_input.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/window_gump.h"
#include "client2d/windows/game/hud/hud_windows.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "client2d/windows/game/items/object_windows.h"
#include "client2d/windows/game/status/status_windows.h"
#include "client2d/windows/window_kinds.h"
#include "sample_data/catalog.h"
#include "settings/display_settings.h"
#include "settings/window_settings.h"
#include "world/items/container_tables.h"
#include "world/properties/item_props.h"

namespace {

constexpr Pixel kRed = Rgb555(31, 0, 0);
constexpr Pixel kBlue = Rgb555(0, 0, 31);
constexpr ButtonArts kOk{1153, 1155, 1154};
constexpr Serial kMobile = 2, kBag = 0x40000001, kApple = 0x40000002;

// Fills itself with one colour, so that a pixel read from the screen tells which box lies on top
// there, and counts single and double clicks apart.
struct Box : CWindowGump {
    explicit Box(Point at = {}, Size size = {100, 100}, Pixel fill = kRed) : CWindowGump(at, size), colour(fill) {}

    void Paint(Surface canvas) override { canvas.Fill(LocalRect(), colour); }
    void OnClick(Point) override { ++clicks; }
    void OnDoubleClick(Point) override { ++doubleClicks; }

    Pixel colour;
    int clicks = 0;
    int doubleClicks = 0;
};

struct Windows : WindowTest {
    // Kind and owner are set after opening, so the manager meets a plain box under that kind. An
    // owner of 0 means that the window belongs to no object.
    static Box& Open(GumpKind kind, Serial owner = 0)
    {
        Box& box = OpenGump<Box>();
        box.kind = kind;
        box.owner = owner;
        return box;
    }

    // Makes requests for this kind build a plain window that keeps the requested place and art, so
    // that a test can read back what an opener passed along.
    void Register(GumpKind kind)
    {
        gumps.registry.factories[kind] = [](const GumpRequest& request) {
            return std::make_unique<CWindowGump>(request.at, request.art);
        };
    }

    static void RegisterOpeners()
    {
        GumpRegistry& registry = GumpRegistry::Get();
        RegisterHudOpeners(registry);
        RegisterStatusOpeners(registry);
        RegisterObjectWindowOpeners(registry);
    }

    // The bag is flagged as a container and added before the apple goes into it. The apple thus
    // lies in the bag and not on the ground, which the tests of item lookup and name bars rely on.
    void EnterTown()
    {
        EnterAt(SamplePlace::kStart);
        AddMobile(kMobile, SamplePlace::kStart);
        Tile(SampleArt::kBag).flags = static_cast<std::uint32_t>(TileFlag::Container);
        AddItem(kBag, SampleArt::kBag, SamplePlace::kStart);
        AddContent(kApple, SampleArt::kApple, kBag);
    }
};

TEST_F(Windows, StackDragAndCloseWithoutATrace)
{
    // A weak handle, because the right click at the end destroys the window and the test then asks
    // whether it has gone.
    const WeakHandle<Box> red = &OpenGump<Box>(Point{100, 100}, Size{300, 200});
    OpenGump<Box>(Point{150, 150}, Size{100, 100}, kBlue);
    Box& bark = OpenGump<Box>(Point{0, 0}, Size{10, 10});
    bark.anchorGump = red.Get();
    EXPECT_EQ(Screen().Get({160, 160}), kBlue);

    // (110, 110) lies in the red box but outside the blue one, which begins at 150. The click
    // raises red over blue, yet the box anchored to red is still the last in the stack.
    Click({110, 110});
    EXPECT_EQ(Screen().Get({160, 160}), kRed);
    EXPECT_EQ(gumps.manager.Windows().back().get(), &bark);

    // The pointer goes 600 to the right, but the window stops at x 590, where 50 pixels of it
    // remain on a screen 640 wide. It has moved by 490, and the anchored box by the same 490 from
    // 0.
    Drag({110, 110}, {710, 110});
    EXPECT_EQ(red->Position(), (Point{590, 100}));
    EXPECT_EQ(bark.Position(), (Point{490, 0}));

    Click({600, 110}, MouseButton::Right);
    EXPECT_FALSE(red);
    EXPECT_EQ(Screen().Get({600, 110}), kBackdrop);
}

TEST_F(Windows, TellClicksFromDoubleClicksAndDrags)
{
    Box& box = OpenGump<Box>();
    // Neither half of the double click may count as a single click, and neither may the drag, even
    // once the time for a double click has run out.
    DoubleClick({5, 5});
    Drag({5, 5}, {25, 5});
    Wait(kDoubleClickTime);
    EXPECT_EQ(std::pair(box.clicks, box.doubleClicks), std::pair(0, 1));
    // A lone click is held back until no second one can follow, so the count rises only after the
    // wait.
    Click(box);
    EXPECT_EQ(box.clicks, 0);
    Wait(kDoubleClickTime);
    EXPECT_EQ(box.clicks, 1);
}

TEST_F(Windows, MayCloseThemselvesFromAChildsHandler)
{
    Box& box = OpenGump<Box>();
    std::string log;
    auto& field = box.Add<InputControl>({0, 50}, Size{50, 20}, InputOptions{});
    field.Focus();
    field.onClosed = [&] { log += " field"; };
    // The log gives the order of closing: the window has already left the manager when its own
    // hook runs, the child's hook follows, and the second Close runs neither again. The 50 is the
    // field's width, read last, so the children have to outlive the handler that closed them.
    box.onClosed = [&] { log += FindGump<Box>() != nullptr ? "still linked" : "box"; };
    Click(box.Add<CButtonGump>({}, kOk, [&] {
        box.Close();
        box.Close();
        log += Format(" %d", field.Width());
    }));
    EXPECT_EQ(log, "box field 50");
    // The field had the focus and the button had just been clicked; if closing did not clear these
    // pointers, they would dangle once the window is freed.
    EXPECT_FALSE(gumps.manager.focus || gumps.manager.capture || gumps.manager.hovered);
}

TEST_F(Windows, ReleaseTheCaptureWithTheLastButton)
{
    CGump& inert = OpenGump<CGump>(Point{}, Size{50, 50});
    inert.opaque = true;
    Press({5, 5}, MouseButton::Right);
    // A whole left click elsewhere, press and release, must not end the capture while the right
    // button that began it is still down.
    Click({200, 200});
    EXPECT_EQ(gumps.manager.capture, &inert);
    Release({200, 200}, MouseButton::Right);
    EXPECT_FALSE(gumps.manager.capture);
}

TEST_F(Windows, ShowAndHitOnlyThePageAndStateThatTheyAreIn)
{
    Box& box = OpenGump<Box>(Point{200, 200});
    Box& always = box.Add<Box>({0, 0}, Size{20, 10}, kBlue);
    box.Add<Box>({10, 0}, Size{30, 10}, kWhite).page = 3;
    Box& restore = box.Add<Box>({0, 5}, Size{10, 10}, kBlue);
    restore.minimizedMark = true;
    box.shownPage = 2;
    // Local (15, 5) lies in the page 3 box as well, which was added later and would win if page 3
    // were shown.
    EXPECT_EQ(GumpAtPoint({215, 205}), &always);
    // Local (5, 12) is inside the mark for the minimized state, which takes no hits while the
    // window is open.
    EXPECT_EQ(GumpAtPoint({205, 212}), &box);
    // Local (30, 5) is covered by the white page 3 box alone, so red shows that it is not painted
    // either.
    EXPECT_EQ(Screen().Get({230, 205}), kRed);

    Box& other = OpenGump<Box>();
    box.minimizedArt = other.minimizedArt = kOk.up;
    box.Minimize();
    other.Minimize();
    // Two minimized windows of the same art get places of their own.
    EXPECT_FALSE(box.ScreenRect().Overlaps(other.ScreenRect()));
    // Minimized, the roles swap: the mark is hit at (8, 8), while (15, 8) falls through the
    // ordinary child, which covers it but is hidden now, to the window itself.
    EXPECT_EQ(GumpAtPoint(box.LocalToScreen({8, 8})), &restore);
    EXPECT_EQ(GumpAtPoint(box.LocalToScreen({15, 8})), &box);
    box.Restore();
    EXPECT_EQ(box.ScreenRect(), (Rect{200, 200, 300, 300}));
}

TEST_F(Windows, ComeBackOntoTheScreen)
{
    Box& box = OpenGump<Box>(Point{600, -5});
    box.ClampToScreen();
    // The box is 100 wide, so its x is at most 640 - 100 = 540. The top edge is kept at 20 or
    // lower down, not at 0.
    EXPECT_EQ(box.Position(), (Point{540, 20}));
    // Clamping goes by the nominal size: 640 - 500 = 140. The y of 20 still fits, as 20 + 400 is
    // less than 480.
    box.nominalSize = {500, 400};
    box.ClampToScreen();
    EXPECT_EQ(box.Position(), (Point{140, 20}));

    GameWindowPlacement::Get().gameWindowSize = {640, 480};
    GameWindowPlacement::Get().gameWindowOffset = {300, -4};
    EXPECT_TRUE(RecreateGumpDC({800, 600}));
    box.inGameArea = true;
    // The offset would put (140, 20) at (440, 16). A box 500 wide fits on the 800 wide screen up
    // to x 300, and the upper limit of 20 holds here too.
    EXPECT_EQ(box.LocalToScreen({}), (Point{300, 20}));
}

TEST_F(Windows, KeepBelowTheMenuBarThatTheyWouldLieUnder)
{
    struct MenuBar : Box {
        MenuBar() : Box({}, {400, 24}) { kind = WindowKind::MenuBar; }
    };
    RegisterOpeners();
    // The windows placed earlier stay open and do not matter; only a window of the menu bar's kind
    // pushes others down.
    const auto placed = [](Point at) {
        Box& window = OpenGump<Box>(at);
        window.KeepBelowMenuBar();
        return window.Position();
    };
    EXPECT_EQ(placed({100, 5}), (Point{100, 5})) << "without a menu bar";
    OpenGump<MenuBar>();
    // The bar covers x 0 to 400 and y 0 to 24, so the window moves down to the bar's lower edge
    // and keeps its x.
    EXPECT_EQ(placed({100, 5}), (Point{100, 24}));
    EXPECT_EQ(placed({450, 0}), (Point{450, 0})) << "beside it";
    EXPECT_EQ(placed({100, 30}), (Point{100, 30}));
    Register(WindowKind::Paperdoll);
    // Opening by art applies the same rule without a call from the test.
    EXPECT_EQ(OpenGumpByArt(0, kPaperdollGumpArt)->Position().y, 24);
}

TEST_F(Windows, AMessageIsModalAndGivesItsOwnerBack)
{
    Box& owner = OpenGump<Box>();
    owner.visible = false;
    Box& other = OpenGump<Box>(Point{500, 0});
    bool acted = false;
    OpenWaitingGump("No character to delete.", {.linked = &owner, .action = [&] { acted = true; }});
    CWaitingGump& busy = OpenWaitingGump("Connecting... ", {.button = false});
    // Enter has no effect here: the front message has no button to press, and the message behind
    // it must not get the key, or its action would run too early.
    PressKey(kGumpKeyEnter);
    ASSERT_EQ(GetModalGump(), &busy);
    busy.Close();
    // With the second message closed the first is modal again, so a point on another window hits
    // nothing at all.
    EXPECT_EQ(GumpAtPoint({510, 10}), nullptr);

    Click(ChildWithArt(*GetModalGump(), kOk.up));
    // The button runs the action and shows the hidden owner again, and other windows can be hit
    // once more.
    EXPECT_TRUE(acted && owner.visible);
    EXPECT_EQ(GumpAtPoint({510, 10}), &other);
}

TEST_F(Windows, ATooltipWaitsForTheMouseToRest)
{
    // The text belongs to the window, while the mouse rests on a picture in it that has none of
    // its own.
    OpenGump<Box>(Point{}, Size{640, 480}).tooltip = 1044580;
    FindGump<Box>()->Add<CPictureGump>({310, 100}, kOk.up);
    MoveMouse({320, 110});
    // The delay lies between 900 and 1100 ms of rest.
    Wait(900);
    EXPECT_FALSE(gumps.screen.tooltip);
    Wait(200);
    ASSERT_TRUE(gumps.screen.tooltip);
    EXPECT_GE(gumps.screen.tooltip->Position().x, 320);
    // One pixel past the middle of the 640 wide screen the tooltip changes sides: its left edge
    // was at or right of the pointer, now its right edge is at 321.
    MoveMouse({321, 110});
    EXPECT_EQ(gumps.screen.tooltip->ScreenRect().right, 321);
    EXPECT_NE(Screen().Get({300, 112}), kRed);
    // Leaving the picture ends the tooltip, although the window below carries the same text.
    MoveMouse({20, 20});
    EXPECT_FALSE(gumps.screen.tooltip);
}

TEST_F(Windows, CloseInSetsAndByTheClock)
{
    using enum GumpKind;
    const auto kindsLeft = [&] {
        std::vector<GumpKind> kinds;
        for (const auto& window : gumps.manager.Windows())
            kinds.push_back(window->kind);
        return kinds;
    };
    // Death is a virtual call, so a window can answer it by shrinking instead of closing; that is
    // why this one survives without being marked as kept.
    struct MinimizedOnDeath : Box {
        void OnPlayerDeath() override { Minimize(); }
    };
    for (const GumpKind kind : {WindowKind::Container, WindowKind::Paperdoll, WindowKind::Journal,
                                WindowKind::ConferenceChat, WindowKind::Options}) {
        Box& box = kind == WindowKind::ConferenceChat ? OpenGump<MinimizedOnDeath>() : OpenGump<Box>();
        box.kind = kind;
        box.closesWithWorld = kind == WindowKind::Container || kind == WindowKind::Paperdoll;
        box.keptOnDeath = kind == WindowKind::Paperdoll || kind == WindowKind::Journal;
    }
    Box& bark = Open(WindowKind::Bark);
    // Not closable, so none of the three sweeps below removes it; its own timer still does.
    bark.closable = false;
    bark.CloseAfter(100, GetTimeMs());

    CloseGumpsOnDeath();
    EXPECT_EQ(kindsLeft(),
              (std::vector{WindowKind::Paperdoll, WindowKind::Journal, WindowKind::ConferenceChat, WindowKind::Bark}));
    EXPECT_TRUE(FindGumpOfKind(WindowKind::ConferenceChat)->IsMinimized());
    // Not marked as closing with the world, so it outlasts CloseWorldGumps, while the paperdoll,
    // which death had spared, goes.
    Open(WindowKind::CombatAbilityBook);
    CloseWorldGumps();
    EXPECT_EQ(kindsLeft(), (std::vector{WindowKind::Journal, WindowKind::ConferenceChat, WindowKind::Bark,
                                        WindowKind::CombatAbilityBook}));
    CloseAllClosableGumps();
    // Three frames stay short of the bark's 100 ms, and the next call of RunFrames reaches them.
    RunFrames(3);
    EXPECT_EQ(kindsLeft(), (std::vector{WindowKind::Bark}));
    RunFrames();
    EXPECT_TRUE(kindsLeft().empty());
}

TEST_F(Windows, AreFoundForTheirObjectByWhatIsWanted)
{
    using enum GumpKind;
    EnterTown();
    constexpr Serial kGone = 3; // A mobile out of sight.
    constexpr WantedGumps kAny{}, kPaperdoll{.paperdoll = true}, kShop{.shop = true}, kStatus{.status = true};
    struct Case {
        std::vector<std::pair<GumpKind, Serial>> windows; ///< From the back to the front.
        Serial object;
        WantedGumps wanted;
        int found; ///< Index into `windows`, or -1.
    };
    const std::pair paperdoll{WindowKind::Paperdoll, kMobile}, shop{WindowKind::Shop, kMobile},
        status{WindowKind::Status, kMobile};
    // Paperdoll, shop and status windows of a mobile in sight are found only when asked for by
    // kind, so the first row finds none. A stack answers to a paperdoll request too. A window of
    // the kind Other counts for a mobile but not for an item. A status window of a mobile out of
    // sight answers whatever is wanted, though only under its own serial.
    const Case cases[] = {
        {{paperdoll, shop, status}, kMobile, kAny, -1},
        {{paperdoll, shop, status}, kMobile, kPaperdoll, 0},
        {{paperdoll, shop, status}, kMobile, kShop, 1},
        {{paperdoll, shop, status}, kMobile, kStatus, 2},
        {{paperdoll, {WindowKind::Stack, kMobile}}, kMobile, kPaperdoll, 1},
        {{paperdoll, {WindowKind::Stack, kMobile}}, kMobile, kAny, 1},
        {{{Other, kMobile}, paperdoll}, kMobile, kAny, 0},
        {{{Other, kMobile}}, kMobile, kPaperdoll, -1},
        {{{WindowKind::Container, kBag}}, kBag, kAny, 0},
        {{{WindowKind::Container, kBag}}, kBag, kShop, -1},
        {{{Other, kBag}, {WindowKind::Course, kBag}}, kBag, kAny, 1},
        {{{Other, kBag}}, kBag, kAny, -1},
        {{{WindowKind::Status, kGone}}, kGone, kAny, 0},
        {{{WindowKind::Status, kGone}}, kGone, kPaperdoll, 0},
        {{{WindowKind::Status, kGone}}, kMobile, kStatus, -1},
    };
    for (const Case& each : cases) {
        // Leftovers of the row before have the same owners and would be found instead.
        CloseAllClosableGumps();
        RunFrames();
        std::vector<CGump*> opened;
        opened.reserve(each.windows.size());
        for (const auto& [kind, owner] : each.windows)
            opened.push_back(&Open(kind, owner));
        EXPECT_EQ(FindGumpForObject(each.object, each.wanted), each.found < 0 ? nullptr : opened[each.found])
            << "case " << &each - cases;
    }

    // Among the children of a window: there a status window is found only for a mobile out of sight.
    CloseAllClosableGumps();
    RunFrames();
    Box& parent = Open(Other);
    CGump& child = AddGump(std::make_unique<Box>(), &parent);
    child.kind = WindowKind::Status;
    child.owner = kMobile;
    EXPECT_EQ(FindGumpForObject(kMobile, kStatus), nullptr);
    child.owner = kGone;
    EXPECT_EQ(FindGumpForObject(kGone, kStatus), &child);
    child.kind = WindowKind::Paperdoll;
    child.owner = kMobile;
    EXPECT_EQ(FindGumpForObject(kMobile, kPaperdoll), &child);
    // The parent has owner 0, yet a serial of 0 matches no window.
    EXPECT_EQ(FindGumpForObject(0), nullptr);
}

TEST_F(Windows, OpenByArtOnceAndAreFoundByTheirObject)
{
    using enum GumpKind;
    EnterTown();
    for (const GumpKind kind :
         {WindowKind::Container, WindowKind::Paperdoll, WindowKind::Status, WindowKind::Radar, WindowKind::MenuBar})
        Register(kind);
    RegisterOpeners();

    CGump* bag = OpenGumpByArt(kBag, 61, {.container = true});
    CGump* paperdoll = OpenGumpByArt(kMobile, kPaperdollGumpArt);
    CGump* status = OpenGumpByArt(kMobile, kStatusGumpArt);
    EXPECT_EQ(bag->Position(), (Point{32, 32}));
    // Asking again for the same object and art returns the window that is open instead of a second
    // one.
    EXPECT_EQ(OpenGumpByArt(kBag, 61, {.container = true}), bag);
    EXPECT_EQ(OpenGumpByArt(kMobile, kStatusGumpArt), status);
    EXPECT_EQ(FindGumpForObject(kMobile, {.paperdoll = true}), paperdoll);
    // The mobile has a paperdoll and a status window, but both need to be asked for by kind.
    EXPECT_EQ(FindGumpForObject(kMobile), nullptr);
    EXPECT_EQ(FindGumpShowingItem(kApple), bag);

    OpenGumpByArt(0, kSmallRadarGumpArt)->MoveTo({70, 80});
    // Asking for the small radar while it is open switches to the large art and keeps the place it
    // was moved to.
    const CGump* radar = OpenGumpByArt(0, kSmallRadarGumpArt);
    EXPECT_EQ(radar->Art(), kLargeRadarGumpArt);
    EXPECT_EQ(radar->Position(), (Point{70, 80}));

    // No call here opens the menu bar: running frames does, and brings it back to the front after
    // another window has opened.
    RunFrames();
    Open(Other);
    RunFrames();
    EXPECT_EQ(gumps.manager.Windows().back()->kind, WindowKind::MenuBar);
    WindowSettings::Get().disableMenubar = true;
    RunFrames();
    EXPECT_EQ(FindGumpOfKind(WindowKind::MenuBar), nullptr);
}

TEST_F(Windows, BarksLetPressesThroughUnlessTheyHangOverAMobile)
{
    EnterTown();
    Box& behind = Open(GumpKind::Other);
    Box& bark = Open(WindowKind::Bark, kBag);
    bark.overheadText = true;
    // Over an item the text lets the point through to the window behind; over a mobile it takes
    // it, except for a right press, which still goes to the window behind.
    EXPECT_EQ(GumpAtPoint({5, 5}, nullptr, BarkHits::Clickable), &behind);
    bark.owner = kMobile;
    EXPECT_EQ(GumpAtPoint({5, 5}, nullptr, BarkHits::Clickable), &bark);
    EXPECT_EQ(RouteRightDown({5, 5}), &behind);
}

TEST_F(Windows, NameBarsShowWhileCtrlAndShiftAreHeld)
{
    EnterTown();
    gumps.registry.nameBar = WindowKind::NameBar;
    gumps.registry.factories[WindowKind::NameBar] = [](auto&) { return std::make_unique<Box>(Point{}, Size{40, 10}); };
    // Puts the player out of view and all other objects in one 20 by 20 square.
    gumps.nameBars.objectRect = [](Serial object) { return Rect::At({object == kPlayer ? -500 : 100, 100}, {20, 20}); };
    input.modifiers = {.ctrl = true, .shift = true};
    RunFrames();
    ASSERT_NE(GetNameBar(kBag), nullptr);
    // A bar of 40 by 10 is centred above the square: x is 100 + 10 - 20 = 90 and y is 100 - 10 =
    // 90, before the game window's offset.
    EXPECT_EQ(GetNameBar(kBag)->Position(), (Point{90, 90}) + GameWindowPlacement::Get().gameWindowOffset);
    EXPECT_EQ(gumps.manager.Windows().size(), 2U) << "not the apple in the bag, nor the player out of view";
    input.modifiers = {};
    RunFrames();
    EXPECT_TRUE(gumps.manager.Windows().empty());
}

TEST_F(Windows, ASingleClickAsksForTheNameUnlessItShowsTheProperties)
{
    EnterTown();
    SetItemPropsMode(ItemPropsDisplay::SingleClick);
    // Drops what entering the town has sent, so that the comparisons see only the clicks.
    TakeSentPackets();
    SingleClickObject(kMobile);
    SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    SingleClickObject(kMobile);
    // Two clicks but one packet: the first came before the server's feature flag and asked for the
    // name, the second showed the property list instead.
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("09 00000002")});
    EXPECT_EQ(ItemProps::Get().shown, kMobile);

    // Where the list shows on hovering, the click still asks for the name.
    SetItemPropsMode(ItemPropsDisplay::FollowMouse);
    SingleClickObject(kMobile);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("09 00000002")});
}

TEST(GumpTables, KnowContainersAndRememberedPlaces)
{
    EXPECT_EQ(GetContainerGumpArt(3645), 68);
    EXPECT_EQ(GetContainerGumpArt(1), 9);
    EXPECT_EQ(GetContainerItemArea(2350), (Rect{0, 0, 282, 210}));
    EXPECT_EQ(GetContainerSound(63, true), 79);
    EXPECT_EQ(GetContainerSound(63, false), 88);
    EXPECT_EQ(GetContainerSound(64, true), 0);

    ServerGumpPositions positions;
    SetServerGumpMaster(500, 400);
    RememberServerGumpPosition(500, {120, 80});
    // The place was stored under 500, whose master is 400, so it is found under 400; 401 has no
    // entry.
    EXPECT_EQ(GetServerGumpPosition(400), (Point{120, 80}));
    EXPECT_FALSE(GetServerGumpPosition(401));
}

} // namespace
