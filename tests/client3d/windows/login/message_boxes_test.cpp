/*
 * Opens message boxes and the stack gump, clicks or types into them as a player would, and checks
 * which action ran and whether the window went away. The actions First and Second write a word to
 * a shared list and close the box, and a text entry box instead sends its text to a target
 * element. Boxes are usually opened through the fixture's Open, which makes them modal and runs a
 * frame before any input. Where a box is expected to be freed, a WeakHandle watches it, since a
 * plain pointer would dangle.
 */
#include <gtest/gtest.h>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/items/stack_gump.h"
#include "client3d/windows/login/message_boxes.h"
#include "support3d/interface_fixture.h"

namespace {

// The actions receive nothing but the box, so their words go to this list outside the fixture. It
// outlives a single test and therefore has to be cleared for the next one.
std::vector<std::string> answers;

void Said(CElement* box, const char* what)
{
    answers.push_back(what);
    CloseRootGump(box);
}

void First(CElement* box)
{
    Said(box, "first");
}

void Second(CElement* box)
{
    Said(box, "second");
}

/// A target that keeps the last answer it was sent.
class Asker : public CElement {
public:
    // Copies what it needs, because the answer is only a reference passed for the call. A later
    // answer overwrites an earlier one, and the sender is left open.
    bool Notify(CElement* sender, const CElementValue& answer, CElement* /*from*/) override
    {
        senderId = sender->id;
        kind = answer.kind;
        text = answer.text;
        return true;
    }
    int senderId = 0;
    int kind = 0;
    CUnicodeString text;
};

// A click point in screen coordinates; halves are rounded down, so a width of 25 gives an offset
// of 12.
Point CentreOf(const CElement* element)
{
    return element->ScreenPosition() + Point{element->width / 2, element->height / 2};
}

} // namespace

struct MessageBoxes : InterfaceFixture, testing::Test {
    MessageBoxes() { answers.clear(); }

    // Making the box modal closes the one that was modal before, and after the frame a weak handle
    // to that older box is empty. Pointers to an earlier modal box are therefore invalid once this
    // returns.
    template <class Box>
    Box* Open(Box* box)
    {
        box->MakeModal();
        Frame();
        return box;
    }

