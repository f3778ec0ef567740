/*
 * Feeds lines to the journal and checks what is kept, what is passed to the text display and what
 * is written to the log file.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/data/small_data.h"

using namespace std::string_literals;

namespace {

struct Journaling : testing::Test, SmallData {};

} // namespace

TEST_F(Journaling, TheHundredAndFirstLineDropsTheOldest)
{
    for (int line = 0; line <= 100; ++line)
        AddSystemMessage(std::to_string(line), 5);

    EXPECT_EQ(data.journal.entries.size(), 100U);
    EXPECT_EQ(data.journal.entries.front().number, 1U);
    ASSERT_EQ(textUi.dropped.size(), 1U);
    EXPECT_EQ(textUi.dropped.front().text, u"0");
    EXPECT_EQ(textUi.added.back().text, u"100");
}

TEST_F(Journaling, TheLogTakesEitherFormOfALine)
{
    data.journal.logOptions = {folder / "later/log.txt"};
    // The log's folder does not exist yet, so this line is lost, while later ones reach the file.
    AddSystemMessage("lost", 0);
    MakeFolders(OwnPathOf(folder / "later"));
    AddSystemMessage("\xE9", 0);
    AddUnicodeSystemMessage(u"caf\u00E9", 0);
    data.journal.logOptions.unicode = true;
    AddSystemMessage("\xE9", 0);
    AddUnicodeSystemMessage(u"\u20AC", 0);

    // The narrow log drops the accented letter of a Unicode line. The Unicode log is
    // little-endian, two bytes a character, with the line feed before the carriage return.
    EXPECT_EQ(folder.Read("later/log.txt"), "\xE9\ncaf\n\xE9\0\n\0\r\0\xAC\x20\n\0\r\0"s);
}

TEST_F(Journaling, AMutedJournalKeepsNothing)
{
    data.journal.logOptions = {folder / "log.txt"};
    data.journal.muted = true;
    AddSystemMessage("a", 0);
    AddUnicodeSystemMessage(u"b", 0);
    EXPECT_TRUE(data.journal.entries.empty() && textUi.added.empty());
    EXPECT_FALSE(FileExists(folder / "log.txt"));
}

TEST_F(Journaling, ASystemMessageHasNoSpeaker)
{
    data.journal.speaker = {"Ann", SpeakerKind::Speech};
    ShowSystemMessage(33, kSystemFont, "Hello");
    EXPECT_EQ(data.journal.speaker.kind, SpeakerKind::System);
    EXPECT_EQ(textUi.LastMessage(), "Hello");
}
