/*
 * Types lines as the player would and compares the packets byte for byte, then sends in speech and
 * party packets and checks what is shown. A typed line may become speech, a prompt answer, a party
 * message or a client command, depending on its first characters and on state left by earlier
 * packets. Enter empties the queue of sent packets, so each comparison covers one line only. The
 * line history, bark times and bark placement are tested directly, without packets.
 */
#include <gtest/gtest.h>

#include "chat/bark_rules.h"
#include "chat/outgoing_speech.h"
#include "data/language.h"
#include "settings/filter_lists.h"
#include "settings/settings_in_use.h"
#include "settings/speech_settings.h"
#include "support/core/test_session.h"
#include "support/files/sample_folder.h"

namespace {

constexpr Serial kFriend = 5, kStranger = 6;

// A base and not a member: bases are built in the order listed, so the folder exists when
// TestSession asks for its path.
struct WithFolder {
    SampleFolderCopy folder;
};

struct Speech : WithFolder, TestSession, testing::Test {
    Speech() : TestSession(folder.Path())
    {
        InitLocalization("enu");
        EnterAt({1060, 1060, 0});
        SpeechSettings::Get().spamLimit = 10'000;
        // Drops what entering the world has sent.
        TakeSentPackets();
    }

    static Packets Enter(std::u16string_view line)
    {
        SendInputLine(line);
        return TakeSentPackets();
    }

    static void Hear(Serial speaker, int type, std::u16string_view text)
    {
        // Speaker, a zero, kind of speech, hue and font; then the language, the name in 30 bytes
        // and the text.
        ByteWriter packet = BeginPacket(PacketId::UnicodeSpeech).U32(speaker).U16(0).U8(type).U16(33).U16(3);
        ReceivePacket(packet.FixedText("enu", 4).FixedText("Bo", 30).WideUnits(text, std::endian::big).U16(0));
    }

    static void ReceiveParty(std::string_view body)
    {
        ReceivePacket(BeginExtendedPacket(ExtendedCommand::Party).Append(Hex(body)));
    }
};

} // namespace

TEST_F(Speech, TheFirstCharacterChoosesTheKindOfSpeech)
{
    // The two hues differ, so the expected bytes also show which one was chosen.
    SettingsInUse::Get().speechHue = 0x34;
    SettingsInUse::Get().emoteHue = 0x225;
    // The first character is removed when it chooses a kind. A leading apostrophe is removed too
    // and keeps the next character from being read that way, so "'!i" says "!i". Plain text goes
    // out in the short packet 03; guild and alliance speech, and letters that do not fit it, need
    // the wide packet AD.
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"hi", "03 000B 00 0034 0003 'hi' 00"},
        {u":hi", "03 000B 02 0225 0003 'hi' 00"},
        {u";hi", "03 000B 08 0034 0003 'hi' 00"},
        {u"!hi", "03 000B 09 0034 0003 'hi' 00"},
        {u"'!i", "03 000B 00 0034 0003 '!i' 00"},
        {u".x", "03 000B 00 0034 0003 '.x' 00"},
        {u"[x", "03 000B 00 0034 0003 '[x' 00"},
        {u"\\a", "AD 0010 0D 003F 0003 'enu' 00 0061 0000"},
        {u"|a", "AD 0010 0E 0059 0003 'enu' 00 0061 0000"},
        {u"\u0416", "AD 0010 00 0034 0003 'enu' 00 0416 0000"},
    };
    for (const auto& [line, sent] : cases)
        EXPECT_EQ(Enter(line), Packets{Hex(sent)}) << UniStrToUtf8(line);
    EXPECT_EQ(Enter(u""), Packets{});

    // Until staff speech has been heard, "[x" is ordinary speech, as in the table above.
    Hear(kStranger, kStaffSpeech, u"hello");
    EXPECT_EQ(ReadLineMode(u"[x").type, kStaffSpeech);
}

TEST_F(Speech, WideSpeechCarriesItsKeywords)
{
    SpeechKeywords::Get().idByText = {{"*bank*", 2}, {"i*", 7}, {"sell", 3}, {"*nk", 1}};
    SpeechSettings::Get().unicodeSpeech = true;
    EXPECT_EQ(Enter(u"BANK"), Packets{Hex("AD 001A 00 0034 0003 'enu' 00 0042 0041 004E 004B 0000 0001 0002")});
    EXPECT_EQ(FindSpeechKeywords(u"I sell"), std::vector<std::uint16_t>{7});
}

