/*
 * Checks who owns an element and when it is freed, how an element is cast by its kind, and how a
 * window keeps weak handles to parts of its layout. Elements are made as unique pointers and
 * handed over through Adopt, which gives back a raw pointer for the test to keep; a null parent
 * puts the element on the desktop. CloseElement only marks an element and FreeClosedElements
 * deletes it later, so the tests call them in that order and read the count of living objects in
 * between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/report.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/interface_gump.h"
#include "support3d/interface_fixture.h"

namespace {

constexpr int kListId = 5;
constexpr int kOtherId = 6;

/// Counts how many of its kind are alive, so that a test sees each freed once.
class Counted : public CElement {
public:
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    // One count serves the whole program, so a test that uses it sets it to 0 first.
    static inline int alive = 0;
};

/// Keeps the list with its id as its layout adds it.
class ListWindow : public CInterfaceGump {
public:
    void OnChildAdded(CElement* child) override
    {
        // The handle is filled only if both id and kind fit. A child with the id but of another
        // kind is reported and leaves the handle empty.
        TakeChild(list, child, kListId, "list");
        CInterfaceGump::OnChildAdded(child);
    }
    // Weak, because the tree owns the list. Get gives null as soon as the list is closed, even
    // before it is freed.
    WeakHandle<CBaseList> list;
};

std::unique_ptr<CVList> MakeList(int id)
{
    return std::make_unique<CVList>(id, 0, 0, 40, 40, 0, u"", u"", nullptr, nullptr);
}

} // namespace

struct ElementTree : InterfaceFixture, testing::Test {};

TEST_F(ElementTree, AsGivesTheElementAsItsKindOrNothing)
{
    CElement* window = CElement::Adopt(nullptr, std::make_unique<CInterfaceGump>());
    CTextArea* text = window->Adopt(std::make_unique<CTextArea>(1, 0, 0, 10, 10, 0, 0));
    // The static type is now the base, so the casts below must go by the kind that the element
    // itself carries.
    CElement* plain = text;
    EXPECT_EQ(plain->As<CTextElement>(), text);
    EXPECT_EQ(plain->As<CTextArea>(), text);
    EXPECT_EQ(plain->As<CSimpleText>(), nullptr);
    EXPECT_EQ(plain->As<CBaseList>(), nullptr);
    EXPECT_FALSE(plain->Is<ElementKind::Gump>());
    EXPECT_TRUE(window->Is<ElementKind::Gump>()) << "a tag tells a kind that the toolkit does not define";
    EXPECT_EQ(window->FindDescendantAs<CTextArea>(1), text);
    EXPECT_EQ(window->FindDescendantAs<CBaseList>(1), nullptr) << "the child is there, but of another kind";
    EXPECT_EQ(window->FindDescendantAs<CTextArea>(2), nullptr);
}

TEST_F(ElementTree, AWindowTakesTheChildOfItsKindAndReportsOneOfAnother)
{
    auto* window = CElement::Adopt(nullptr, std::make_unique<ListWindow>());
    window->Adopt(std::make_unique<CTextArea>(kListId, 0, 0, 10, 10, 0, 0));
    EXPECT_EQ(window->list.Get(), nullptr) << "a text where a list belongs is left out";
    EXPECT_NE(GetLastReport().find("is not a list"), std::string::npos) << GetLastReport();

    CVList* list = window->Adopt(MakeList(kListId));
    window->Adopt(MakeList(kOtherId));
    EXPECT_EQ(window->list.Get(), list);
    // Overwrites the earlier report, so that the check below can tell whether adopting the text
    // reported anything new.
    ReportError("marker");
    list->Adopt(std::make_unique<CTextArea>(kListId, 0, 0, 10, 10, 0, 0));
    EXPECT_EQ(window->list.Get(), list);
    EXPECT_EQ(GetLastReport(), "marker")
        << "a part of the list that carries its id, as a scroll bar, is no other child";
    CloseElement(list);
    EXPECT_EQ(window->list.Get(), nullptr) << "the handle lets go of a child that closed";
}

TEST_F(ElementTree, AWindowFindsALaidOutDescendantOnceAndReportsOneOfAnotherKind)
{
    CElement* window = CElement::Adopt(nullptr, std::make_unique<CInterfaceGump>());
    CElement* part = window->Adopt(std::make_unique<CInterfaceGump>());
    CVList* list = part->Adopt(MakeList(kListId));
    part->Adopt(std::make_unique<CTextArea>(kOtherId, 0, 0, 10, 10, 0, 0));

    WeakHandle<CBaseList> found;
    EXPECT_TRUE(TakeDescendant(found, *window, kListId, "list"));
    EXPECT_EQ(found.Get(), list) << "a child of a part of the window is found too";

    // The handle still holds the list from the call before, so this shows that a mismatch clears
    // it.
    EXPECT_FALSE(TakeDescendant(found, *window, kOtherId, "list"));
    EXPECT_EQ(found.Get(), nullptr) << "a text where a list belongs is left out";
    EXPECT_NE(GetLastReport().find("child 6 of the window"), std::string::npos) << GetLastReport();

    // Filled by hand, because the failed call above emptied it and the next one must be seen to
    // clear it.
    found = list;
    EXPECT_FALSE(TakeDescendant(found, *window, 99, "list"));
    EXPECT_EQ(found.Get(), nullptr) << "a layout without the child leaves nothing behind";
}

TEST_F(ElementTree, TheTreeFreesEachElementOnceWhetherItIsPlacedTakenOutOrMoved)
{
    Counted::alive = 0;
    CElement* window = CElement::Adopt(nullptr, std::make_unique<Counted>());
    CVList* list = window->Adopt(MakeList(kListId));
    Counted* kept = list->AddItem(std::make_unique<Counted>(), false);
    Counted* taken = list->AddItem(std::make_unique<Counted>(), false);
    auto* moved = window->Adopt(std::make_unique<Counted>());
    // The four are the window, kept, taken and moved. The list is no Counted and does not show in
    // the number.
    ASSERT_EQ(Counted::alive, 4);

    list->RemoveItem(taken, false, false);
    EXPECT_EQ(taken->Parent(), nullptr);
    // The element already belongs to the tree, so this changes its parent and hands over no
    // ownership.
    moved->SetContainer(list);
    EXPECT_EQ(moved->Parent(), list);
    EXPECT_EQ(kept->Parent(), list);
    FreeClosedElements();
    EXPECT_EQ(Counted::alive, 4) << "an item taken out of its list is still the list's";

    // The close must also reach taken, which has no parent any more, through the list that still
    // owns it. Otherwise one object would be left at the end.
    CloseElement(window);
    EXPECT_EQ(Counted::alive, 4) << "closed elements wait for the end of the event";
    FreeClosedElements();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(ElementTree, AnElementThatPlacesItselfAsItIsMadeIsOwnedOnce)
{
    /// As the message boxes do: the constructor puts the window on the screen.
    class SelfPlaced : public Counted {
    public:
        // This runs before make_unique has returned, so the tree knows the element before it owns
        // it. Adopt must cope with one that is already placed, without entering it twice.
        SelfPlaced() { SetContainer(nullptr); }
    };
    /// As a window whose layout closes it while it is built.
    class SelfClosed : public Counted {
    public:
        SelfClosed()
        {
            SetContainer(nullptr);
            CloseElement(this);
        }
    };
    Counted::alive = 0;
    CElement* parent = CElement::Adopt(nullptr, std::make_unique<CElement>());
    SelfPlaced* placed = parent->Adopt(std::make_unique<SelfPlaced>());
    EXPECT_EQ(placed->Parent(), parent);
    SelfPlaced* onDesktop = OpenOnDesktop<SelfPlaced>();
    EXPECT_EQ(Interface().topFront, onDesktop) << "handed to the place that it took";
    SelfClosed* closed = OpenOnDesktop<SelfClosed>();
    EXPECT_TRUE(closed->IsClosed());
    // The three are placed, onDesktop and closed; parent is a plain CElement and is not counted.
    EXPECT_EQ(Counted::alive, 3) << "closed as it was made, it waits for the end of the event too";
    CloseElement(parent);
    CloseElement(onDesktop);
    FreeClosedElements();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(ElementTree, AnElementNeverHandedOverIsFreedByItsHolderAlone)
{
    Counted::alive = 0;
    {
        Counted local;
        local.SetContainer(nullptr);
        // The object lives on the stack, so a delete by the interface would destroy it twice, once
        // here and once at the end of the block.
        CloseElement(&local);
        FreeClosedElements();
        EXPECT_EQ(Counted::alive, 1) << "the interface does not free what it was never given";
    }
    auto made = std::make_unique<Counted>();
    // Moving the pointer in hands over ownership, so here, unlike with the local above, the
    // interface does the freeing.
    CloseElement(std::move(made));
    EXPECT_EQ(Counted::alive, 1) << "closed, it waits for the end of the event";
    FreeClosedElements();
    EXPECT_EQ(Counted::alive, 0);
}
