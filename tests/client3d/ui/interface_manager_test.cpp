/*
 * Sends mouse, wheel and key input into the interface and checks which element hears of it, in
 * which order and in which coordinates. The usual element is an opaque rectangle on the desktop
 * whose handlers write a line each to a log, which the test reads and empties. What depends on
 * time, such as a delayed click or a repeating hold, is tested by moving the clock with Wait and
 * then running a Frame. Further tests work on the state behind the input: the modal gump, the
 * focus, the update list, the lookups, the screen size and the remembered clicks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "client3d/windows/interface_gump.h"
#include "settings/display_settings.h"
#include "support3d/interface_fixture.h"

namespace {

/// An opaque rectangle that writes down what reaches it.
class Probe : public CElement {
public:
    Probe(std::string probeName, Rect area, std::set<ElementEvent> accepted = {})
        : label(std::move(probeName)), accepts(std::move(accepted))
    {
        x = area.left;
        y = area.top;
        width = area.Width();
        height = area.Height();
        // The size has to be set before this, as the buffer is made for it and the fill below
        // covers it.
        CreateBuffer();
        // The pixels must not be 0, since a pixel of 0 lets the point through to what lies behind.
        Pixels().Fill({0, 0, width, height}, 0x801F);
    }

    void OnLeftDown(int px, int py) override { Log("down", px, py); }
    void OnLeftUp(int px, int py) override { Log("up", px, py); }
    void OnLeftClick(int px, int py) override { Log("click", px, py); }
    void OnLeftDoubleClick(int px, int py) override { Log("double", px, py); }
    void OnLeftDrag(int gx, int gy, int dx, int dy) override
    {
        Log("drag", gx, gy);
        // The log takes only the grab point, so the steps are summed here for a test that wants
        // the whole distance.
        dragged += Point{dx, dy};
    }
    void OnLeftDragEnd() override { log.push_back("dragend"); }
    void OnLeftHold(int px, int py) override { Log("hold", px, py); }
    void OnMiddleClick(int px, int py) override { Log("middle click", px, py); }
    void OnMiddleDoubleClick(int px, int py) override { Log("middle double", px, py); }
    void OnRightUp(int px, int py) override { Log("right up", px, py); }
    bool OnRightClick(int px, int py) override
    {
        Log("right click", px, py);
        return true;
    }
    void OnRightDoubleClick(int px, int py) override { Log("right double", px, py); }
    void OnMouseEnter() override
    {
        if (logHover)
            log.push_back("enter");
    }
    void OnMouseLeave() override
    {
        if (logHover)
            log.push_back("leave");
    }
    void OnWheel(int delta) override { log.push_back("wheel " + std::to_string(delta)); }
    bool OnKey(int code) override
    {
        log.push_back("key " + std::to_string(code));
        return true;
    }
    void OnFocusGained() override { log.push_back("focus"); }
    void OnFocusLost() override { log.push_back("blur"); }
    // Tells the input which events this element wants. That changes the timing of others: one that
    // takes double clicks gets its single click late. The handlers above write to the log whether
    // or not their event is listed.
    bool AcceptsEvent(ElementEvent event) const override { return accepts.count(event) != 0; }

    void Log(const char* what, int px, int py)
    {
        log.push_back(std::string(what) + " " + std::to_string(px) + "," + std::to_string(py));
    }
    // Empties the log as it hands it out, so each expectation covers only what came since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::string label;
    std::set<ElementEvent> accepts;
    std::vector<std::string> log;
    Point dragged;
    // Off unless a test asks for it, so that enter and leave do not mix into the logs of presses
    // and clicks.
    bool logHover = false;
};

using Log = std::vector<std::string>;

/// Overhead text, or an item's properties shown the same way.
class BarkProbe : public Probe {
public:
    BarkProbe(std::string probeName, Rect area, std::set<ElementEvent> accepted = {})
        : Probe(std::move(probeName), area, std::move(accepted))
    {
        overheadText = true;
        // With this on, a press also passes the child parts of the text, and not just the text
        // itself.
        overheadWindowPassesHits = true;
    }
};

class ItemPropertiesProbe : public BarkProbe {
public:
    ItemPropertiesProbe(std::string probeName, Rect area, std::set<ElementEvent> accepted = {})
        : BarkProbe(std::move(probeName), area, std::move(accepted))
    {
        // Undoes what the BarkProbe constructor has just set, so that the parts take presses
        // again.
        overheadWindowPassesHits = false;
    }
};

/// Writes down the right button's presses too.
class RightPressProbe : public Probe {
public:
    using Probe::Probe;
    // Probe leaves this press out of its log, which is why the right button's logs in most tests
    // begin with the release.
    void OnRightDown(int px, int py) override { Log("right down", px, py); }
};

class IconProbe : public RightPressProbe {
public:
    IconProbe(std::string probeName, Rect area, std::set<ElementEvent> accepted = {})
        : RightPressProbe(std::move(probeName), area, std::move(accepted))
    {
        // Matters only while this element is the one being dragged; at rest it takes presses as
        // others do.
        dragSeesThrough = true;
    }
};

} // namespace

struct InterfaceManager : InterfaceFixture, testing::Test {
    // Each new probe lies in front of the earlier ones, so the order of the calls is the stacking
    // order. The tree owns the probe and the pointer is only for looking at it.
    Probe* Add(std::string probeName, Rect area, std::set<ElementEvent> accepted = {})
    {
        auto* probe =
            CElement::Adopt(nullptr, std::make_unique<Probe>(std::move(probeName), area, std::move(accepted)));
        return probe;
    }
};

TEST_F(InterfaceManager, TheFrontElementIsHitAndItsTransparentPixelsLetThePointThrough)
{
    Probe* back = Add("back", {0, 0, 100, 100});
    Probe* front = Add("front", {50, 50, 150, 150});
    EXPECT_EQ(HitTestInterface(60, 60, nullptr, false, false), front);
    EXPECT_EQ(HitTestInterface(10, 10, nullptr, false, false), back);
    // The third argument names an element to pass over, here the front one, so the point falls
    // through to the one behind.
    EXPECT_EQ(HitTestInterface(60, 60, front, false, false), back);
    // The fill is in the probe's own coordinates. The screen point 60,60 is 10,10 inside front,
    // which starts at 50,50, and so lies in the cleared corner.
    front->Pixels().Fill({0, 0, 20, 20}, 0);
    EXPECT_EQ(HitTestInterface(60, 60, nullptr, false, false), back);
    EXPECT_EQ(HitTestInterface(200, 200, nullptr, false, false), nullptr);

    // A child is found in local coordinates, and a disabled one is passed over.
    auto* child = CElement::Adopt(back, std::make_unique<Probe>("child", Rect{10, 10, 30, 30}));
    EXPECT_EQ(HitTestInterface(15, 15, nullptr, false, false), child);
    child->SetDisabledState(1);
    EXPECT_EQ(HitTestInterface(15, 15, nullptr, false, false), back);
}

TEST_F(InterfaceManager, PressesAndHoverPassUnderOverheadTextWhichTheHoverRaisesWhileReleasesReachIt)
{
    Probe* window = Add("window", {0, 0, 100, 100});
    auto* bark = CElement::Adopt(nullptr, std::make_unique<BarkProbe>("bark", Rect{20, 20, 60, 40}));
    CElement::Adopt(bark, std::make_unique<Probe>("part", Rect{0, 0, 10, 10}));
    // Placed in front of the bark, so that the raising of the bark below has an effect to see.
    Add("elsewhere", {200, 200, 220, 220});
    // The fourth argument asks as a press or a hover does, passing under overhead text; with false
    // the bark is found, as for a release. The second point, 25,25, lies on the bark's child part.
    EXPECT_EQ(HitTestInterface(30, 30, nullptr, true, false), window);
    EXPECT_EQ(HitTestInterface(25, 25, nullptr, true, false), window);
    EXPECT_EQ(HitTestInterface(30, 30, nullptr, false, false), bark);
    auto* properties =
        CElement::Adopt(nullptr, std::make_unique<ItemPropertiesProbe>("properties", Rect{20, 20, 60, 40}));
    auto* line = CElement::Adopt(properties, std::make_unique<Probe>("line", Rect{0, 0, 10, 10}));
    EXPECT_EQ(HitTestInterface(25, 25, nullptr, true, false), line) << "the parts of an item's properties take presses";
    CloseElement(properties);

    MoveTo({30, 30});
    EXPECT_EQ(state.topFront, bark) << "the mouse over a bark raises it";
    EXPECT_EQ(input.HoveredElement(), window) << "and hovers what lies under it";
    input.ButtonDown(MouseButton::Left, {30, 30});
    input.ButtonUp(MouseButton::Left, {30, 30});
    // Long enough for a delayed click to arrive, so that its absence from both logs means there
    // was none.
    Wait(InterfaceInput::kDoubleClickTime + 1);
    Frame();
    EXPECT_EQ(window->Take(), (Log{"down 30,30"}));
    EXPECT_EQ(bark->Take(), (Log{"up 10,10"})) << "pressed on one, released on another: no click";
}

TEST_F(InterfaceManager, HoverEntersLeavesAndMovesOnOneElementAtATime)
{
    Probe* a = Add("a", {0, 0, 50, 50});
    Probe* b = Add("b", {100, 0, 150, 50});
    a->logHover = b->logHover = true;
    MoveTo({10, 10});
    EXPECT_EQ(a->Take(), (Log{"enter"}));
    EXPECT_EQ(input.HoveredElement(), a);
    MoveTo({110, 10});
    EXPECT_EQ(a->Take(), (Log{"leave"}));
    EXPECT_EQ(b->Take(), (Log{"enter"}));
    MoveTo({300, 300});
    EXPECT_EQ(b->Take(), (Log{"leave"}));
    EXPECT_EQ(input.HoveredElement(), nullptr);
}

TEST_F(InterfaceManager, AClickIsAtOnceUnlessTheElementTakesDoubleClicksThenItWaitsOutTheDoubleClickTime)
{
    Probe* plain = Add("plain", {0, 0, 50, 50});
    Probe* doubles = Add("doubles", {100, 0, 150, 50}, {ElementEvent::kLeftDoubleClick});

    input.ButtonDown(MouseButton::Left, {10, 20});
    input.ButtonUp(MouseButton::Left, {10, 20});
    EXPECT_EQ(plain->Take(), (Log{"down 10,20", "up 10,20", "click 10,20"}));

    input.ButtonDown(MouseButton::Left, {110, 5});
    input.ButtonUp(MouseButton::Left, {110, 5});
    // Exactly the double-click time is still too early. The click comes only once more than that
    // has passed, as the next Wait of 1 shows.
    Wait(InterfaceInput::kDoubleClickTime);
    Frame();
    EXPECT_EQ(doubles->Take(), (Log{"down 10,5", "up 10,5"})) << "not older than the double-click time yet";
    Wait(1);
    Frame();
    EXPECT_EQ(doubles->Take(), (Log{"click 10,5"}));

    input.ButtonDown(MouseButton::Left, {110, 5});
    input.ButtonUp(MouseButton::Left, {110, 5});
    Wait(200);
    // The second press comes in time and 2,1 away from the first. The double click is reported at
    // this later point, 112-100 = 12 and 6, which shows that the two need not hit the same pixel.
    input.ButtonDown(MouseButton::Left, {112, 6});
    input.ButtonUp(MouseButton::Left, {112, 6});
    // Waits well past the limit to show that no single click trails after the double one.
    Wait(1000);
    Frame();
    EXPECT_EQ(doubles->Take(), (Log{"down 10,5", "up 10,5", "down 12,6", "up 12,6", "double 12,6"}));

    // A release over another element than the press is no click.
    input.ButtonDown(MouseButton::Left, {10, 10});
    // The release is found under the mouse, at 120-100 = 20 inside the second probe, and not on
    // the one that was pressed.
    input.ButtonUp(MouseButton::Left, {120, 10});
    EXPECT_EQ(plain->Take(), (Log{"down 10,10"}));
    EXPECT_EQ(doubles->Take(), (Log{"up 20,10"}));
}

TEST_F(InterfaceManager, EachButtonWaitsForItsOwnDoubleClickAndTheMiddleOneGoesToTheFirstElement)
{
    const std::set<ElementEvent> doubles{ElementEvent::kLeftDoubleClick, ElementEvent::kMiddleDoubleClick,
                                         ElementEvent::kRightDoubleClick};
    Probe* a = Add("a", {0, 0, 50, 50}, doubles);
    Probe* b = Add("b", {100, 0, 150, 50}, doubles);
    const auto click = [&](MouseButton button, Point at) {
        input.ButtonDown(button, at);
        input.ButtonUp(button, at);
    };

    // A pending left click is not made a double by the right button.
    click(MouseButton::Left, {10, 10});
    // Falls inside the double-click time of the left click. Both clicks stay pending side by side,
    // and the frame delivers them as two single clicks.
    click(MouseButton::Right, {20, 20});
    Wait(InterfaceInput::kDoubleClickTime + 1);
    Frame();
    EXPECT_EQ(a->Take(), (Log{"down 10,10", "up 10,10", "right up 20,20", "click 10,10", "right click 20,20"}));

    // Both pairs begin on a and end on b. The middle double click goes to a with the first point,
    // 10,10, and b hears nothing of it. The right one goes to b with the second point, 105-100 =
    // 5.
    click(MouseButton::Middle, {10, 10});
    click(MouseButton::Middle, {110, 10});
    click(MouseButton::Right, {5, 5});
    click(MouseButton::Right, {105, 5});
    EXPECT_EQ(a->Take(), (Log{"middle double 10,10", "right up 5,5"}));
    EXPECT_EQ(b->Take(), (Log{"right up 5,5", "right double 5,5"}));

    // The right button's release goes to the element that took its press.
    input.ButtonDown(MouseButton::Right, {10, 10});
    input.ButtonUp(MouseButton::Right, {110, 10});
    // The point is given in the coordinates of a, which start at 0, so 110 lies beyond its width
    // of 50.
    EXPECT_EQ(a->Take(), (Log{"right up 110,10"}));
    EXPECT_EQ(b->Take(), (Log{}));

    // Presses and releases where no element is reach nothing.
    for (const MouseButton button : {MouseButton::Left, MouseButton::Middle, MouseButton::Right}) {
        input.ButtonDown(button, {300, 300});
        input.ButtonUp(button, {10, 10});
        input.ButtonDown(button, {10, 10});
        input.ButtonUp(button, {300, 300});
    }
    Wait(InterfaceInput::kDoubleClickTime + 1);
    Frame();
    // The search for "click" catches the entries of all three buttons, as each has the word in it.
    // Presses and releases may be there and are not judged.
    for (const std::string& entry : a->Take())
        EXPECT_EQ(entry.find("click"), std::string::npos) << entry;
}

TEST_F(InterfaceManager, ADragStartsPastThreePixelsCarriesItsGrabPointAndEndsWithoutAClick)
{
    Probe* handle = Add("handle", {0, 0, 100, 100}, {ElementEvent::kLeftDrag});
    input.ButtonDown(MouseButton::Left, {10, 10});
    // Three pixels in each direction is not yet a drag. The move to 14,10 below is four in one
    // direction, and that is enough.
    input.MouseMove({13, 13});
    Frame();
    EXPECT_EQ(state.draggedElement, nullptr);
    input.MouseMove({14, 10});
    Frame();
    EXPECT_EQ(state.draggedElement, handle);
    input.MouseMove({30, 25});
    Frame();
    input.ButtonUp(MouseButton::Left, {30, 25});
    Frame();
    // Both drag entries carry the point where the handle was grabbed, not where the mouse is. The
    // release is heard before the end of the drag, and no click follows.
    EXPECT_EQ(handle->Take(), (Log{"down 10,10", "drag 10,10", "drag 10,10", "up 30,25", "dragend"}));
    // The steps add up to the way from the press at 10,10 to 30,25, so the pixels moved before the
    // drag began are not lost.
    EXPECT_EQ(handle->dragged, (Point{20, 15}));
    EXPECT_EQ(state.draggedElement, nullptr);
}

TEST_F(InterfaceManager, AHeldButtonRepeatsOnlyAfterTheDoubleClickTimeAndOnlyOverThePressedElement)
{
    Probe* holdable = Add("holdable", {0, 0, 50, 50}, {ElementEvent::kLeftHold});
    input.ButtonDown(MouseButton::Left, {5, 5});
    // Still within the double-click time, so nothing repeats yet; with the 200 below, 600 in all
    // have passed.
    Wait(400);
    Frame();
    EXPECT_EQ(holdable->Take(), (Log{"down 5,5"}));
    Wait(200);
    Frame();
    // No time passes between the two frames and both give a hold, so it repeats with each frame
    // and not by the clock.
    Frame();
    EXPECT_EQ(holdable->Take(), (Log{"hold 5,5", "hold 5,5"}));
    input.MouseMove({200, 200});
    Frame();
    EXPECT_TRUE(holdable->Take().empty());
    input.ButtonUp(MouseButton::Left, {200, 200});
}

TEST_F(InterfaceManager, AModalGumpTakesTheMouseAloneAndMakingItModalAgainKeepsIt)
{
    Probe* behind = Add("behind", {0, 0, 300, 300});
    auto boxMade = std::make_unique<CInterfaceGump>();
    // Taken before the move below empties boxMade, because the test goes on using the gump.
    auto* box = boxMade.get();
    box->x = 100;
    box->y = 100;
    box->width = box->height = 50;
    box->CreateBuffer();
    box->Pixels().Fill({0, 0, 50, 50}, 0x8001);
    CElement::Adopt(nullptr, std::move(boxMade));
    box->MakeModal();
    // The probe behind covers this point, yet nothing is found there: outside the modal gump the
    // mouse reaches no element.
    EXPECT_EQ(HitTestInterface(10, 10, nullptr, false, false), nullptr);
    EXPECT_EQ(HitTestInterface(110, 110, nullptr, false, false), box);
    box->MakeModal();
    // Had the second MakeModal closed the box, as it would close another modal gump, the frame
    // would have let it go.
    Frame();
    ASSERT_EQ(state.modalGump, box);
    EXPECT_FALSE(box->IsClosed());

    // A second modal gump closes the first.
    auto* next = CElement::Adopt(nullptr, std::make_unique<CInterfaceGump>());
    // A handle and not the raw pointer, since the box is closed below and may be freed by the
    // frame.
    WeakHandle<CElement> first = box;
    next->MakeModal();
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(state.modalGump, next);
    CloseElement(next);
    Frame();
    EXPECT_EQ(state.modalGump, nullptr);
    EXPECT_EQ(HitTestInterface(10, 10, nullptr, false, false), behind);
}

TEST_F(InterfaceManager, KeysGoToTheFocusWhichFallsBackToTheDefaultWhenItsElementCloses)
{
    Probe* line = Add("line", {0, 0, 10, 10});
    Probe* field = Add("field", {20, 0, 30, 10});
    state.defaultKeyboardFocus = line;
    SetKeyboardFocus(field);
    // Giving the focus to the element that has it does nothing: the log shows one focus entry for
    // the two calls.
    SetKeyboardFocus(field);
    EXPECT_EQ(field->Take(), (Log{"focus"}));
    Key('a');
    EXPECT_EQ(field->Take(), (Log{"key 97"}));
    ReleaseKeyboardFocus(field);
    EXPECT_EQ(field->Take(), (Log{"blur"}));
    EXPECT_EQ(line->Take(), (Log{"focus"}));
    SetKeyboardFocus(field);
    CloseElement(field);
    // The focus moves on as the element closes, before any frame has run, so a key never goes to a
    // closed element.
    EXPECT_EQ(state.keyboardFocus, line);
    Frame();
    Key('b');
    // The blur comes from the second SetKeyboardFocus on field. When the focus falls back through
    // the close, line gets the keys without a new focus entry.
    EXPECT_EQ(line->Take(), (Log{"blur", "key 98"}));
}

TEST_F(InterfaceManager, TheWheelGoesToTheTakerInsideTheFrontElementUnderThePoint)
{
    Probe* gump = Add("gump", {0, 0, 200, 200});
    auto* list = CElement::Adopt(
        gump, std::make_unique<Probe>("list", Rect{100, 0, 200, 100}, std::set<ElementEvent>{ElementEvent::kWheel}));
    // The point lies on gump but not on list, which begins at x 100. The wheel still goes to list,
    // as it is the part of the front element that accepts it.
    input.Wheel(-240, {20, 20});
    EXPECT_EQ(list->Take(), (Log{"wheel -240"}));
    input.Wheel(120, {400, 400});
    EXPECT_TRUE(list->Take().empty());
}

TEST_F(InterfaceManager, TheUpdateListTicksInOrderAndAnElementMayCloseAnotherDuringTheWalk)
{
    struct Ticker : CElement {
        std::vector<int>* ticks = nullptr;
        CElement* victim = nullptr;
        void Tick() override
        {
            ticks->push_back(id);
            // Only the first ticker is given a victim. For the others this is a null pointer, and
            // the test relies on that closing nothing.
            CloseElement(victim);
        }
        bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kUpdate; }
    };
    std::vector<int> ticks;
    Ticker* made[3];
    for (int i = 0; i < 3; ++i) {
        auto ticker = std::make_unique<Ticker>();
        ticker->id = i + 1;
        ticker->ticks = &ticks;
        made[i] = CElement::Adopt(nullptr, std::move(ticker));
        made[i]->RegisterReference();
    }
    made[0]->victim = made[1];
    Frame();
    // The first one closes the second before its turn, so the walk has to skip that one and still
    // reach the third.
    EXPECT_EQ(ticks, (std::vector<int>{1, 3}));
    EXPECT_EQ(state.updateList.size(), 2U);
}

TEST_F(InterfaceManager, LookupsByIdAndSerialFollowTheReferenceListAsItAndTheIdsChange)
{
    // Collects the matches by resuming the search after the last one found; null starts it at the
    // head of the list.
    const auto withId = [](int wanted) {
        std::vector<CElement*> found;
        for (CElement* e = FindRegisteredElementById(nullptr, wanted); e != nullptr;
             e = FindRegisteredElementById(e, wanted))
            found.push_back(e);
        return found;
    };
    std::vector<CElement*> made;
    // The ids run 7, 8, 7, 8, 7, 8 and the serials 0x100, 0x101, 0x102 and over again, so made[4]
    // has id 7 and serial 0x101.
    for (int i = 0; i < 6; ++i) {
        auto element = std::make_unique<CElement>();
        element->id = 7 + i % 2;
        made.push_back(CElement::Adopt(nullptr, std::move(element)));
        ElementRefList::Add(made.back(), 0x100 + i % 3);
    }
    EXPECT_EQ(withId(7), (std::vector<CElement*>{made[0], made[2], made[4]}));
    EXPECT_EQ(GetElementSerial(made[4]), 0x101U);

    // An id changed after it registered is found under its new id, and a bound again element moves to the end.
    made[1]->id = 7;
    ElementRefList::Add(made[0], 0x200);
    CloseElement(made[2]);
    EXPECT_EQ(withId(7), (std::vector<CElement*>{made[1], made[4], made[0]}));
    EXPECT_EQ(withId(8), (std::vector<CElement*>{made[3], made[5]}));
    EXPECT_EQ(GetElementSerial(made[0]), 0x200U);
    EXPECT_EQ(GetElementSerial(made[2]), 0U) << "closing leaves the list";
    // The list now runs made[1], made[3], made[4], made[5], made[0]. The search starts after the
    // given element and takes the first that has either serial: made[5] with 0x102 here, then
    // made[0] with 0x200. The order in which the serials are given does not matter.
    EXPECT_EQ(FindBoundElement(made[1], {0x200, 0x102}), made[5]);
    EXPECT_EQ(FindBoundElement(made[5], {0x200, 0x102}), made[0]);
    // made[2] is closed, but no frame has run to free it, so the pointer can still be passed in.
    EXPECT_EQ(FindRegisteredElementById(made[2], 7), nullptr) << "after one that is not listed comes none";
}

namespace {

/// A 3D view of a set size.
class ViewHost : public InterfaceHost {
public:
    Size GameViewSize() const override { return {400, 300}; }
};

class MapView : public CElement {
public:
    MapView() { showsWorld = true; }
};

} // namespace

TEST_F(InterfaceManager, AWindowHoldingThe3DViewGrowsByTheViewsChangeAndASmallerScreenPullsWindowsIn)
{
    ViewHost viewHost;
    // viewHost lives on this function's stack, so the former host is kept and put back at the end;
    // the state would otherwise point at a dead object.
    InterfaceHost* const before = std::exchange(state.host, &viewHost);
    // Larger than the 640 by 480 screen used below, so that the cut to the screen takes effect.
    DisplaySettings::Get().gamePlayWindowSize = "800x600";
    // The window is 20 larger than the 400 by 300 view in each direction, and it has to keep that
    // margin as it grows.
    state.definitions.Store(u"viewwindow", {u"rect 300 200 420 320", u"vertresizemin 100", u"horzresizemin 100"});
    CElement* window = CreateInterfaceGump(u"viewwindow", 0, 0);
    ASSERT_NE(window, nullptr);
    auto mapMade = std::make_unique<MapView>();
    auto* map = mapMade.get();
    map->width = 400;
    map->height = 300;
    CElement::Adopt(window, std::move(mapMade));
    state.gameViewElement = map;

    // The arguments are the new width, its change, the new height and its change. The changes are
    // 0 here, so the growth comes from the setting alone.
    OnScreenResized(640, 0, 480, 0);
    // The setting is cut to the screen: 640 x 480 is 240 x 180 more than the view is now.
    EXPECT_EQ(Size(window->width, window->height), Size(660, 500));
    CloseElement(window);

    // A narrower and lower screen pulls a window at its right edge in by the change, and one that stood past the new
    // edge back to it.
    Probe* atEdge = Add("edge", Rect::At({540, 400}, {100, 80}));
    // Its right edge, 520, is past the new width of 500, so x becomes 500-100 = 400 and not
    // 420-140. Its lower edge, 360, is still within 400, so y stays 300.
    Probe* inside = Add("inside", Rect::At({420, 300}, {100, 60}));
    OnScreenResized(500, -140, 400, -80);
    EXPECT_EQ(Point(atEdge->x, atEdge->y), Point(400, 320));
    EXPECT_EQ(Point(inside->x, inside->y), Point(400, 300));
    state.host = before;
    DisplaySettings::Get().gamePlayWindowSize = "640x480";
}

TEST_F(InterfaceManager, TheRightButtonPressesWhatLiesUnderAnIconBeingDragged)
{
    auto* below = CElement::Adopt(nullptr, std::make_unique<RightPressProbe>("below", Rect{0, 0, 100, 100}));
    auto* icon = CElement::Adopt(nullptr, std::make_unique<IconProbe>("icon", Rect{0, 0, 40, 40}));
    // Set by hand, so that the test needs no press and move to begin the drag.
    Interface().draggedElement = icon;
    input.ButtonDown(MouseButton::Right, {10, 10});
    EXPECT_EQ(below->Take(), (Log{"right down 10,10"}));
    EXPECT_EQ(icon->Take(), Log{});

    // Resting, the icon is pressed like any other element.
    Interface().draggedElement = nullptr;
    input.ButtonUp(MouseButton::Right, {10, 10});
    Frame();
    // Empties both logs of what the first press and release left, so that the next check sees the
    // second press alone.
    below->Take();
    icon->Take();
    input.ButtonDown(MouseButton::Right, {10, 10});
    EXPECT_EQ(icon->Take(), (Log{"right down 10,10"}));
    input.ButtonUp(MouseButton::Right, {10, 10});
    Frame();
}

TEST_F(InterfaceManager, AClickInAWindowIsRememberedForItsNameUntilANewerClickOrTheNameOfALaterOne)
{
    auto* window = CElement::Adopt(nullptr, std::make_unique<Probe>("window", Rect{10, 10, 110, 110}));
    const auto clickInWindow = [window](Serial object, Point at) {
        // Stands for the click itself, which leaves its place here until a request for an object's
        // name takes it.
        Interface().pendingClickAnchor = ClickAnchor{.serial = 0, .element = window, .point = at};
        RecordClickAnchor(object);
        EXPECT_FALSE(Interface().pendingClickAnchor) << "taken by the request";
    };
    clickInWindow(1, {5, 6});
    clickInWindow(2, {7, 8});
    clickInWindow(3, {9, 9});
    // Held by value, since the lookup removes the entry as it returns it.
    const std::optional<ClickAnchor> second = FindClickAnchor(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->element.Get(), window);
    EXPECT_EQ(second->point, (Point{7, 8}));
    EXPECT_FALSE(FindClickAnchor(1)) << "the clicks before it go with it";
    EXPECT_FALSE(FindClickAnchor(2)) << "used once";

    // A click in the world takes the place of the one in the window.
    RecordClickAnchor(3);
    EXPECT_FALSE(FindClickAnchor(3));
}