TEST_F(Speech, APromptTakesTheNextLineOnly)
{
    ReceivePacket(BeginPacket(PacketId::UnicodePrompt).U32(7).U32(8).U32(0));
    // The answer skips the choice of kind, so the "!" stays. Its units are little-endian with no
    // zero at the end, unlike wide speech.
    EXPECT_EQ(Enter(u"!a"), Packets{Hex("C2 0017 00000007 00000008 00000001 'enu' 00 2100 6100")});
    ReceivePacket(BeginPacket(PacketId::AsciiPrompt).U32(7).U32(9).U32(0));
    // The ASCII answer leaves out the letter it cannot hold.
    EXPECT_EQ(Enter(u"\u00E9a"), Packets{Hex("9A 0011 00000007 00000009 00000001 'a' 00")});
    // The prompt is used up, so this line is ordinary speech again.
    EXPECT_EQ(Enter(u"a").at(0).at(0), 0x03);
}

TEST(LineHistory, BrowsesTheLastFortyLines)
{
    LineHistory history;
    EXPECT_FALSE(history.RecallPrevious());
    // Adds 41 lines, "A" to "i", one more than are kept, so "A" is dropped.
    for (char16_t letter = u'A'; letter <= u'A' + 40; ++letter)
        history.Add(CUnicodeString(1, letter));
    EXPECT_EQ(history.RecallPrevious(), u"i");
    EXPECT_FALSE(history.RecallNext());
    CUnicodeString oldest;
    while (const auto line = history.RecallPrevious())
        oldest = *line;
    EXPECT_EQ(oldest, u"B");
    // Running past the oldest line leaves the position on "B", so the next one is "C".
    EXPECT_EQ(history.RecallNext(), u"C");
}

TEST_F(Speech, WhatIsHeardObeysTheFilters)
{
    const CMobile& speaker = AddMobile(kStranger, {1061, 1060, 0});
    SetObsceneWords({u"bad"});
    Hear(kStranger, kNormalSpeech, u"a BAD day");
    EXPECT_EQ(overhead.Over(speaker), "a $#& day");

    Hear(kFriend, kGuildSpeech, u"hi");
    EXPECT_EQ(textUi.LastMessage(), "[Guild][Bo]: hi");
    EXPECT_EQ(textUi.messages.back().hue, SpeechSettings::Get().guildChatColor);

    textUi.messages.clear();
    SpeechSettings::Get().ignoreGuildChat = true;
    // The friend's line is dropped by the guild setting, the stranger's two by the list of ignored
    // players. The older text overhead stays as it was.
    SetIgnoredPlayers({{"Bo", kStranger}});
    Hear(kFriend, kGuildSpeech, u"hi");
    Hear(kStranger, kAllianceSpeech, u"hi");
    Hear(kStranger, kNormalSpeech, u"hi");
    EXPECT_TRUE(textUi.messages.empty());
    EXPECT_EQ(overhead.Over(speaker), "a $#& day");
}

TEST_F(Speech, BarksLastByTheirLengthAndTheWholeHundredsOfTheModifier)
{
    EXPECT_EQ(GetBarkDuration(1), 2000u);
    // The modifier counts in whole hundreds: 150 acts like 100, and 250 like 200. The result never
    // falls below 2000, which also covers 50 and -300.
    for (const auto& [percent, time] :
         {std::pair{100, 4000u}, {150, 4000u}, {250, 8000u}, {50, 2000u}, {-300, 2000u}}) {
        SpeechSettings::Get().barkTimeModifier = percent;
        EXPECT_EQ(GetBarkDuration(20), time) << percent;
    }
    SpeechSettings::Get().barkTimeModifier = 100;
    SpeechSettings::Get().scaleBarkTimes = false;
    // With scaling off, the length of the text no longer matters.
    EXPECT_EQ(GetBarkDuration(200), 3000u);
}

TEST(Barks, StackUpwardsInsideTheirBox)
{
    using Places = std::vector<Point>;
    const Rect box{10, 25, 110, 100};
    const Size barks[] = {{20, 30}, {60, 30}, {20, 30}};
    // Barks are centred on x and stacked up from y, the lowest listed first: 95 - 30 = 65, then
    // 35. The third would start at 5, above the box's top of 25.
    EXPECT_EQ(StackBarks(barks, {50, 95}, box), (Places{{40, 65}, {20, 35}})) << "the oldest does not fit";
    // Near the top left the stack is pushed right to 10 and down until its upper bark starts at
    // 25.
    EXPECT_EQ(StackBarks(barks, {0, 30}, box), (Places{{10, 55}, {10, 25}}));
    EXPECT_EQ(StackBarks(barks, {500, 500}, box), (Places{{90, 70}, {50, 40}}));
    EXPECT_EQ(StackBarks(std::vector<Size>{{20, 300}}, {50, 50}, box), (Places{{40, 25}})) << "the newest stays";
}

