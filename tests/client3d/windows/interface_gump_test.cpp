/*
 * Drives layout-built windows with simulated mouse input and checks the results: position, size,
 * sounds, opacity and docking. The fixture stores small named definitions, Open builds one of them
 * and runs a frame, and the tests then drag, click or wait and read the gump back. Definitions
 * refer to one another by name, so "plain" minimizes into "mini" and alternates with "wide". The
 * recording host must outlive the windows, because they still play sounds through it as they
 * close.
 */
#include <gtest/gtest.h>

#include "client3d/ui/small_widgets.h"
#include "client3d/windows/interface_gump.h"
#include "support3d/interface_fixture.h"
#include "world/properties/item_props.h"

namespace {

/// Remembers the sounds it was asked to play, and sets the fade scale.
class SoundHost : public InterfaceHost {
public:
    void PlaySound(int sound) override { sounds.push_back(sound); }
    // With a scale of 100 a fade takes the time its layout states; any other setting falls back to
    // the caller's own default.
    int Setting(std::string_view name, int fallback) const override
    {
        return name == "InterfaceFadeScale" ? 100 : fallback;
    }
    std::vector<int> sounds;
};

Point CentreOf(const CElement* element)
{
    return element->ScreenPosition() + Point{element->width / 2, element->height / 2};
}

} // namespace

// The host is a member here while the interface state belongs to the base, so the state outlives
// the host and must not be left pointing at it.
struct InterfaceGumps : InterfaceFixture, testing::Test {
    InterfaceGumps()
    {
        state.host = &host;
        const std::u16string_view frame = u"sizablebackground 0 0 R B 3600 3601 3602 3603 3604 3605 3606 3607 3608 1";
        // In these layouts R and B stand for the window's own right and bottom edges. At 200 by
        // 120 the grip at R-20 B-20 therefore sits at 180, 100, and it moves when the window is
        // laid out at another size.
        state.definitions.Store(u"plain", {u"rect 100 100 200 120", CUnicodeString(frame), u"opensound 7",
                                           u"closesound 8", u"setmini mini", u"altlayout wide",
                                           u"button 10074 8 8 1153 1155 1154 0 0", u"vertresizemin 80",
                                           u"horzresizemin 100", u"buttondrag 10067 R-20 B-20 254 254 254 0 0"});
        state.definitions.Store(u"wide", {u"rect 0 0 300 120", CUnicodeString(frame)});
        state.definitions.Store(u"switching", {u"rect 100 100 200 120", CUnicodeString(frame), u"altlayout wide",
                                               u"button 10078 8 8 1153 1155 1154 0 0"});
        state.definitions.Store(u"mini", {u"rect 0 0 60 30", CUnicodeString(frame)});
        state.definitions.Store(u"locked", {u"rect 10 10 100 100", CUnicodeString(frame), u"locked", u"noclose"});
        state.definitions.Store(u"fading", {u"rect 10 10 100 100", CUnicodeString(frame), u"fadeininterface 400 50"});
    }
    ~InterfaceGumps() override
    {
        // The windows play their close sounds on the host of this test, so they go while it exists.
        ShutdownInterfaceManager();
        // Members are destroyed before the base class, so the base's teardown must find no pointer
        // to the host.
        state.host = nullptr;
    }

    // The cast is unchecked, so the name must be one stored in the constructor that builds a
    // CInterfaceGump.
    CInterfaceGump* Open(std::u16string_view name)
    {
        auto* gump = static_cast<CInterfaceGump*>(CreateInterfaceGump(name, 0, 0));
        Frame();
        return gump;
    }

    SoundHost host;
};

