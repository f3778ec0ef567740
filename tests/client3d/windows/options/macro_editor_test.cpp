/*
 * Tests the macro editor: naming a macro, filling its rows of actions, stepping through the macros
 * and drawing the window. The fixture sets up the macro table before a test opens the editor.
 * Messages are then passed straight to the editor or to one of its rows, as their controls would
 * send them. Results are read from the editor's draft and from the player's macros, which have to
 * follow each change without a separate step to save them.
 */
#include <gtest/gtest.h>

#include "client3d/scene/world/macro_actions_3d.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/options/macro_editor.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"

namespace {

// As the first base it is built before the interface and destroyed after it, so the macros outlive
// an editor that is still open when a test ends.
struct OwnFolder {
    SampleFolderCopy folder;
    Macros macros;
};

struct MacroEditor : OwnFolder, InterfaceFixture, testing::Test {
    MacroEditor() : InterfaceFixture(folder.Path())
    {
        InitLocalization("enu");
        macros.actions = KretdMacroActions();
        macros.fileName = "macros3d.txt";
    }

    CMacroEditGump* Open()
    {
        auto* editor = CElement::Adopt(nullptr, std::make_unique<CMacroEditGump>());
        Frame();
        return editor;
    }

    // Calls Notify of the target directly and leaves the sender's own value as it was. The kind is
    // set after Range has made the value: kSubmitted for buttons and lists, kChanged for typed
    // text.
    static void Send(CElement* target, CElement* sender, int kind, int value = 0, int max = 1)
    {
        CElementValue message = CElementValue::Range(0, value, max);
        message.kind = kind;
        target->Notify(sender, message, nullptr);
    }

    /// Chooses the entry of a row's list that stands for the number.
    static void Choose(CMacroCommandItem* row, int listId, int number)
    {
        auto* list = static_cast<CBaseList*>(row->FindChildById(listId));
        const std::vector<CElement*> items = list->Items();
        // The number is read from the entry's name, since its position in the list need not match.
        // If no entry has the number, the list keeps its value and is submitted all the same.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (UniStrToIntAfterSpaces(items[i]->name) == number)
                list->SetValue(static_cast<int>(i));
        Send(row, list, CElementValue::kSubmitted);
    }

    static int ChoiceCount(CMacroCommandItem* row)
    {
        return static_cast<CBaseList*>(row->FindChildById(MacroEditId::kArgumentChoice))->GetItemCount();
    }
};

} // namespace

TEST_F(MacroEditor, WithNoMacrosItShowsAnEmptyOneAndItsKeyAndModifiersMakeNoOtherAndAreNamed)
{
    CMacroEditGump* editor = Open();
    EXPECT_EQ(editor->Draft().Count(), 1U);
    auto* key = dynamic_cast<CKeyTextArea*>(editor->FindDescendantById(MacroEditId::kKey));
    ASSERT_NE(key, nullptr);
    SetKeyboardFocus(key);
    Key(u'q');
    Send(editor, editor->FindDescendantById(MacroEditId::kCtrl), CElementValue::kSubmitted, 1, 1);
    Send(editor, editor->FindDescendantById(MacroEditId::kShift), CElementValue::kSubmitted, 1, 1);
    EXPECT_EQ(editor->Draft().Count(), 1U);
    // The empty macro shown at the start has been filled in; neither the key nor the modifiers
    // have added a second one.
    ASSERT_EQ(macros.list.size(), 1U);
    // A typed small q is kept as the key Q. Until the macro has a name of its own, the name shown
    // is put together from modifiers and key, Ctrl before Shift.
    EXPECT_EQ(macros.list[0].key, static_cast<::Key>('Q'));
    EXPECT_EQ(UniStrToAscii(editor->FindDescendantById(MacroEditId::kName)->GetText()),
              "Ctrl-Shift-" + GetMacroKeyName(static_cast<::Key>('Q')));

    // A name typed in its entry stands for the keys from then on, and reaches the player's macros.
    CElement* name = editor->FindDescendantById(MacroEditId::kName);
    name->SetDisplayText(u"Greeting");
    Send(editor, name, CElementValue::kChanged);
    EXPECT_EQ(macros.list[0].name, u"Greeting");
    EXPECT_EQ(MacroDisplayName(macros.list[0]), u"Greeting");
    // Alt would change a name made from the keys, so the unchanged text shows that the typed one
    // has taken over.
    Send(editor, editor->FindDescendantById(MacroEditId::kAlt), CElementValue::kSubmitted, 1, 1);
    EXPECT_EQ(name->GetText(), u"Greeting");
}

