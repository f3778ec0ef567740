/*
 * Tests the party window and the actions on its members, which are addressed by their place in the
 * party table. The fixture fills places 0, 2 and 5, so a member's row and place differ: row 1 is
 * place 2. The actions are checked through the packets sent, the last journal line and the text
 * they leave in the input line.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "chat/input_line.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/chat/party_windows.h"
#include "data/language.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"
#include "world/party/party.h"

namespace {

constexpr Serial kAda = 20, kBren = 21;

struct PartyWindows : InterfaceFixture, testing::Test {
    PartyWindows()
    {
        InitLocalization("enu");
        RegisterPartyWindows(state.registry);
        auto& members = PartyMemberTable::Get().members;
        members[0] = {TestCore::kPlayer, "Me"};
        members[2] = {kAda, "Ada"};
        members[5] = {kBren, "Bren"};
    }

    // Callers ask for the rows again after each change instead of keeping them, as removing a
    // member changes the list. An item of another kind would come back as null.
    static std::vector<CInterfacePartyMemberGump*> Rows(CInterfacePartyGump& gump)
    {
        std::vector<CInterfacePartyMemberGump*> rows;
        for (CElement* item : static_cast<CBaseList*>(gump.list.Get())->Items())
            rows.push_back(dynamic_cast<CInterfacePartyMemberGump*>(item));
        return rows;
    }

    std::string LastJournalLine() const { return textUi.LastMessage(); }

    InputLine lineState;
};

} // namespace

TEST_F(PartyWindows, EachMemberHasARowInTheOrderOfThePlacesAndOnlyTheLeaderMayRemove)
{
    CInterfacePartyGump* gump = OpenInterfacePartyGump();
    EXPECT_EQ(OpenInterfacePartyGump(), gump);
    std::vector<int> places;
    for (CInterfacePartyMemberGump* row : Rows(*gump)) {
        places.push_back(row->slot);
        EXPECT_TRUE(row->FindChildById(PartyId::kRemove)->visible);
    }
    EXPECT_EQ(places, (std::vector<int>{0, 2, 5}));
    Frame();
    const PixelBuffer picture({gump->width, gump->height});
    gump->BlitTreeInto(picture.View(), {});
    SaveScreenshot("kretd-party", picture.View());
    EXPECT_EQ(UniStrToUtf8(Rows(*gump)[1]->FindChildById(PartyId::kName)->GetText()), "Ada");

    TakeSentPackets();
    RemovePartyMemberAt(2);
    // The member goes out by serial and not by place: 20 is 0x14.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 000A 0006 02 00000014")});
    // The member leaves the table and the window at once; no answer from the server is played
    // here.
    EXPECT_FALSE(FindPartyMember(kAda));
    EXPECT_EQ(Rows(*gump).size(), 2U);

    // The place is empty now, so the same call sends nothing and only writes a line to the
    // journal.
    RemovePartyMemberAt(2);
    EXPECT_EQ(LastJournalLine(), "There is nobody in that place of the party.");
    PartyMemberTable::Get().isLeader = false;
    RemovePartyMemberAt(5);
    EXPECT_EQ(LastJournalLine(), "Only the leader may remove somebody from the party.");
    EXPECT_TRUE(TakeSentPackets().empty());
    // The open rows are refreshed by hand after the flag was changed directly, and then lose their
    // button.
    gump->Refresh();
    EXPECT_FALSE(Rows(*gump)[1]->FindChildById(PartyId::kRemove)->visible);
}

TEST_F(PartyWindows, TellingAMemberStartsAPrivateLineInTheInputLine)
{
    CInputGump* line = OpenInputLine({640, 480});
    TellPartyMember(5);
    EXPECT_EQ(state.keyboardFocus, line);
    // Places count from zero and tells from one, so place 5 becomes /t6.
    EXPECT_EQ(UniStrToUtf8(line->GetText()), "/t6");
    TellPartyMember(7);
    EXPECT_EQ(LastJournalLine(), "There is nobody in that place of the party.");

    // The row's own buttons carry the actions; the same ids built anywhere else only report the press.
    CInterfacePartyMemberGump* ada = Rows(*OpenInterfacePartyGump())[1];
    auto* tell = static_cast<CButtonBase*>(ada->FindChildById(PartyId::kTell));
    ASSERT_NE(tell->callback, nullptr);
    // Calls the button's own callback and gets the same result as a tell to place 2.
    tell->callback(tell);
    EXPECT_EQ(UniStrToUtf8(line->GetText()), "/t3");
    for (const int id : {PartyId::kTell, PartyId::kRemove})
        EXPECT_EQ(state.registry.FindCallback(id, CallbackKind::kButton), nullptr) << id;
}
