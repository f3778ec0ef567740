/*
 * Reads the text commands of a server's window layout into buttons, switches and entries, and
 * checks the bytes of the answer. ServerGumpAnswer collects switches and entries first and is
 * turned into a packet with the id of the button pressed. The virtue functions send answers of the
 * same packet kind without a layout.
 */
#include <gtest/gtest.h>

#include "support/core/test_world.h"
#include "world/server_gump.h"

namespace {

LayoutCommand ReadOne(std::string_view layout)
{
    const std::vector<LayoutCommand> commands = ReadGumpLayout(layout);
    return commands.empty() ? LayoutCommand{} : commands.front();
}

} // namespace

TEST(ServerGump, ButtonsSwitchesAndEntriesHoldWhatTheirCommandsSay)
{
    const GumpButton button = ReadGumpButton(ReadOne("{button 1 2 3 4 0 5 6}"));
    EXPECT_EQ(button.at, (Point{1, 2}));
    EXPECT_EQ(std::pair(button.art, button.pressedArt), std::pair(3, 4));
    EXPECT_FALSE(button.replies);
    EXPECT_EQ(std::pair(button.page, button.replyId), std::pair(5, 6));
    EXPECT_FALSE(button.item);

    // The four numbers after the reply id describe the item drawn on the button: graphic, hue and
    // position.
    const GumpButton tiled = ReadGumpButton(ReadOne("{buttontileart 1 2 3 4 1 0 6 3000 7 8 9}"));
    EXPECT_TRUE(tiled.replies);
    ASSERT_TRUE(tiled.item);
    EXPECT_EQ(std::pair(tiled.item->graphic, tiled.item->hue), std::pair(3000, 7));
    EXPECT_EQ(tiled.item->at, (Point{8, 9}));

    const GumpSwitch box = ReadGumpSwitch(ReadOne("{checkbox 1 2 210 211 1 10}"));
    EXPECT_EQ(std::tuple(box.offArt, box.onArt, box.on, box.id), std::tuple(210, 211, true, 10));

    const GumpEntry entry = ReadGumpEntry(ReadOne("{textentry 1 2 190 20 1152 7 3}"));
    EXPECT_EQ(entry.size, (Size{190, 20}));
    EXPECT_EQ(std::tuple(entry.hue, entry.id, entry.line), std::tuple(1152, 7, 3));
    EXPECT_FALSE(entry.limit);
    EXPECT_EQ(ReadGumpEntry(ReadOne("{textentrylimited 1 2 50 20 1152 2 5 3}")).limit, 3);
}

TEST(ServerGump, AVirtueIsNamedByItsRowAndTheLevelThatItsHueShows)
{
    struct Case {
        GumpArtId art;
        int hue;
        std::optional<MessageId> message;
    };
    // The message is 1051000 + 8 * level + row, and each picture reads hues in its own way. For
    // 108, row 0, hue 2405 is level 3: 1051024. For 111, row 3, the same hue is level 1: 1051011.
    // Art 100 shows no virtue and has no message.
    const Case cases[] = {
        {108, 0, 1051000},    {108, 1153, 1051008}, {108, 2403, 1051016}, {108, 2405, 1051024},
        {111, 2405, 1051011}, {106, 97, 1051031},   {110, 1153, 1051001}, {100, 1153, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(GetVirtueMessage(test.art, test.hue), test.message) << test.art << " " << test.hue;
}

TEST(ServerGump, TheAnswerListsTheSwitchesThatAreOnAndEveryEntryInTheOrderGiven)
{
    ServerGumpAnswer answer(0x40000001, 81);
    answer.AddSwitch(20, false);
    answer.AddSwitch(21, true);
    answer.AddEntry(2, u"2");
    answer.AddSwitch(10, true);
    answer.AddEntry(1, u"");
    const std::optional<PacketBuffer> packet = answer.Packet(7);
    ASSERT_TRUE(packet);
    // Switch 20 is off and left out; 21 and 10 follow as 15 and 0A, unsorted. An empty entry is
    // still listed, with length 0. The length 0029 is 41 bytes, header included.
    EXPECT_EQ(packet->Data(), Hex("B1 0029 40000001 00000051 00000007 00000002 00000015 0000000A 00000002"
                                  "0002 0001 0032 0001 0000"));
}

TEST(ServerGump, AWindowOfSerialZeroIsNeverAnswered)
{
    ServerGumpAnswer answer(0, 81);
    answer.AddSwitch(1, true);
    EXPECT_FALSE(answer.Packet(1));
}

struct VirtueAnswers : TestWorld, testing::Test {};

TEST_F(VirtueAnswers, APictureAndTheVirtuesWindowAnswerWithThePlayersSerialAndOneWindowNumber)
{
    EnterAt({100, 100, 0});
    SendVirtueReply(108);
    SendVirtuesRequest(0x00000022);
    // The picture's reply ends after the art number, 6C for 108, without any counts. The request
    // carries one switch and zero entries.
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("B1 000F 00000001 000001CD 0000006C"),
                                          Hex("B1 001B 00000001 000001CD 00000001 00000001 00000022 00000000")}));
}