TEST_F(MacroEditor, ARowWithoutActionBetweenTwoMovesTheNextUpAndTheMacroKeepsTwo)
{
    CMacroEditGump* editor = Open();
    for (int row = 0; row < 3; ++row) {
        editor->Row(row)->Show();
        // Rows 0 and 1 get action 6 and row 2 gets action 1, which is Say. Emptying row 1 turns 6,
        // 6, 1 into 6, 1: Say moves up into row 1, and row 2 is left unused.
        Choose(editor->Row(row), MacroEditId::kAction, row == 2 ? 1 : 6);
    }
    ASSERT_EQ(macros.list[0].actions.size(), 3U);
    Choose(editor->Row(1), MacroEditId::kAction, kNoAction);
    ASSERT_EQ(macros.list[0].actions.size(), 2U);
    EXPECT_EQ(macros.list[0].actions[1].type, MacroActionType::Say);
    EXPECT_EQ(editor->Row(1)->action, 1);
    EXPECT_FALSE(editor->Row(2)->IsUsed());
}

TEST_F(MacroEditor, NextAndPreviousGoRoundAndTheWindowActionsOfferTheirWindows)
{
    macros.list = {Macro{static_cast<::Key>('A'), {}, {}}, Macro{static_cast<::Key>('B'), {}, {}},
                   Macro{static_cast<::Key>('C'), {}, {}}};
    CMacroEditGump* editor = Open();
    // Going back from the first macro, A, leads to the last, C, and going on from C leads to A
    // again.
    Send(editor, editor->FindDescendantById(MacroEditId::kPrevious), CElementValue::kSubmitted);
    EXPECT_EQ(editor->Draft().Current()->key, static_cast<::Key>('C'));
    Send(editor, editor->FindDescendantById(MacroEditId::kNext), CElementValue::kSubmitted);
    EXPECT_EQ(editor->Draft().Current()->key, static_cast<::Key>('A'));

    Choose(editor->Row(0), MacroEditId::kAction, 8);
    EXPECT_EQ(ChoiceCount(editor->Row(0)), 20);
    Choose(editor->Row(0), MacroEditId::kAction, 10);
    // The choices of the new action replace the old ones; if they were added to them, the count
    // would be 20 + 14 = 34.
    EXPECT_EQ(ChoiceCount(editor->Row(0)), 14);
}

TEST_F(MacroEditor, EveryActionAndChoiceIsNamedInTheSampleData)
{
    std::vector<MessageId> numbers = {3002131, 3000129, 1060854, 1060855, 1060856, 1070814, 1070815,
                                      1063308, 1031600, 3001024, 3002144, 3002145, 1025319, 1025386,
                                      1025310, 1060857, 1060858, 1070892, 1070786, 1076227};
    // Both ends belong to the range, which gives 34 numbers. 3002110 and 3002111, between this
    // range and the next, are not looked up.
    for (MessageId n = 3002076; n <= 3002109; ++n)
        numbers.push_back(n);
    // The journal is named by 3000129, not by the 3002135 between the others.
    for (MessageId n = 3002112; n <= 3002143; ++n)
        if (n != 3002135)
            numbers.push_back(n);
    for (const MessageId number : numbers) {
        // Adds the number to the message of a failed check, which would otherwise not tell which
        // round of the loop it came from.
        SCOPED_TRACE(number);
        EXPECT_FALSE(GetClilocString(number, true).empty());
    }
}

TEST_F(MacroEditor, TheEditorIsDrawnWithItsRows)
{
    macros.list = {Macro{static_cast<::Key>('A'), {true, false, false}, {{MacroActionType::Say, 0, u"Hail"}}}};
    CMacroEditGump* editor = Open();
    PixelBuffer picture({editor->width, editor->height});
    editor->BlitTreeInto(picture.View(), {0, 0});
    SaveScreenshot("macro-editor-3d", picture.View());
    const CElement* row = editor->Row(0);
    // The row's place within the editor's picture, then six pixels in from its corner.
    const Point inRow = row->ScreenPosition() - editor->ScreenPosition() + Point{6, 6};
    EXPECT_NE(picture.View().Get(inRow), 0);
}
