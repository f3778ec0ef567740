// A window that goes away, moves or is laid out anew from inside its own code is never touched again. These run
// under the address sanitizer too, which would see any read of a freed element.
#include <gtest/gtest.h>

#include "client3d/ui/callbacks.h"
#include "client3d/windows/login/message_boxes.h"
#include "support3d/interface_fixture.h"

namespace {

// The ids written as plain numbers in the "selfish" layout; the two must be changed together or a
// button loses its callback.
constexpr int kClose = 301, kRaise = 302, kRebuild = 303, kCloseSibling = 304;

// Global because button callbacks are plain functions with no access to the fixture, whose
// constructor sets it back to zero.
int rebuilds = 0;

// The cast is unchecked and holds because the buttons using it sit in windows built from a gump
// layout.
CInterfaceGump* RootGump(CElement* element)
{
    return static_cast<CInterfaceGump*>(element->GetRoot());
}

void Raise(CElement* element)
{
    element->GetRoot()->BringToFront();
}

// Counts before reloading, since the reload replaces the very button that was passed in. Loading
// the same layout again gives a new button with the same id.
void Rebuild(CElement* element)
{
    ++rebuilds;
    RootGump(element)->ReloadLayout(u"selfish");
}

// The sibling is reached through the button's parent first, and the button closes itself last.
void CloseSibling(CElement* element)
{
    CloseElement(element->Parent()->FindChildById(kClose));
    CloseElement(element);
}

Point CentreOf(const CElement* element)
{
    return element->ScreenPosition() + Point{element->width / 2, element->height / 2};
}

/// Closes whatever it is told to, from inside a walk of the kind given.
class Closer : public CElement {
public:
    // Names the walk of the frame in which the closing happens, as each walk goes over the
    // elements on its own and can be upset separately.
    enum class When { Animate, Draw, Tick };
    // The element gets a small filled picture of its own, so it has something to draw. The victims
    // are not owned and must be alive until they are closed.
    Closer(When when, std::vector<CElement*> victims) : when_(when), victims_(std::move(victims))
    {
        width = height = 4;
        CreateBuffer();
        Pixels().Fill({0, 0, 4, 4}, 0x801F);
    }
    // The base call still runs on this element after it may have closed its own window. That works
    // only if closing puts off the freeing until the walk is over.
    void Animate() override
    {
        if (when_ == When::Animate)
            CloseAll();
        CElement::Animate();
    }
    void Draw(const std::optional<Rect>& clip) override
    {
        if (when_ == When::Draw)
            CloseAll();
        else
            CElement::Draw(clip);
    }
    void Tick() override
    {
        if (when_ == When::Tick)
            CloseAll();
    }
    // Accepts the update event and no other, which lets the element take part in the update walk.
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kUpdate; }

private:
    void CloseAll()
    {
        // The list is emptied before the first victim closes, so a later or nested call finds
        // nothing and never reaches for elements freed in the meantime.
        for (CElement* victim : std::exchange(victims_, {}))
            CloseElement(victim);
    }
    When when_;
    std::vector<CElement*> victims_;
};

} // namespace

struct Lifetime : InterfaceFixture, testing::Test {
    Lifetime()
    {
        rebuilds = 0;
        state.definitions.Store(u"selfish",
                                {u"rect 10 10 300 60",
                                 u"sizablebackground 0 0 R B 3600 3601 3602 3603 3604 3605 3606 3607 3608 1",
                                 u"button 301 8 8 1153 1155 1154 0 0", u"button 302 80 8 1153 1155 1154 0 0",
                                 u"button 303 152 8 1153 1155 1154 0 0", u"button 304 224 8 1153 1155 1154 0 0"});
        // The callbacks are registered before any window is built, so the buttons of the layout
        // can find theirs by id.
        state.registry.AddCallback(kClose, CallbackKind::kButton, CloseRootGump);
        state.registry.AddCallback(kRaise, CallbackKind::kButton, Raise);
        state.registry.AddCallback(kRebuild, CallbackKind::kButton, Rebuild);
        state.registry.AddCallback(kCloseSibling, CallbackKind::kButton, CloseSibling);
    }

