/*
 * Handles a form from the test server as a player would, by dragging, scrolling, pasting and
 * pressing buttons, and compares the reply byte for byte. The fixture's constructor logs in and
 * closes the closable gumps, so that OpenForm can find the form by its type. Points are relative
 * to the form and are added to its new place once it has been dragged. At the end the form is
 * opened again and must appear where it was left.
 */
#include <gtest/gtest.h>

#include "client2d/ui/gump_screen.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/windows/server/generic_gump.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "settings/help_settings.h"
#include "support/sent_packets.h"

namespace {

constexpr Ticks kAnswer = 100;

// In the harbour master's form.
constexpr Point kTitle{250, 22};
constexpr Point kFirstPageButton{30, 350};
constexpr Point kSecondPageButton{100, 350};
constexpr Point kHomePortEntry{200, 155};
constexpr Point kVirtue{40, 280};
constexpr Point kOkayButton{330, 350};

struct ServerGumpsInPlay : testing::Test, PlayedClient {
    ServerGumpsInPlay()
    {
        LogIn();
        CloseAllClosableGumps();
    }

    CGenericGump& OpenForm()
    {
        DoubleClick(PointOn(Named("the harbour master's form").serial));
        return WaitFor<CGenericGump>();
    }
};

} // namespace

TEST_F(ServerGumpsInPlay, AFormIsDraggedScrolledPastedIntoAndAnswered)
{
    CGenericGump& form = OpenForm();
    const Point moved = form.Position() + Point{40, 20};
    Drag(form.LocalToScreen(kTitle), moved + kTitle);
    ASSERT_EQ(form.Position(), moved);

    CHtmlView& text = *ShownChildren<CHtmlView>(form).at(0);
    Click(text.LocalToScreen({220, 32}));
    EXPECT_GT(text.ScrollPosition(), 0) << "the link leads to the fees";

    Click(moved + kFirstPageButton);
    Click(moved + kHomePortEntry);
    // Just the first line, a space and U+0416, may reach the entry. The rest must neither be
    // pasted nor spoken, which the check for speech requests below confirms.
    GetWindow().clipboard = u" \u0416\r\nnot for\r\nthe town's ears\r\n";
    PressKey(Key{'V'}, {.ctrl = true});
    MoveMouse(moved + kOkayButton);
    Wait(HelpSettings::Get().toolTipPreDelay + kAnswer);
    EXPECT_NE(GumpScreen::Get().tooltip, nullptr);
    Screenshot("server_gump_in_play_1");
    Click(moved + kSecondPageButton);
    MoveMouse(moved + kVirtue);
    Wait(kAnswer);
    Screenshot("server_gump_in_play_2");

    Click(moved + kOkayButton);
    Wait(kAnswer);
    EXPECT_EQ(FindGump<CGenericGump>(), nullptr);
    EXPECT_TRUE(server.Received(PacketId::UnicodeSpeechRequest).empty());
    // 003F is the length of the whole packet, 63 bytes. Entry 1 has 000B = 11 characters: the nine
    // of "Highwater" plus the two pasted ones.
    EXPECT_EQ(server.Received(PacketId::GumpReply),
              std::vector<Bytes>{Hex(Format("B1 003F %08X 00000051 00000007 00000002 0000000A 00000014 00000002"
                                            "0001 000B 0048 0069 0067 0068 0077 0061 0074 0065 0072 0020 0416"
                                            "0002 0001 0032",
                                            Named("the harbour master's form").serial))});
    EXPECT_EQ(OpenForm().Position(), moved);
}