TEST_F(InterfaceGumps, AGumpIsDraggedAndClosedByTheMouseUnlessItIsLockedOrKeptOpen)
{
    CInterfaceGump* gump = Open(u"plain");
    EXPECT_EQ(host.sounds, (std::vector<int>{7})) << "the open sound, once";
    Frame();
    EXPECT_EQ(host.sounds.size(), 1U);
    // The press lands inside the window but off its two buttons. The pointer moves by 30 and 10,
    // which takes the corner from 100, 100 to 130, 110.
    Drag({150, 190}, {180, 200});
    EXPECT_EQ(gump->x, 130);
    EXPECT_EQ(gump->y, 110);
    // The raw pointer is useless once the window is freed; the weak handle turns empty instead and
    // can still be tested.
    WeakHandle<CElement> handle = gump;
    // The hover is planted by hand, so the checks after the close show that closing the window
    // cleared it.
    ItemProps::Get().serial = 0x40000001;
    ItemProps::Get().hoverStart = 1;
    Click(CentreOf(gump), MouseButton::Right);
    EXPECT_FALSE(handle);
    EXPECT_EQ(ItemProps::Get().serial, 0U) << "the hover of an item in it ends with it";
    EXPECT_FALSE(ItemProps::Get().hoverStart);
    EXPECT_EQ(host.sounds, (std::vector<int>{7, 8}));

    CInterfaceGump* locked = Open(u"locked");
    Drag({50, 90}, {80, 100});
    EXPECT_EQ(locked->x, 10);
    Click({50, 50}, MouseButton::Right);
    EXPECT_FALSE(locked->IsClosed());
}

TEST_F(InterfaceGumps, AGumpMinimizesIntoItsStandInAndADoubleClickBringsItBack)
{
    CInterfaceGump* gump = Open(u"plain");
    Click(CentreOf(gump->FindChildById(10074)));
    ASSERT_TRUE(gump->minimized);
    CElement* mini = state.topFront;
    ASSERT_TRUE(mini->Is<CMinimizedGump>());
    EXPECT_EQ(mini->width, 60);
    EXPECT_FALSE(display.WasShown(gump));
    // Raw button events with no Wait between them keep both clicks within the double-click time.
    input.ButtonDown(MouseButton::Left, CentreOf(mini));
    input.ButtonUp(MouseButton::Left, CentreOf(mini));
    input.ButtonDown(MouseButton::Left, CentreOf(mini));
    input.ButtonUp(MouseButton::Left, CentreOf(mini));
    Frame();
    EXPECT_FALSE(gump->minimized);
    EXPECT_TRUE(display.WasShown(gump));
    for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
        EXPECT_FALSE(e->Is<CMinimizedGump>());

    // Closing a minimized gump takes its stand-in along.
    gump->Minimize();
    WeakHandle<CElement> standIn = state.topFront;
    CloseElement(gump);
    Frame();
    EXPECT_FALSE(standIn);
}

TEST_F(InterfaceGumps, TheGripResizesByRebuildingAtTheNewSizeNoSmallerThanTheMinimum)
{
    CInterfaceGump* gump = Open(u"plain");
    const CElement* grip = gump->FindChildById(10067);
    ASSERT_NE(grip, nullptr);
    // The window starts at 100, 100, so dropping the grip at 360, 250 asks for 260 by 150.
    Drag(CentreOf(grip), {100 + 260, 100 + 150});
    EXPECT_EQ(gump->width, 260);
    EXPECT_EQ(gump->height, 150);
    // Resizing rebuilds the children, so the grip is looked up again rather than read through the
    // old pointer. R-20 at the new width gives 260 - 20 = 240.
    EXPECT_EQ(gump->FindChildById(10067)->x, 240) << "laid out again at the new size";
    // The drop at 110, 110 would leave a window of 10 by 10; the two minimum lines of the layout
    // hold it at 100 by 80.
    Drag(CentreOf(gump->FindChildById(10067)), {110, 110});
    EXPECT_EQ(gump->width, 100);
    EXPECT_EQ(gump->height, 80);

    gump->NextAltLayout();
    EXPECT_EQ(gump->width, 300) << "the next layout of its list";
    // The second step wraps round: "plain" lists a single alternative, so after "wide" comes
    // "plain" again.
    gump->NextAltLayout();
    EXPECT_EQ(gump->definitionName, u"plain");
}

TEST_F(InterfaceGumps, TheLayoutButtonRebuildsTheWindowInItsOwnWay)
{
    // A window that reloads its layout in its own way does so for the button too.
    struct Reloading : CInterfaceGump {
        // Notes the layout asked for and then does the normal rebuild, so the test sees both that
        // the override was reached and that the window really changed.
        void ReloadLayout(std::u16string_view layout) override
        {
            reloaded.emplace_back(layout);
            CInterfaceGump::ReloadLayout(layout);
        }
        std::vector<CUnicodeString> reloaded;
    };
    // The window is opened as its own type and then filled from the definition, since
    // CreateInterfaceGump takes a layout name and no type.
    auto* gump = OpenOnDesktop<Reloading>();
    ASSERT_TRUE(BuildFromInterfaceDef(gump, u"switching", 0, 0));
    Frame();
    Click(CentreOf(gump->FindChildById(10078)));
    Frame();
    EXPECT_EQ(gump->reloaded, std::vector<CUnicodeString>{u"wide"});
    EXPECT_EQ(gump->width, 300);
}

