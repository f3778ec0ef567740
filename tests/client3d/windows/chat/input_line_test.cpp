/*
 * Tests the line in which the player types speech: the prefix shown for a leading marker, tells to
 * party members, and the recall of earlier lines. The fixture opens the line and gives it the
 * keyboard, so the tests type straight into it. Expected prefixes come from the same localized
 * table that the line reads, which leaves the tests free of their wording.
 */
#include <gtest/gtest.h>

#include "chat/chat_module.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/chat/input_line.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "support3d/interface_fixture.h"
#include "world/party/party.h"

namespace {

struct InputLineGump : InterfaceFixture, testing::Test {
    ChatModule chat;
    CInputGump* line = nullptr;

    InputLineGump()
    {
        InitLocalization("enu");
        EnterAt({1000, 1000, 0});
        line = OpenInputLine(Host().ScreenSize());
        SetKeyboardFocus(line);
    }

    static std::string Prefix(MessageId number) { return UniStrToUtf8(GetClilocString(number)) + " "; }

    /// The columns of the field in which something is drawn.
    int DrawnColumns()
    {
        line->Render();
        int columns = 0;
        for (int x = 0; x < line->width; ++x)
            for (int y = 0; y < line->height; ++y)
                if (line->Buffer().At({x, y}) != 0) {
                    ++columns;
                    break;
                }
        return columns;
    }
};

} // namespace

TEST_F(InputLineGump, TheMarkerIsShownAsItsPrefixAndTheCaretStaysAfterIt)
{
    const struct {
        std::u16string typed;
        MessageId prefix;
    } cases[] = {{u":waves", 3002007}, {u";psst", 3002009}, {u"!hey", 3002010}, {u"/all", 3002005}};
    for (const auto& c : cases) {
        SCOPED_TRACE(UniStrToUtf8(c.typed));
        // Empties the line and updates the prefix, so nothing from the case before is left when
        // typing starts.
        line->SetDisplayText(u"");
        line->UpdateModePrefix();
        Type(c.typed);
        EXPECT_EQ(UniStrToUtf8(line->leadText), Prefix(c.prefix));
        EXPECT_EQ(line->leadLength, 1);
        Key(TextKey::kHome);
        // The marker stays in the text at column 0, but the caret stops behind it for Home and for
        // Left.
        EXPECT_EQ(line->Caret().column, 1);
        Key(TextKey::kLeft);
        EXPECT_EQ(line->Caret().column, 1);
    }

    line->SetDisplayText(u"x");
    const int plain = DrawnColumns();
    line->SetDisplayText(u":x");
    // A colon alone is narrow; more than ten extra columns mean that the whole prefix is drawn.
    EXPECT_GT(DrawnColumns(), plain + 10);
}

TEST_F(InputLineGump, APartyTellShowsTheMembersNameAndTheNumberElevenIsAnOrdinaryPartyLine)
{
    PartyMemberTable::Get().members[0] = {kPlayer, "Me"};
    PartyMemberTable::Get().members[2] = {0x33, "Corwin"};
    Type(u"/t3 hello");
    // The number typed counts from one, so /t3 names the member at index 2.
    EXPECT_EQ(UniStrToUtf8(line->leadText), UniStrToUtf8(GetClilocString(3002004)) + " [Corwin]: ");
    // The lead covers "/t3 " with its space, four characters.
    EXPECT_EQ(line->leadLength, 4);
    EXPECT_EQ(line->Mode().type, kPartySpeech);

    line->SetDisplayText(u"/t11 hi");
    EXPECT_EQ(UniStrToUtf8(line->leadText), Prefix(3002005));
    // Here only the slash is the marker, and "t11 hi" remains as the text to say.
    EXPECT_EQ(line->leadLength, 1);
}

TEST_F(InputLineGump, TheHistoryIsEmptyAtFirstAndThenGivesTheNewestLineFirst)
{
    EXPECT_FALSE(line->RecallPrevious());
    for (const char16_t* said : {u"one", u"two", u"three"}) {
        Type(said);
        Key(13);
    }
    EXPECT_TRUE(line->Lines().front().empty());
    EXPECT_TRUE(line->RecallPrevious());
    EXPECT_EQ(UniStrToUtf8(line->PlainText()), "three");
    EXPECT_TRUE(line->RecallPrevious());
    EXPECT_EQ(UniStrToUtf8(line->PlainText()), "two");
    // Going forward from "two" leads back to the newer line.
    EXPECT_TRUE(line->RecallNext());
    EXPECT_EQ(UniStrToUtf8(line->PlainText()), "three");
}

TEST_F(InputLineGump, TheSampleTablesHoldEveryPrefix)
{
    for (const MessageId number :
         {3002004U, 3002005U, 3002006U, 3002007U, 3002008U, 3002009U, 3002010U, 1071024U, 1071025U, 1074773U, 3002003U})
        EXPECT_FALSE(GetClilocString(number, true).empty()) << number;
}
