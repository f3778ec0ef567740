/*
 * Reads gump layouts with odd, missing and extreme arguments, and builds a reply too large for one
 * packet. The expected arrays name only their first numbers; the rest are zero and are compared as
 * well.
 */
#include <gtest/gtest.h>

#include "net/gump_layout.h"

TEST(GumpLayout, ReadsIrregularArguments)
{
    const auto commands = ReadGumpLayout("junk{ GUMPPIC 1 x 3 HUE=5 hue=6 class=Virtue }{gumppic 1 2}{nosuch 1}{}"
                                         "{tilepic -4 5 3000,38}{button 1 2 three 4}{page\t7}"
                                         "{xmfhtmltok 1 2 3 4 5 6 7 8 @a b@@#9@}{mastergump 4294967295");
    // The short gumppic, the unknown name, the empty braces and the page with a tab give nothing.
    // The last command counts although its brace is never closed.
    ASSERT_EQ(commands.size(), 5U);
    // The x reads as 0, and the later of the two hues wins.
    EXPECT_EQ(commands[0].numbers, (std::array<int, 11>{1, 0, 3, 6}));
    EXPECT_EQ(commands[0].className, "Virtue");
    EXPECT_EQ(commands[1].numbers, (std::array<int, 11>{-4, 5, 3000, 38}));
    EXPECT_EQ(commands[2].numbers, (std::array<int, 11>{1, 2}));
    EXPECT_EQ(commands[3].messageArguments, u"a b\t#9");
    EXPECT_EQ(commands[4].numbers[0], -1);
}

TEST(GumpLayout, ShortMessageCommandEndsIt)
{
    // This command needs eight numbers before its text. With seven, reading stops there, so
    // noclose is lost too.
    EXPECT_EQ(ReadGumpLayout("{nomove}{xmfhtmltok 1 2 3 4 5 6 7}{noclose}").size(), 1U);
}

TEST(GumpLayout, AReplyKeepsWithinThePacketLengthByLeavingOutTheLastEntries)
{
    GumpReply reply{.serial = 1, .gumpId = 2, .button = 3, .switches = {4, 5}, .entries = {}};
    const CUnicodeString longText(300, u'x');
    reply.entries.resize(200);
    for (std::size_t n = 0; n < reply.entries.size(); ++n)
        reply.entries[n] = {static_cast<int>(n), longText};
    const PacketBuffer packet = BuildGumpReplyPacket(reply);
    const Bytes& bytes = packet.Data();
    ASSERT_LE(bytes.size(), 0xFFFFU);
    EXPECT_EQ(bytes[1] << 8 | bytes[2], static_cast<int>(bytes.size()));
    // The id, the length, four numbers of four bytes and two switches: 27 bytes.
    const std::size_t entryCountAt = 1 + 2 + 4 * 4 + 4 * 2;
    const int kept = bytes[entryCountAt + 2] << 8 | bytes[entryCountAt + 3];
    // Each entry is cut to 239 characters: 4 + 478 bytes.
    EXPECT_EQ(kept, static_cast<int>((0xFFFF - entryCountAt - 4) / 482));
    EXPECT_EQ(bytes.size(), entryCountAt + 4 + static_cast<std::size_t>(kept) * 482);
}

TEST(GumpLayout, PlacesAndSizesKeepToSixteenBitsAndIdsKeepTheirThirtyTwo)
{
    const auto commands = ReadGumpLayout("{button 70000 -70000 1 2 1 0 4294967295}"
                                         "{resizepic 2147483647 0 9200 -2147483648 40000}"
                                         "{buttontileart 0 0 1 2 1 0 5 3000 100000 99999 -99999}"
                                         "{tooltip 1061114 2147483647 -2147483648 70000 5 3004}");
    ASSERT_EQ(commands.size(), 4U);
    // 70000 stops at 32767 where plain truncation would give 4464. The last number is an id and
    // keeps all its bits, which read as -1.
    EXPECT_EQ(commands[0].numbers, (std::array<int, 11>{32767, -32768, 1, 2, 1, 0, -1}));
    EXPECT_EQ(commands[1].numbers, (std::array<int, 11>{32767, 0, 9200, -32768, 32767}));
    EXPECT_EQ(commands[2].numbers, (std::array<int, 11>{0, 0, 1, 2, 1, 0, 5, 3000, 100000, 32767, -32768}));
    EXPECT_EQ(commands[3].numbers, (std::array<int, 11>{1061114, 32767, -32768, 32767, 5, 3004}));
}