    // Clicks by screen position instead of calling the button's handler, so hit testing is covered
    // too. The ASSERT leaves only this helper; the calling test goes on after a missing button.
    void Press(CElement* box, int buttonId)
    {
        const CElement* button = box->FindDescendantById(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        Click(CentreOf(button));
    }
};

TEST_F(MessageBoxes, EachKindRunsTheActionOfTheButtonClickedAndOfTheRightClick)
{
    // The box is described by a function because each case needs two fresh ones: the first is
    // freed by the button click before the right click is tried.
    struct Case {
        std::function<CInterfaceMessageBox*()> open;
        int button;
        const char* byButton;
        const char* byRightClick;
    };
    // A right click counts as the refusing answer: it runs the second action where there are two,
    // so a yes/no box says "second" even though 10011 would say "first". With a single action both
    // ways lead to it.
    const Case cases[] = {
        {[] { return OpenOnDesktop<CInterfaceOkBox>(u"Saved.", First, u"MessageBoxOk"); }, 10013, "first", "first"},
        {[] { return OpenOnDesktop<CInterfaceOkBox>(u"Abandoned.", First, u"MessageBoxCancel"); }, 10013, "first",
         "first"},
        {[] { return OpenOnDesktop<CInterfaceYesNoBox>(u"Sure?", First, Second, u"MessageBoxYN"); }, 10011, "first",
         "second"},
        {[] { return OpenOnDesktop<CInterfaceYesNoBox>(u"Sure?", First, Second, u"MessageBoxYN"); }, 10012, "second",
         "second"},
        {[] { return OpenOnDesktop<CInterfaceOkCancelBox>(u"Go?", First, Second, u"MessageBoxOkCancel"); }, 10013,
         "first", "second"},
        {[] { return OpenOnDesktop<CInterfaceOkCancelBox>(u"Go?", First, Second, u"MessageBoxOkCancel"); }, 10014,
         "second", "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        WeakHandle<CElement> box = Open(c.open());
        Press(box.Get(), c.button);
        EXPECT_EQ(answers, (std::vector<std::string>{c.byButton}));
        EXPECT_FALSE(box) << "the action closed it, and it was freed after the event";
        // Emptied between the two halves so that each comparison sees exactly one answer; a
        // doubled action would show as two entries.
        answers.clear();

        box = Open(c.open());
        Click(CentreOf(box.Get()), MouseButton::Right);
        EXPECT_EQ(answers, (std::vector<std::string>{c.byRightClick}));
        EXPECT_FALSE(box);
        answers.clear();
    }
}

TEST_F(MessageBoxes, TheButtonlessBoxShowsItsTextAndIgnoresTheRightButton)
{
    // This box is given no action, so there is nothing a right click could run, and the box must
    // stay open and modal.
    auto* box = Open(OpenOnDesktop<CInterfaceMessageBox>(u"Please wait", u"MessageBoxBase", 0));
    ASSERT_NE(box->textElement.Get(), nullptr);
    EXPECT_EQ(box->textElement->GetText(), u"Please wait");
    Click(CentreOf(box), MouseButton::Right);
    EXPECT_FALSE(box->IsClosed());
    EXPECT_EQ(state.modalGump, box);
    // The modal box keeps the mouse from what lies behind it.
    EXPECT_EQ(HitTestInterface(1, 1, nullptr, false, false), nullptr);
}

TEST_F(MessageBoxes, ATextEntryBoxTakesTypedTextUpToItsLengthAndSubmitsItToItsTarget)
{
    // Declared before the box because the box keeps a pointer to it and uses that when the text is
    // submitted.
    Asker asker;
    auto* box = Open(OpenOnDesktop<CInterfaceTextEntryBox>(u"Name?", u"Ann", SubmitMessageBox, CloseRootGump, 0, 5,
                                                           u"MessageBoxTextEntry"));
    box->id = 140901;
    box->target = &asker;
    ASSERT_NE(box->entry.Get(), nullptr);
    EXPECT_EQ(state.keyboardFocus, box->entry.Get()) << "becoming modal leaves the box's own entry the focus";
    // Puts the caret behind "Ann", so that the typed letters are appended.
    Key(TextKey::kEnd);
    // The limit is 5 and "Ann" takes 3, so only "a<" fits and the remaining letters are dropped.
    // The angle bracket is kept as an ordinary character, not read as markup. Backspace then makes
    // room for the "!".
    Type(u"a<b>cd");
    EXPECT_EQ(box->GetText(), u"Anna<");
    Key(TextKey::kBackspace);
    Type(u"!");
    EXPECT_EQ(box->GetText(), u"Anna!");
    Press(box, 10013);
    EXPECT_EQ(asker.senderId, 140901);
    EXPECT_EQ(asker.kind, CElementValue::kSubmitted);
    EXPECT_EQ(asker.text, u"Anna!");
    // The target decides; this one leaves the box up, and cancel closes it.
    WeakHandle<CElement> handle = box;
    Press(box, 10014);
    EXPECT_FALSE(handle);
}

TEST_F(MessageBoxes, APasswordEntryShowsStarsButAnswersWithWhatWasTyped)
{
    // The final true turns on masking. It affects only the drawing: GetText still returns the
    // typed letters.
    auto* box = Open(OpenOnDesktop<CInterfaceTextEntryBox>(u"Password?", u"", SubmitMessageBox, CloseRootGump, 0, 20,
                                                           u"MessageBoxTextEntry", 0, true));
    Type(u"secret");
    auto* field = static_cast<CTextArea*>(box->entry.Get());
    EXPECT_NE(field->textFlags & TextFlag::kPassword, 0U);
    EXPECT_EQ(box->GetText(), u"secret");
    // Without its caret, it looks exactly like a field that holds six stars.
    ReleaseKeyboardFocus(field);
    // The comparison field has the same size and the same flags except for masking, so a differing
    // pixel can only come from the text. Six stars match the six letters of "secret".
    CTextArea stars(0, 0, 0, field->width, field->height, 1, field->textFlags & ~TextFlag::kPassword);
    stars.SetText(u"******");
    stars.Render();
    field->Render();
    // Has to hold before the loops, which read both buffers at the same coordinates.
    ASSERT_EQ(stars.Buffer().GetSize(), field->Buffer().GetSize());
    int differences = 0;
    for (int y = 0; y < field->height; ++y)
        for (int x = 0; x < field->width; ++x)
            differences += stars.Buffer().At({x, y}) != field->Buffer().At({x, y}) ? 1 : 0;
    EXPECT_EQ(differences, 0);
}

TEST_F(MessageBoxes, TheStackGumpPicksUpTheAmountTypedOrClosesWithoutPickingUpForNone)
{
    struct PickUp {
        Serial item;
        int amount;
    };
    std::vector<PickUp> picked;
    // The gump watches whether its item still exists, so the hook must report this serial as
    // present before the first frame or the gump would close at once.
    state.registry.objectExists = [](Serial serial) { return serial == 0x40000001; };
    state.registry.beginPickUp = [&](Serial item, int amount) { picked.push_back({item, amount}); };
    const auto open = [&] {
        auto* gump = OpenOnDesktop<CInterfaceStackGump>(u"", 0, 30, 30);
        // Ties the gump to its item; this is the serial that the existence check is asked about.
        ElementRefList::Add(gump, 0x40000001);
        Frame();
        return gump;
    };

    CInterfaceStackGump* gump = open();
    EXPECT_EQ(gump->GetValue(), 30);
    // Two backspaces remove the two digits of the preset 30, so the field then holds just "12".
    Key(TextKey::kBackspace);
    Key(TextKey::kBackspace);
    Type(u"12");
    Key(TextKey::kEnter);
    Frame();
    ASSERT_EQ(picked.size(), 1U);
    EXPECT_EQ(picked[0].amount, 12);

    gump = open();
    Key(TextKey::kBackspace);
    Key(TextKey::kBackspace);
    Type(u"0");
    Press(gump, 10013);
    // Still the one entry from the first gump: an amount of 0 closes the gump without calling
    // beginPickUp.
    EXPECT_EQ(picked.size(), 1U);
    EXPECT_EQ(state.topFront->description, std::string_view("interface gump")) << "only the login menu is left";

    // The gump of an item that went away closes by itself.
    WeakHandle<CElement> handle = open();
    state.registry.objectExists = [](Serial) { return false; };
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(MessageBoxes, OneBoxIsModalAtATimeAndMakingItModalAgainKeepsIt)
{
    // A gump that is not modal but owns the keyboard focus, to show what happens to that focus
    // when a modal box opens.
    CElement* outside = CreateInterfaceGump(u"MessageBoxTextEntry", 0, 0);
    CElement* outsideEntry = outside->FindDescendantById(BoxId::kTextEntry);
    ASSERT_NE(outsideEntry, nullptr);
    SetKeyboardFocus(outsideEntry);

    WeakHandle<CElement> first = Open(OpenOnDesktop<CInterfaceOkBox>(u"One", First, u"MessageBoxOk"));
    EXPECT_EQ(state.keyboardFocus, nullptr) << "a focus outside the modal box is let go";
    // A new modal box closes the current one, so a repeated call on the same box must not make it
    // close itself.
    static_cast<CInterfaceGump*>(first.Get())->MakeModal();
    Frame();
    ASSERT_TRUE(first) << "already modal: nothing happens";
    EXPECT_EQ(state.modalGump, first.Get());

    auto* second = Open(OpenOnDesktop<CInterfaceYesNoBox>(u"Two", First, Second, u"MessageBoxYN"));
    EXPECT_FALSE(first) << "the new modal box closed the old one";
    EXPECT_EQ(state.modalGump, second);
    // Passes if at least one of the two flags is set.
    EXPECT_NE(second->props.flags & (GumpProperties::kModal | GumpProperties::kLocked), 0U);
}
