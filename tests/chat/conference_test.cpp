/*
 * Feeds chat packets from the server into a session and checks the conference lists, the lines
 * shown and the commands sent back. Server messages are a numeric code with up to two texts, while
 * commands to the server are a single letter followed by text. Most tests first receive code 1005,
 * which opens the chat. The last test covers the translation client, whose requests are all
 * refused without a connection.
 */
#include <gtest/gtest.h>

#include "chat/translation.h"
#include "data/language.h"
#include "platform/socket.h"
#include "settings/translation_settings.h"
#include "support/core/test_session.h"
#include "support/files/sample_folder.h"

namespace {

struct Conference : TestSession, testing::Test {
    Conference() : TestSession(SampleDataFolder()) { InitLocalization("enu"); }

    static void Receive(int code, std::u16string_view first = {}, std::u16string_view second = {})
    {
        // Both texts end with a zero unit, so the packet holds two even when the caller gives
        // none.
        ByteWriter packet = BeginPacket(PacketId::ChatMessage).U16(code).FixedText("enu", 4);
        ReceivePacket(packet.WideUnits(first, std::endian::big).U16(0).WideUnits(second, std::endian::big).U16(0));
    }

    /// Each command as its code and its text.
    static CUnicodeString TakeCommands()
    {
        CUnicodeString commands;
        for (const Bytes& bytes : TakeSentPackets()) {
            PacketReader packet(bytes);
            packet.Skip(4);
            commands += packet.WideText(std::endian::big);
        }
        return commands;
    }

    const ConferenceChat& chat = session.chat.conference;
};

} // namespace

TEST_F(Conference, TheListsLastWhileTheChatIsOpen)
{
    // Arrives before the chat is open and must not survive into the list, which is why naming it
    // later leaves `current` empty.
    Receive(1000, u"Early");
    Receive(1005);
    Receive(1000, u"Quay", u"0");
    // A known name updates its entry instead of adding another, here turning on the password mark.
    Receive(1000, u"Quay", u"1");
    ASSERT_EQ(chat.conferences.size(), 1u);
    EXPECT_TRUE(chat.conferences[0].hasPassword);
    Receive(1009, u"Quay");
    EXPECT_EQ(chat.current, u"Quay");
    Receive(1009, u"Early");
    EXPECT_EQ(chat.current, u"");

    // A digit and an optional part in angle brackets come before the name. "3<abc>Bo" therefore
    // updates Bo, while the last three hold no name and add nobody.
    for (const auto* person : {u"0Bo", u"3<abc>Bo", u"0Cy", u"", u"1<abc", u"1<abc>"})
        Receive(1006, person);
    Receive(3, u"Cy");
    ASSERT_EQ(chat.persons.size(), 1u);
    EXPECT_EQ(chat.persons[0].GetLabel(), u"Bo(-v +o)");
    EXPECT_EQ(TakeCommands(), u"");

    Receive(1004);
    EXPECT_EQ(TakeCommands(), u"X");
    EXPECT_TRUE(chat.persons.empty());
}

TEST_F(Conference, MessagesAreFormattedFromTheTable)
{
    Receive(1005);
    // The "%1" here is a speaker's text and must come out as typed, not be filled in a second
    // time.
    Receive(39, u"4Bo", u"%1");
    const ChatLine line = chatUi.lines.at(0);
    EXPECT_EQ(line.text, u"[Bo, to you]: %1");
    EXPECT_EQ(line.type, kOwnLine);
    EXPECT_EQ(line.text.substr(line.nameStart, line.nameLength), u"Bo");

    // The packet ends right after its code, so both texts count as empty and only the punctuation
    // of the format is left.
    ReceivePacket(BeginPacket(PacketId::ChatMessage).U16(37));
    EXPECT_EQ(chatUi.lines.back().text, u": ");
    Receive(1002);
    EXPECT_EQ(chatUi.lines.back().text, u"Error");
    ReceivePacket(
        BeginPacket(PacketId::ChatText).U32(0).U16(2).WideUnits(CUnicodeString(2000, u'a'), std::endian::big));
    // 2000 letters are cut to 1023.
    EXPECT_EQ(chatUi.lines.back().text.size(), 1023u);
}

TEST_F(Conference, CommandsGoOutWithTheirCodesAndRefuseDelimiters)
{
    Receive(1005);
    // Command words match in any case, and everything after the first space is sent as typed, both
    // spaces before "hi" included.
    for (const auto& [typed, sent] :
         {std::pair{u"hello", u"ahello"}, {u"/TELL Bo  hi", u"eBo  hi"}, {u"/allow-tells", u"q"}}) {
        SendChatText(typed);
        EXPECT_EQ(TakeCommands(), sent);
    }
    JoinConference(u"Quay", u"pw");
    CreateConference(u"Inn", u"pw");
    EXPECT_EQ(TakeCommands(), u"b\"Quay\" \"pw\"cInn {pw}");

    // Quotes and braces mark off the fields in these commands, so a name or password containing
    // them would be split in the wrong place. Nothing is sent, and each refusal shows one line.
    JoinConference(u"Quay", u"p\"w");
    CreateConference(u"Inn {x}", u"");
    EXPECT_EQ(TakeCommands(), u"");
    EXPECT_EQ(chatUi.lines.size(), 2u);

    SendOpenChatRequest(CUnicodeString(40, u'a'));
    const Bytes request = TakeSentPackets().at(0);
    // The 40 letters are cut so that the packet is 64 bytes long and still ends with a zero unit.
    EXPECT_EQ(Bytes(request.begin() + 58, request.end()), Hex("0061 0061 0000"));
}

TEST_F(Conference, TheTranslationClientNeverConnectsAndRefusesEveryRequest)
{
    // A real listening socket, so that any attempt to connect would show up in Accept at the end.
    Socket translator = Socket::Listen({kLoopbackAddress, 0});
    ASSERT_TRUE(translator.IsOpen());
    // The settings must name the server before InitLanguageTranslation is called.
    TranslationSettings::Get().translationServer = true;
    TranslationSettings::Get().translationServerIpAddress = {kLoopbackAddress, translator.LocalEndpoint().port};

    LanguageTranslationServer& client = session.chat.translation;
    InitLanguageTranslation();
    EXPECT_TRUE(client.isInstalled());
    EXPECT_FALSE(client.isConnected());
    EXPECT_EQ(client.connection.lastError, Transfer::Status::Failed);
    EXPECT_EQ(client.userLanguageCode(), "enu");
    ASSERT_TRUE(client.translatesAutomatically("deu"));

    bool answered = false;
    EXPECT_FALSE(client.requestTranslation(u"Gibt es Neues?", [&answered](const CUnicodeString&) { answered = true; }));
    // Gives a late answer its chance to arrive before the check that the callback was never
    // called.
    PollTranslationServer();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(translator.Accept().IsOpen()) << "nothing tried to connect";

    client.uninstall();
    EXPECT_FALSE(client.isInstalled());
}
