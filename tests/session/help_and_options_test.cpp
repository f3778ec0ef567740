/*
 * Gives the help pages and the options script small hand-written sources and checks what is built
 * from them. The help tests load an index file and its texts, then move by link, packet, search
 * and the way back, reading the current page after each step. The options test parses a list of
 * strings into rows and applies one of them to the settings.
 */
#include <gtest/gtest.h>

#include "session/options/options_script.h"
#include "settings/settings_in_use.h"
#include "support/core/fake_desktop_ui.h"
#include "support/core/test_session.h"

namespace {

struct HelpPages : testing::Test, TestSession {
    HelpPages()
    {
        // A line holds topic, title, keywords, text and then related topics, so topic 1 is
        // "Boats", found by "sail", and relates to 3 and 99. Topic 99 doesn't exist and topics 4
        // and 5 are unusable lines. File and texts must be in place before InitHelp reads them.
        smallFolder.Write("helpindx.dat",
                          "# 9\t1\t1\t1\r\n2\t20\t21\t22\r\n1\t10\t11\t12\t3\t99\r\n@3\t30\t21\t12\r\n4\t0\t1\t1\n5");
        for (const auto& [id, text] : {std::pair{10, "Boats"},
                                       {11, "sail"},
                                       {12, "Row."},
                                       {20, "Cats"},
                                       {21, "FUR"},
                                       {22, "Purr."},
                                       {30, "Oars"}})
            data.cliloc.Add(id, text);
        InitHelp();
    }

    static std::string Page() { return UniStrToUtf8(BuildCurrentHelpPage()); }

    FakeHelpUi ui;
};

TEST_F(HelpPages, IndexListsTopicsAndLinksLeadToTheOthers)
{
    // Topic 3, marked with @, is missing from the index and can be reached only through a link or
    // a packet. The [+] stands only before topics with related ones.
    EXPECT_EQ(Page(), R"(<A HREF="?RelatedTopics1">[+]</A> <A HREF="?1">Boats</A><BR>   <A HREF="?2">Cats</A><BR>)");
    FollowHelpLink(u"?RelatedTopics1");
    EXPECT_EQ(Page(), R"(<A HREF="?1">BOATS</A><BR>   <A HREF="?3">Oars</A><BR>)");
    ReceivePacket(BeginExtendedPacket(ExtendedCommand::Help).U8(1).U32(3).U8(1));
    EXPECT_EQ(Page(), "<U>OARS</U><BR>Row.");
    EXPECT_EQ(ui.Count("HelpTopicShown", true), 1);
    // Case and the double space don't matter. Topics 2 and 3 have "fur", 1 and 3 have "row"; topic
    // 3 matches both words and is listed once.
    EXPECT_EQ(SearchHelpTopics(u"fur  ROW"), (std::vector<HelpTopicId>{2, 3, 1}));
}

TEST_F(HelpPages, HistoryAndRecentTopicsForgetTheOldest)
{
    const CUnicodeString index = BuildCurrentHelpPage();
    for (HelpTopicId topic = 1; topic <= 40; ++topic)
        ShowHelpTopic(topic, false);
    // Topic 30 is already among the 16 most recent, 25 to 40, so showing it again must not list it
    // twice.
    ShowHelpTopic(30, false);
    EXPECT_EQ(session.help.recent.size(), 16U);
    EXPECT_EQ(std::count(session.help.recent.begin(), session.help.recent.end(), 30), 1);
    // 41 topics were shown, but the way back is shorter: thirty steps still give topics and the
    // next one gives the index.
    for (int back = 0; back < 30; ++back)
        EXPECT_TRUE(GoBackInHelp() != index);
    EXPECT_TRUE(GoBackInHelp() == index);
}

TEST(OptionsScript, UnknownOptionsAreSkippedAndAMistakeEndsIt)
{
    const TestSession game;
    // Texts and options alternate within a page, which starts with ##, a numbered tab, a title and
    // a text. "Nothing" and the Language radio without choices give no row, leaving the three for
    // d, c's choices and the hue. #TABA has no valid number, so parsing ends there and "f" is
    // never reached.
    const std::vector<CUnicodeString> entries = {u"notice",
                                                 u"##",
                                                 u"#TAB9",
                                                 u"Title",
                                                 u"Text",
                                                 u"a",
                                                 u"#CHECKBOX%Nothing",
                                                 u"b",
                                                 u"#RADIO%Language",
                                                 u"c",
                                                 u"#RADIO[At Icon|Always Up]%ItemPropsMode",
                                                 u"d",
                                                 u"#SLIDER[5-90]%SoundVol",
                                                 u"e",
                                                 u"#HUE%%SpeechHue",
                                                 u"##",
                                                 u"#TABA",
                                                 u"Title",
                                                 u"Text",
                                                 u"f",
                                                 u"#DUMMY"};
    const OptionsScript script = ParseOptionsScript(entries);
    ASSERT_EQ(script.rows.size(), 3U);
    EXPECT_EQ(std::pair(script.rows[1].minimum, script.rows[1].maximum), std::pair(5, 90));
    EXPECT_EQ(script.rows[2].value, SettingsInUse::kDefaultSpeechHue);
    script.rows[0].Apply();
    EXPECT_EQ(SettingsInUse::Get().itemPropsDisplay, ItemPropsDisplay::AtIcon);

    // The shortened list begins at the page's text, after the ## and tab lines, so no page is open
    // when the rows come.
    EXPECT_TRUE(ParseOptionsScript(std::span(entries).subspan(4)).rows.empty()) << "rows before any page";
}

} // namespace
