/*
 * Pins the bytes of the client's packets, and checks the reader, the buffer and the dispatcher
 * that they pass through. Expected packets are written as text for Hex, where spaces only separate
 * and quoted parts stand for their characters. Most cases sit in one table that pairs a built
 * packet with its bytes, so a new request needs one more row there.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "base/version.h"
#include "net/packet_dispatcher.h"
#include "net/requests/login_requests.h"
#include "net/requests/text_requests.h"
#include "net/requests/window_requests.h"
#include "net/requests/world_requests.h"
#include "settings/settings.h"
#include "support/sent_packets.h"

namespace {

std::string Zeros(std::size_t count)
{
    // Two digits for each byte.
    return std::string(2 * count, '0');
}

TEST(PacketReader, StartsAtTheBodyAndNeverPassesTheEnd)
{
    const Bytes packet = Hex("1C 000C 0102 'abc'00 'def'");
    PacketReader reader(packet);
    EXPECT_EQ(reader.U16(), 0x0102);
    // The bound limits what is returned, not what is read: the reader still moves past the whole
    // string and its terminator.
    EXPECT_EQ(PacketGetBoundedString(reader, 2), "ab");
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(PacketGetString(reader), std::nullopt);
    // Counted from the body: two bytes for the number and four for the string. The failed read of
    // the unterminated rest does not move it, but Ok stays false from then on.
    EXPECT_EQ(reader.Offset(), 6U);
    EXPECT_FALSE(reader.Ok());

    const Bytes fixed = Hex("73 07");
    // A packet of fixed size has no length field, so its body begins right after the id.
    EXPECT_EQ(PacketReader(fixed).U8(), 7);
    // Only one byte is left for a two-byte number, which therefore reads as 0.
    EXPECT_EQ(PacketReader(fixed).U16(), 0);
}

TEST(PacketBuffer, TakesItsLengthFromTheTableOrIsNoPacket)
{
    EXPECT_EQ(PacketBuffer(BeginPacket(PacketId::ClientVersion)).Data(), Hex("BD 0003"));
    // The table gives this id five bytes, so the single one written is filled up with zeros.
    EXPECT_EQ(PacketBuffer(BeginPacket(PacketId::DoubleClick).U8(1)).Data(), Hex("06 01000000"));
    // Here the table says two bytes, and the rest is cut off.
    EXPECT_EQ(PacketBuffer(BeginPacket(PacketId::KeepAlive).U32(0x01020304)).Data(), Hex("73 01"));
    // With its header of three bytes this comes to 0x10000, one more than the length field can
    // hold.
    EXPECT_TRUE(PacketBuffer(BeginPacket(PacketId::ClientVersion).Zeros(0xFFFD)).IsEmpty());
}

TEST(PacketDispatcher, SeveralOwnersShareTheExtendedPacket)
{
    PacketDispatcher dispatcher;
    std::vector<int> seen;
    dispatcher.Register(ExtendedCommand::Facet, [&](PacketReader packet) { seen.push_back(packet.U8()); });
    // The minus sign shows in the result which of the two handlers ran. Each reader begins behind
    // the command word.
    dispatcher.Register(ExtendedCommand::MovementFlags, [&](PacketReader packet) { seen.push_back(-packet.U8()); });
    // Only the first two have an owner. A command nobody registered, a packet too short to hold
    // one, an unknown id and an id without a handler must all pass without effect.
    for (const char* packet : {"BF 0006 0008 03", "BF 0006 0026 02", "BF 0006 0099 01", "BF 0003", "F0", "73 00"})
        dispatcher.Dispatch(Hex(packet));
    EXPECT_EQ(seen, (std::vector{3, -2}));
}

TEST(Requests, HaveTheirLayouts)
{
    const Settings settings;
    // The first number goes out with its low byte first, 0201, unlike the 03040506 after it.
    const LoginBlock block{0x0102, true, 0x03040506, 7};
    const std::string blockBytes = Zeros(5) + "0201 0000 01 03040506 07" + Zeros(15);
    // The 5 among the three attributes goes out as 0A, raised to ten, while 60 and 12 stay as 3C
    // and 0C. The fields holding 0x14 and 0x15 are sent as zeros for this character.
    const NewCharacter woman{"Eve", true, true, 0, 60, 5,    12,  {{{1, 50}, {2, 40}, {3, 10}}}, 0x11, 0x12, 0x13,
                             0x14,  0x15, 1,    2, 3,  0x16, 0x17};
    // The first line takes two bytes in UTF-8. With its terminator a bulletin line states a length
    // of 3, and the empty line one of 1.
    const std::u16string lines[] = {u"é", u""};
    // A purchase sends the 26 as 1A ahead of the serial and the amount; a sale leaves it out.
    const CartItem cart[] = {{5, 2, 26}};
    const std::uint16_t keywords[] = {0x0123};
    const Serial serials[] = {1, 2};
    const std::uint8_t extra[] = {0x00, 0x20, 0x01};
    const Bytes block196(196, 0);
    const std::string version = GetClientVersionString();

    // Text differs from packet to packet: speech has its wide characters high byte first, while
    // the prompt reply and the chat command have them low byte first, and book pages use UTF-8.
    // Names and passwords fill fixed fields of 30 bytes with zeros. Where a length stands before a
    // text, check whether it counts the terminator: the text entry reply does, with 2 for one
    // letter. The help request cuts 300 characters to 256.
    const std::pair<PacketBuffer, std::string> cases[] = {
        {BuildCreateCharacterPacket(woman, block, 0x7F000001),
         "00 EDEDEDED FFFF FFFF 00 'Eve'" + Zeros(27) + blockBytes +
             "03 3C0A0C 0132 0228 030A 0011 0012 0013 0000 0000 01 02 00000003 7F000001 0016 0017"},
        {BuildSelectCharacterPacket("Al", block, 2, 0x7F000001),
         "5D EDEDEDED 'Al'" + Zeros(28) + blockBytes + "00000002 7F000001"},
        {BuildAccountLoginPacket("me", "pw", 9), "80 'me'" + Zeros(28) + "'pw'" + Zeros(28) + "09"},
        {BuildGameServerLoginPacket(0x01020304, "me", "pw"), "91 01020304 'me'" + Zeros(28) + "'pw'" + Zeros(28)},
        {BuildDeleteCharacterPacket(1, "pw", 5), "83 'pw'" + Zeros(28) + "00000001 00000005"},
        {BuildDisconnectNotice(), "01 FFFFFFFF"},
        {BuildConfigFilePacket(true, 3, Hex("AABB")), "D0 0006 03 AABB"},
        {BuildConfigFilePacket(false, 3, Hex("AABB")), ""},
        {BuildLogoutPacket(true), "D1 01"},
        {BuildLogoutPacket(false), ""},
        {BuildWalkRequest(0x81, 2, 3), "02 81 02 00000003"},
        {BuildDropItemPacket(1, {2, 3, -1}, kDropOnGround), "08 00000001 0002 0003 FF FFFFFFFF"},
        {BuildWearItemPacket(1, 2, 3), "13 00000001 02 00000003"},
        {BuildPopupHelpRequest(1, "enu"), "B6 00000001 00 'enu'"},
        {BuildPropertyBatchRequest(serials), "D6 000B 00000001 00000002"},
        {BuildTargetResponse({1, 2, 3, 4, {5, 6, -2}, 7}), "6C 01 00000002 03 00000004 0005 0006 FFFE 0007"},
        {BuildTextCommandPacket(TextCommand{0x6B}, "vislist 0"), "12 000E 6B 'vislist 0'00"},
        {BuildAsciiSpeechPacket({2, 52, 3}, "hi"), "03 000B 02 0034 0003 'hi'00"},
        {BuildUnicodeSpeechPacket({0, 52, 3}, "enu", u"h", keywords), "AD 0012 00 0034 0003 'enu'00 0068 0000 0123"},
        {BuildPromptReplyPacket({1, 2, 1}, "a"), "9A 0011 00000001 00000002 00000001 'a'00"},
        {BuildUnicodePromptReplyPacket({1, 2, 1}, "enu", u"a"), "C2 0015 00000001 00000002 00000001 'enu'00 6100"},
        {BuildTextEntryReplyPacket(1, 2, true, "a"), "AC 000E 00000001 0002 01 0002 'a'00"},
        {BuildHelpRequestPacket(std::string(300, 'x')), "9B 00 '" + std::string(256, 'x') + "'"},
        {BuildProfilePacket(1, u"a"), "B8 000E 01 00000001 0001 0001 0061"},
        {BuildBookPageRequest(1, 2), "66 000D 00000001 0001 0002 FFFF"},
        {BuildBookPageWritePacket(1, 2, lines), "66 0011 00000001 0001 0002 0002 C3A900 00"},
        {BuildOldBookHeaderPacket(1, "t", "a"), "93 00000001 00000000 't'" + Zeros(59) + "'a'" + Zeros(29)},
        {BuildBookHeaderPacket(1, "t", "a"), "D4 0013 00000001 00000000 0002 't'00 0002 'a'00"},
        {BuildBulletinBoardRequest(BulletinRequest::Summary, 1, 2), "71 000C 04 00000001 00000002"},
        {BuildBulletinPostPacket(1, 2, u"", lines), "71 0015 05 00000001 00000002 0100 02 03C3A900 0100"},
        {BuildTradeActionPacket(TradeAction::Accept, 1, 1), "6F 0011 02 00000001 00000001 00000000 00"},
        {BuildBuyItemsPacket(1, 2, cart), "3B 000F 00000001 02 1A 00000005 0002"},
        {BuildSellItemsPacket(1, cart), "9F 000F 00000001 0001 00000005 0002"},
        {BuildMenuChoicePacket(1, 2, 3, 4, 5), "7D 00000001 0002 0003 0004 0005"},
        {BuildCoursePinPacket(1, CoursePinAction::Move, 2, {25, 33}), "56 00000001 03 02 0001 0002"},
        // A fixed packet is padded or cut to its length in silence, so these show that each fills it exactly.
        {BuildSelectShardPacket(0x0102), "A0 0102"},
        {BuildKeepAlivePacket(), "73 00"},
        {BuildUpdateRangePacket(18), "C8 12"},
        {BuildWalkResyncPacket(), "22 00 00"},
        {BuildSingleClickPacket(1), "09 00000001"},
        {BuildDoubleClickPacket(0x80000001), "06 80000001"},
        {BuildAttackRequest(1), "05 00000001"},
        {BuildPickUpItemPacket(1, 2), "07 00000001 0002"},
        {BuildMobileQueryPacket(MobileQuery::Skills, 1), "34 EDEDEDED 05 00000001"},
        {BuildWarModeRequest(true, extra), "72 01 002001"},
        {BuildDeathScreenReply(DeathScreenReply::FadeEnded), "2C 02"},
        {BuildRenamePacket(1, "Rex"), "75 00000001 'Rex'" + Zeros(27)},
        {BuildNameRequestPacket(1), "98 0007 00000001"},
        {BuildHuePickerReply(1, 2, 3), "95 00000001 0002 0003"},
        {BuildSkillLockPacket(1, 2), "3A 0006 0001 02"},
        {BuildTipRequestPacket(7, false), "A7 0007 00"},
        {BuildMapBlockReportPacket(1, 2, block196), "C5 00000001 0002" + Zeros(196)},
        {BuildChatTextCommandPacket("CLOSE", "Al", u"a", u""),
         "12 0018 F7 'CLOSE'00 0002 'Al' 0004 6100 0000 0002 0000"},
        {BuildClientVersionPacket(), Format("BD %04zX '", 4 + version.size()) + version + "'00"},
        {BuildWindowSizePacket({640, 480}), "BF 000D 0005 00000280 000001E0"},
        {BuildLanguagePacket("enu"), "BF 0009 000B 'enu'00"},
        {BuildClientFlagsPacket(3), "BF 000A 000F 0A 00000003"},
        {BuildCastSpellPacket(4, 0), "BF 0009 001C 0002 0004"},
        {BuildCastSpellPacket(4, 9), "BF 000D 001C 0001 00000009 0004"},
        {BuildUseItemOnTargetPacket(1, 2), "BF 000D 002C 00000001 00000002"},
        {BuildStatLockPacket(1, 2), "BF 0007 001A 01 02"},
        {BuildMessengerPacket(1), "BB 00000001 00000001"},
    };
    for (const auto& [packet, expected] : cases)
        EXPECT_EQ(packet.Data(), Hex(expected)) << expected;
}

TEST(Requests, LongBulletinLineIsCutBetweenCharacters)
{
    const Bytes packet = BuildBulletinPostPacket(1, 2, std::u16string(200, u'€'), {}).Data();
    PacketReader reader(packet);
    // The request byte and two serials come before the length of the subject.
    reader.Skip(9);
    // One byte holds the length, terminator included. Each character takes three bytes, so 84 of
    // them make 252 + 1 = 253, while 85 would need 256. Cutting at the byte limit instead would
    // leave part of a character at the end.
    EXPECT_EQ(reader.U8(), 253);
    EXPECT_EQ(Utf8ToUniStr(reader.Text()), std::u16string(84, u'€'));
}

} // namespace
