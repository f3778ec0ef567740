// The files and the lists behind the login screens.
#include <gtest/gtest.h>

#include "data/file_manager.h"
#include "session/creation/creation.h"
#include "session/login/credits.h"
#include "session/login/login_choices.h"
#include "support/files/temp_folder.h"

namespace {

TEST(Professions, ReadsBlocksAndSkipsWhatCannotBeUsed)
{
    // Three entries come out of this text. The Name ahead of the first Begin and the last block,
    // which has no End, give none, while the NameId that follows mage's End still lands on mage.
    const ProfessionList list(
        "Name Early\nEnd\n"
        "Begin\r\n Name \"Arts\"\n Type category\n TopLevel TRUE\n Children Mage, Lost\nEnd\nEnd\n"
        "Begin\n Name mage\n TrueName \"a true mage\"\n Desc 2nd\n Gump\n TopLevel yes\n"
        " Skill Magery, 50\n skill magery 50\n Skill Juggling 5\n Stat Str, 35\n Stat Luck 9\n"
        "End\n NameId 7\n"
        "Begin\n Name " +
        std::string(200, 'x') + "\nEnd\nBegin\n Name Unfinished\n");

    ASSERT_EQ(list.Entries().size(), 3U);
    const ProfessionEntry& arts = list.Entries()[0];
    const ProfessionEntry& mage = list.Entries()[1];
    // TRUE makes an entry top level and "yes" does not.
    EXPECT_TRUE(arts.category && arts.topLevel && !mage.category && !mage.topLevel);
    EXPECT_EQ(arts.children, (std::vector<std::string>{"Mage", "Lost"}));
    // The child is listed as "Mage" and the entry is named "mage", so the match ignores case.
    EXPECT_EQ(list.FindParent(mage), &arts);
    EXPECT_EQ(mage.trueName, "a true mage");
    // The id is the leading number of "2nd"; dexterity stays 0 because no Stat line gives it.
    EXPECT_EQ(std::tuple(mage.id, mage.nameMessage, mage.strength, mage.dexterity), std::tuple(2, 7U, 35, 0));
    ASSERT_EQ(mage.skills.size(), 3U);
    // Skill lines are kept as they come: Magery stays in twice, and an unknown name holds its
    // place with id -1.
    EXPECT_EQ(std::tuple(mage.skills[0].id, mage.skills[1].value, mage.skills[2].id), std::tuple(25, 50, -1));
    EXPECT_EQ(list.Entries()[2].name.size(), 127U);
}

TEST(Professions, LongLinesGoOnAsLinesOfTheirOwnAndTheLastListerIsTheParent)
{
    // The NameId line has 9 + 250 characters ahead of Desc, more than is read as one line, so
    // "Desc 9" is taken as a line of its own and gives the id.
    const ProfessionList list("Begin\n Name Squire\n Gump \"5500\"\n Type \"Category\"\n NameId 3" +
                              std::string(250, ' ') +
                              "Desc 9\nEnd\n"
                              "Begin\n Name Knights\n Children Squire\nEnd\n"
                              "Begin\n Name Order\n Children squire\n Skill\nEnd\n");

    ASSERT_EQ(list.Entries().size(), 3U);
    const ProfessionEntry& squire = list.Entries()[0];
    // In quotes, neither the Gump number nor the Type counts: art stays 0 and Squire is no
    // category.
    EXPECT_EQ(std::tuple(squire.nameMessage, squire.id, squire.art, squire.category), std::tuple(3U, 9, 0, false));
    EXPECT_EQ(list.FindParent(squire), &list.Entries()[2]);
    EXPECT_TRUE(list.Entries()[2].skills.empty());
}

TEST(Credits, DirectivesStyleTheNextLineOrAllLaterOnes)
{
    std::string file = "! color #ff0000 loud font 2 song\nred\n!\n!color\n! defaultcolor #0000ff\n\xE9\n\n";
    for (int song = 0; song < 40; ++song)
        file += "! song 3\n";
    CreditStyle defaults;
    const Credits credits = ParseCredits(file, defaults);

    std::vector<std::tuple<CUnicodeString, int, int>> lines;
    lines.reserve(credits.lines.size());
    for (const CreditLine& line : credits.lines)
        lines.emplace_back(line.text, line.style.colour, line.style.font);
    // Colours have five bits to a channel: #ff0000 becomes 31 << 10 = 0x7C00 and #0000ff becomes
    // 31. Red and font 2 last for one line. "!color" is text, since no space follows its mark, and
    // is back at the first default.
    EXPECT_EQ(lines, (decltype(lines){{u"red", 0x7C00, 2}, {u"!color", 0x7777, 0}, {u"\xE9", 31, 0}, {u"", 31, 0}}));
    EXPECT_EQ(credits.songs.size(), 40U);
    // The new default is written back through the argument, so the calls below start from it.
    EXPECT_EQ(defaults.colour, 31);

    EXPECT_EQ(ParseCredits("", defaults).lines.size(), 1U) << "an empty file rolls one empty line";
    EXPECT_TRUE(ParseCredits("! song 3\n", defaults).lines.empty());
    const TempFolder folder;
    const FileManager files(folder.Path());
    EXPECT_TRUE(LoadCredits().lines.empty());
}

TEST(Verinfo, TheFirstLineWithAKnownEditionDecides)
{
    const TempFolder folder;
    const FileManager files(folder.Path());
    EXPECT_EQ(ReadVerinfoBuild(), -1);
    const std::pair<const char*, int> cases[] = {{"Other 1\nWin32_QRN2D_FanEvent 7\n", 7},
                                                 {"Win32_GH_BETA 3", 3},
                                                 {"Win32_NXtra 4\nWin32_GH 5\n", -1},
                                                 {"Other 1\n", -1}};
    for (const auto& [text, build] : cases) {
        folder.Write("verinfo", text);
        EXPECT_EQ(ReadVerinfoBuild(), build) << text;
    }
}

TEST(Shards, ThoseThatCannotBeRankedComeLastInListOrder)
{
    // SortShards is given no list; it works on the LoginData that is alive, so this object has to
    // exist before the calls.
    LoginData login;
    login.shards = {{.percentFull = 0, .timeZone = 0x32},
                    {.percentFull = 90, .timeZoneDistance = 1},
                    {.percentFull = 0, .timeZone = 0x32},
                    {.percentFull = 10, .timeZoneDistance = 5}};
    EXPECT_EQ(SortShards(ShardSort::TimeZone), (std::vector{1, 3, 0, 2}));
    // Loads of 10 and 90 give 3 before 1. Shards 0 and 2 have a load of 0 and would lead, but
    // their time zone of 0x32 puts them last here too.
    EXPECT_EQ(SortShards(ShardSort::Load), (std::vector{3, 1, 0, 2}));
}

TEST(StartingCity, APresetGetsOneThatTheServerNamed)
{
    LoginData login;
    EXPECT_EQ(PickRandomCity(), -1);
    login.cities = {{"", 0}, {"Saltmere: The Inn", 4}};
    // The pick is random, hence twenty draws. The result is the place in the list, 1, and not the
    // city's own index, 4.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(PickRandomCity(), 1);
}

} // namespace