    CInterfaceGump* Open()
    {
        CElement* gump = CreateInterfaceGump(u"selfish", 0, 0);
        Frame();
        return static_cast<CInterfaceGump*>(gump);
    }
};

TEST_F(Lifetime, AWindowClosedByItsOwnButtonIsForgottenByEveryRoleAndFreedAfterTheEvent)
{
    CInterfaceGump* gump = Open();
    // The window is made modal and its button gets the focus and the hover, so that every one of
    // these pointers has to be cleared by the close.
    gump->MakeModal();
    CElement* button = gump->FindChildById(kClose);
    SetKeyboardFocus(button);
    MoveTo(CentreOf(button));
    ASSERT_EQ(input.HoveredElement(), button);
    WeakHandle<CElement> handle = gump;
    Click(CentreOf(button));
    EXPECT_FALSE(handle);
    EXPECT_EQ(state.modalGump, nullptr);
    EXPECT_EQ(state.keyboardFocus, nullptr);
    EXPECT_EQ(input.HoveredElement(), nullptr);
    // An empty list means the closed window has really been freed and is not just waiting for it.
    EXPECT_TRUE(state.closed.empty());
    // The button is gone by now, so its pointer serves as an address to look for and must not be
    // read through.
    EXPECT_FALSE(display.WasShown(button));
    // One more frame would bring out a leftover pointer to the freed window.
    Frame();
}

TEST_F(Lifetime, AWindowRaisedOrRebuiltByItsOwnButtonGoesOnWithNewChildren)
{
    CInterfaceGump* gump = Open();
    CInterfaceGump* other = Open();
    // Both windows use the same layout and so the same place, and the newer one covers the older.
    ASSERT_EQ(state.topFront, other);
    CElement* raise = gump->FindChildById(kRaise);
    // The other window lies over this one: take its picture away where the button is.
    other->x = 400;
    Click(CentreOf(raise));
    EXPECT_EQ(state.topFront, gump);

    CElement* rebuild = gump->FindChildById(kRebuild);
    WeakHandle<CElement> oldButton = rebuild;
    Click(CentreOf(rebuild));
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(oldButton) << "the button that did it was laid out anew";
    // The old button is gone, so the new one is looked up by its id.
    CElement* fresh = gump->FindChildById(kRebuild);
    ASSERT_NE(fresh, nullptr);
    // Twice more, the second on the button that the first made.
    input.ButtonDown(MouseButton::Left, CentreOf(fresh));
    // The point is worked out before the release is handled, so the button is still there when it
    // is read; the release then replaces it, and the next click must look it up again.
    input.ButtonUp(MouseButton::Left, CentreOf(fresh));
    Click(CentreOf(gump->FindChildById(kRebuild)));
    EXPECT_EQ(rebuilds, 3);
    EXPECT_FALSE(gump->IsClosed());
}

TEST_F(Lifetime, AButtonThatClosesItselfAndASiblingLeavesTheRestOfItsWindow)
{
    CInterfaceGump* gump = Open();
    CElement* closer = gump->FindChildById(kCloseSibling);
    Click(CentreOf(closer));
    EXPECT_EQ(gump->FindChildById(kClose), nullptr);
    EXPECT_EQ(gump->FindChildById(kCloseSibling), nullptr);
    // The window and its other buttons must outlive a callback that closed two of its children.
    EXPECT_NE(gump->FindChildById(kRaise), nullptr);
    Frame();
}