TEST_F(Speech, ThePartyFollowsTheServersLists)
{
    const PartyMemberTable& party = PartyMemberTable::Get();
    // The count of 255 is far more than the packet holds, so the list ends where whole serials run
    // out. The repeated 5 is skipped, leaving three members and one packet sent for each.
    ReceiveParty("01 FF 00000005 00000001 00000005 00000006 0000");
    EXPECT_FALSE(party.isLeader);
    EXPECT_EQ(party.members[0].name, "<Not Online>");
    EXPECT_EQ(party.members[2].serial, kStranger) << "nobody gets two slots";
    EXPECT_EQ(TakeSentPackets().size(), 3u);

    ReceivePacket(BeginPacket(PacketId::MobileStatus).U32(kFriend).FixedText("Bo", 30).U16(7).U16(9).U8(0).U8(0));
    // Takes out 6 and lists who remains. The message from 6 two lines on is therefore ignored, and
    // Bo's stays the last one shown.
    ReceiveParty("02 02 00000006 00000005 00000001");
    ReceiveParty("04 00000005 0068 0000");
    ReceiveParty("04 00000006 0078 0000");
    EXPECT_EQ(textUi.LastMessage(), "[Bo]: h");

    // With only the player left there is no party, and the player counts as leader again.
    ReceiveParty("02 01 00000005 00000001");
    EXPECT_FALSE(IsInParty());
    EXPECT_TRUE(party.isLeader);

    ByteWriter crowd = BeginExtendedPacket(ExtendedCommand::Party).U8(1).U8(30);
    for (Serial serial = 1; serial <= 30; ++serial)
        crowd.U32(serial);
    ReceivePacket(crowd);
    // Only the first ten of the thirty get a slot.
    EXPECT_TRUE(FindPartyMember(10));
    EXPECT_FALSE(FindPartyMember(11));
}

TEST_F(Speech, PartyCommands)
{
    EXPECT_EQ(Enter(u"/a"), Packets{});
    EXPECT_EQ(textUi.LastMessage(), "Note to self: a");
    // Without an invitation, accepting sends nothing. Once accepted, the invitation is used up, so
    // the later "/decline" has nothing to answer.
    EXPECT_EQ(Enter(u"/accept"), Packets{});
    ReceiveParty("07 00000005");
    EXPECT_EQ(Enter(u"/ACCEPT"), (Packets{Hex("BF 000A 0006 08 00000005"), Hex("BF 0007 0006 06 00")}));
    EXPECT_EQ(Enter(u"/decline"), Packets{});

    PartyMemberTable::Get().members = {{{kFriend, "Bo"}, {kPlayer, "Ann"}}};
    EXPECT_EQ(ReadLineMode(u"/t1  a").prefix, u"Tell [Bo]: ");
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"/T1  a", "BF 000E 0006 03 00000005 0061 0000"},
        {u"/t11", "BF 000E 0006 04 0074 0031 0031 0000"},
        {u"/add", "BF 000A 0006 01 00000000"},
        {u"/rem", "BF 000A 0006 02 00000000"},
        {u"/quit", "BF 000A 0006 02 00000001"},
    };
    for (const auto& [line, sent] : cases)
        EXPECT_EQ(Enter(line), Packets{Hex(sent)}) << UniStrToUtf8(line);
    // Slot 2 is the player.
    EXPECT_EQ(Enter(u"/t2 a"), Packets{});
    // The text is cut to 118 letters: 6 bytes of header, 236 of text and 2 for the zero.
    EXPECT_EQ(Enter(u"/" + CUnicodeString(200, u'a')).at(0).size(), 244u);
}

TEST_F(Speech, ClientCommandsNeedABodyThatAllowsThem)
{
    // The body is not yet known as human, so the command goes out as ordinary speech.
    EXPECT_EQ(Enter(u".where").size(), 1u);
    folder.Write("mobtypes.txt", "400 HUMAN 10\n");
    GetPlayer().SetGraphic(kHumanBody);
    // The table is read from the file just written, so this must come after Write.
    CMobTypeTable::LoadMobTypes();
    EXPECT_EQ(Enter(u".where"), Packets{});
    EXPECT_TRUE(textUi.LastMessage().starts_with("You are at: 1060 1060 0"));
    EXPECT_EQ(Enter(u"=action bow"), Packets{Hex("12 0008 C7 'bow' 00")});
    // An unknown command is still sent as speech, even with a human body.
    EXPECT_EQ(Enter(u".x"), Packets{Hex("03 000B 00 0034 0003 '.x' 00")});
}