TEST_F(InterfaceGumps, AFadingGumpRisesToItsOpacityOverItsTime)
{
    CInterfaceGump* gump = Open(u"fading");
    // Reads the opacity the gump was last shown with. An undrawn gump gives -1, which lies far
    // from the values expected in the later checks.
    const auto opacity = [&] {
        for (const auto& shown : display.frame)
            if (shown.owner == gump)
                return shown.opacity;
        return -1.0F;
    };
    Frame();
    EXPECT_LT(opacity(), 0.1F);
    Wait(200);
    Frame();
    // Half of the 400 ms has passed, so the gump stands at half of its 50 percent. The tolerance
    // leaves room for time spent outside the wait.
    EXPECT_NEAR(opacity(), 0.25F, 0.03F);
    Wait(400);
    Frame();
    // At 600 ms the fade is over, and the opacity stays at its target instead of rising further.
    EXPECT_NEAR(opacity(), 0.5F, 0.01F);
}

TEST_F(InterfaceGumps, DockersSnapOnOppositeSidesAttachAtTheDropAndMoveTogetherWithShift)
{
    const std::u16string_view frame = u"sizablebackground 0 0 R B 3600 3601 3602 3603 3604 3605 3606 3607 3608 1";
    // A docker on the right edge (side 1) and one on the left edge (side 3).
    state.definitions.Store(u"left",
                            {u"rect 10 10 100 60", CUnicodeString(frame), u"docker R-10 20 10 10 20 1 254 254"});
    state.definitions.Store(u"right", {u"rect 300 10 100 60", CUnicodeString(frame), u"docker 0 20 0 10 20 3 254 254"});
    state.definitions.Store(u"same",
                            {u"rect 300 200 100 60", CUnicodeString(frame), u"docker R-10 20 10 10 20 1 254 254"});
    CInterfaceGump* left = Open(u"left");
    CInterfaceGump* right = Open(u"right");
    CInterfaceGump* same = Open(u"same");
    // Looks the docker up by id on each call; the cast is unchecked and a gump without one gives
    // null.
    const auto dockerOf = [](CElement* gump) { return static_cast<CDocker*>(gump->FindChildById(ElementId::kJoiner)); };
    ASSERT_NE(dockerOf(left), nullptr);

    // Dragged to within 20 pixels of the other's docking point, the window jumps to it and attaches at the drop.
    Drag({320, 50}, {320 - 300 + 110 + 12, 55});
    // The pointer holds the window 20 pixels from its left edge, so the drop would put it at 122,
    // 15. That is 12 and 5 pixels away from the docked place at 110, 10, near enough to snap.
    EXPECT_EQ(right->x, left->x + left->width) << "the docking points meet";
    EXPECT_EQ(right->y, left->y);
    EXPECT_EQ(dockerOf(right)->partner.Get(), dockerOf(left));
    EXPECT_EQ(dockerOf(left)->partner.Get(), dockerOf(right));

    // With Shift the attached window follows; without it, the drag detaches them.
    input.SetModifiers(false, true, false);
    // Both windows move by 30, 30: the left one goes to 40, 40 and the right one, still touching
    // it, to 140, 40.
    Drag({30, 50}, {60, 80});
    input.SetModifiers(false, false, false);
    EXPECT_EQ(left->x, 40);
    EXPECT_EQ(right->x, left->x + left->width);
    EXPECT_EQ(right->y, left->y);
    // This drag takes the left window 220 pixels down, while the other keeps the height of 40 that
    // it got from the drag before.
    Drag({60, 80}, {60, 300});
    EXPECT_EQ(dockerOf(left)->partner.Get(), nullptr);
    EXPECT_EQ(right->y, 40) << "left behind";

    // Two dockers on the same side never snap.
    const Point before{same->x, same->y};
    Drag({320, 230}, {right->x + 105, right->y + 45});
    EXPECT_EQ(dockerOf(same)->partner.Get(), nullptr);
    // Shows that the drag did take hold of the window; had it missed, an empty partner would prove
    // nothing.
    EXPECT_NE(same->x, before.x);
}
