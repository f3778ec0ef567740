/*
 * Checks the macros that find, open, raise and close windows, ask to quit and paste text, with
 * bare gumps that carry window ids in place of the real windows. Callbacks registered for the
 * buttons raise a counter, which tells a pressed button from a window that was only raised or a
 * request sent to the server. The fixture sets the counter back to zero and enters the world
 * before each test, since the counter itself outlives the tests.
 */
#include <gtest/gtest.h>

#include "client3d/ui/text_elements.h"
#include "client3d/windows/desktop/macro_windows.h"
#include "client3d/windows/interface_gump.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "session/macros/macro_actions.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/world_objects.h"

namespace {

int opened = 0;

void CountOpening(CElement* /*button*/)
{
    ++opened;
}

// Gives out a text chosen by the test, so that pasting does not depend on the clipboard of the
// machine.
class ClipboardHost : public InterfaceHost {
public:
    CUnicodeString ClipboardText() const override { return clipboard; }
    CUnicodeString clipboard;
};

struct MacroWindows : InterfaceFixture, testing::Test {
    MacroWindows()
    {
        InitLocalization("enu");
        opened = 0;
        EnterAt({1000, 1000, 0});
    }

    // Makes an empty gump with the given id and returns a borrowed pointer, taken before Adopt
    // receives the ownership. Only a serial other than 0 is registered as a reference.
    static CInterfaceGump* OpenGump(int id, Serial serial = 0)
    {
        auto gumpMade = std::make_unique<CInterfaceGump>(serial);
        auto* gump = gumpMade.get();
        gump->id = id;
        gump->width = 50;
        gump->height = 50;
        CElement::Adopt(nullptr, std::move(gumpMade));
        if (serial != 0)
            gump->RegisterReference(serial);
        return gump;
    }

    KretdMacroWindows macros;
};

} // namespace

TEST_F(MacroWindows, WindowsAreFoundByTheirFixedIdAndThoseOfThePlayerOnlyWhenTheyShowHim)
{
    CInterfaceGump* options = OpenGump(60013);
    // The serial is one past the player's, so a status window is open and yet must not be found.
    // The one opened later with the player's own serial is found.
    CInterfaceGump* otherStatus = OpenGump(60003, kPlayer + 1);
    EXPECT_EQ(FindMacroWindow(MacroWindow::Configuration), options);
    EXPECT_EQ(FindMacroWindow(MacroWindow::Status), nullptr);
    CInterfaceGump* ownStatus = OpenGump(60004, kPlayer);
    EXPECT_EQ(FindMacroWindow(MacroWindow::Status), ownStatus);
    EXPECT_EQ(FindMacroWindow(MacroWindow::PartyChat), nullptr);

    macros.CloseWindow(MacroWindow::Status);
    Frame();
    EXPECT_EQ(FindMacroWindow(MacroWindow::Status), nullptr);
    EXPECT_EQ(FindMacroWindow(MacroWindow::Configuration), options);
    // Closing uses the same rule as finding: the other mobile's status window stays open.
    EXPECT_FALSE(otherStatus->IsClosed());
}

TEST_F(MacroWindows, OpeningPressesTheWindowsButtonOrRaisesTheOpenWindow)
{
    // This is the button that opening the journal presses. With no journal open the counter goes
    // to 1, and it must stay there once a journal exists.
    state.registry.AddCallback(10005, CallbackKind::kButton, CountOpening);
    macros.OpenWindow(MacroWindow::Journal);
    EXPECT_EQ(opened, 1);

    CInterfaceGump* journal = OpenGump(60014);
    // Opened after the journal and so in front of it; without this gump the topFront check below
    // would hold even if nothing had been raised.
    OpenGump(60020);
    macros.OpenWindow(MacroWindow::Journal);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(state.topFront, journal);

    // Those that the core asks the server for press nothing here.
    macros.OpenWindow(MacroWindow::Paperdoll);
    EXPECT_EQ(opened, 1);
}

TEST_F(MacroWindows, QuittingIsAskedAndPastingTypesIntoTheFocus)
{
    macros.AskToQuit();
    ASSERT_NE(state.topFront, nullptr);
    EXPECT_TRUE(state.topFront->Is<CInterfaceMessageBox>());
    CloseElement(state.topFront);

    ClipboardHost host;
    host.clipboard = UniStrFromAscii("hail");
    // Kept to be put back at the end, because host lives on the stack and state.host would
    // otherwise point to a dead object after this test.
    InterfaceHost* before = state.host;
    state.host = &host;
    auto* entry = CElement::Adopt(nullptr, std::make_unique<CTextArea>(1, 0, 0, 200, 20, 1, TextFlag::kEditable));
    // The paste has no target of its own and goes to the element with the focus, so an editable
    // entry has to hold it first.
    SetKeyboardFocus(entry);
    macros.PasteClipboard();
    EXPECT_EQ(UniStrToUtf8(entry->GetText()), "hail");
    state.host = before;
}

TEST_F(MacroWindows, TheQuitQuestionIsInTheSampleData)
{
    // The quitting test looks only at the type of the box, so the text itself is checked here.
    EXPECT_FALSE(GetClilocString(3000000, true).empty());
}

TEST_F(MacroWindows, AWindowThatTheInterfaceOpensIsNotAskedOfTheServerAgain)
{
    // The status bar and the skills window ask the server for what they show as they open.
    for (const int button : {10009, 10006})
        state.registry.AddCallback(button, CallbackKind::kButton, CountOpening);
    // Empties the log of sent packets, so that anything found in it below was sent by the two
    // openings.
    TakeSentPackets();
    OpenWindowByIndex(MacroWindow::Status);
    OpenWindowByIndex(MacroWindow::Skills);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(TakeSentPackets().empty());

    // The paperdoll is the server's to open.
    OpenWindowByIndex(MacroWindow::Paperdoll);
    const std::vector<Bytes> sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0x06);
    // Only the top bit of the second byte is tested and the other seven are left free: 0x80 and
    // 0xC0 would both pass.
    EXPECT_EQ(sent[0][1] & 0x80, 0x80);
    EXPECT_EQ(opened, 2);
}