TEST_F(Lifetime, ElementsCloseThemselvesTheirSiblingsAndTheirWindowWhileTheFrameWalksThem)
{
    for (const Closer::When when : {Closer::When::Animate, Closer::When::Draw, Closer::When::Tick}) {
        CInterfaceGump* gump = Open();
        CElement* sibling = gump->FindChildById(kRaise);
        // This one has no victims of its own. It is there to be closed by the next element while
        // the walk is under way.
        auto* closer = CElement::Adopt(gump, std::make_unique<Closer>(when, std::vector<CElement*>{}));
        closer->RegisterReference();
        // Closes an earlier child, its direct neighbour and finally the whole window, itself
        // included, from within the walk.
        auto* last =
            CElement::Adopt(gump, std::make_unique<Closer>(when, std::vector<CElement*>{sibling, closer, gump}));
        last->RegisterReference();
        WeakHandle<CElement> handle = gump;
        Frame();
        EXPECT_FALSE(handle) << static_cast<int>(when);
        // Registered elements must leave the update list when they are freed, or the next update
        // would reach a dangling pointer.
        EXPECT_TRUE(state.updateList.empty());
    }
}

TEST_F(Lifetime, AModalBoxClosedByItsActionInsideItsOwnNotificationIsNotTouchedAfterwards)
{
    // Stands for the window that asked the question. It lives on the stack and is not part of the
    // box, so it may still count after closing the box.
    struct Target : CElement {
        bool Notify(CElement* sender, const CElementValue&, CElement*) override
        {
            // The box is closed while its own code is waiting for this answer, so on return it
            // must not use its members again.
            CloseRootGump(sender);
            ++answers;
            return true;
        }
        int answers = 0;
    } target;
    auto* box = OpenOnDesktop<CInterfaceTextEntryBox>(u"Name?", u"x", SubmitMessageBox, CloseRootGump, 0, 10,
                                                      u"MessageBoxTextEntry");
    box->target = &target;
    box->MakeModal();
    Frame();
    WeakHandle<CElement> handle = box;
    Click(CentreOf(box->FindChildById(ElementId::kOk)));
    // Exactly one answer: closing the box must not send the notification a second time.
    EXPECT_EQ(target.answers, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(state.modalGump, nullptr);

    // A drag that loses its element mid-way ends without it.
    CInterfaceGump* gump = Open();
    // Twenty pixels below the centre is height 50 of 60 in the window, which is background below
    // the row of buttons, so the press starts a drag.
    input.ButtonDown(MouseButton::Left, CentreOf(gump) + Point{0, 20});
    input.MouseMove(CentreOf(gump) + Point{30, 20});
    Frame();
    ASSERT_EQ(state.draggedElement, gump);
    CloseElement(gump);
    Frame();
    EXPECT_EQ(state.draggedElement, nullptr);
    // The release comes after the dragged window is gone and has to be harmless too.
    input.ButtonUp(MouseButton::Left, {0, 0});
    Frame();
}

TEST_F(Lifetime, TheCloseSweepsKeepWhatTheyMustAndTheLoginMenuAlways)
{
    // Makes a bare window with nothing but an id, since the sweeps choose by id. The raw pointer
    // stays good after the move because the desktop takes over the same object.
    const auto open = [&](int id) {
        auto gumpMade = std::make_unique<CInterfaceGump>();
        auto* gump = gumpMade.get();
        gump->id = id;
        CElement::Adopt(nullptr, std::move(gumpMade));
        return WeakHandle<CElement>(gump);
    };
    const auto journal = open(60014), other = open(5), status = open(60002), shop = open(140003);
    // This sweep spares 60014 and 60002 and closes the other two.
    CloseGumpsKeepPersistent();
    Frame();
    EXPECT_TRUE(journal);
    EXPECT_TRUE(status);
    EXPECT_FALSE(other);
    EXPECT_FALSE(shop);
    const auto shop2 = open(140003), kept = open(60014);
    // The sweep for house customization is stricter: 60002, which survived the first one, goes
    // now, and 60014 still stays.
    CloseGumpsForHouseCustomization();
    Frame();
    EXPECT_FALSE(status);
    EXPECT_FALSE(shop2);
    EXPECT_TRUE(journal);
    // The last sweep takes 60014 as well; what it leaves in front is a window marked as not
    // closable.
    DeleteClosableElements();
    Frame();
    EXPECT_FALSE(journal);
    ASSERT_NE(state.topFront, nullptr);
    EXPECT_FALSE(state.topFront->closable) << "the login menu stays";
}
