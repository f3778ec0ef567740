// The client and the test server share their codec, so it is pinned here to values from outside the project.

#include <gtest/gtest.h>
#include <zlib.h>

#include <numeric>

#include "net/stream/ciphers.h"
#include "net/stream/huffman_codes.h"
#include "net/stream/packet_decoder.h"
#include "support/sent_packets.h"
#include "test_server/wire/huffman_encoder.h"

namespace {

TEST(Twofish, MatchesThePublishedAnswers)
{
    // Each answer is the next plain text, and the plain text before it is the next key.
    const char* const answers[] = {"9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419",
                                   "019F9809DE1711858FAAC3A3BA20FBC3"};
    Bytes key(16);
    Bytes block(16);
    for (const char* answer : answers) {
        ByteReader words(key);
        const Twofish twofish({words.U32(), words.U32(), words.U32(), words.U32()});
        // Must come before the encryption, which overwrites the block in place. The first two
        // rounds thus both use the zero key, and the third uses the first answer.
        key = block;
        twofish.EncryptBlock(std::span(block).first<16>());
        EXPECT_EQ(block, Hex(answer));
    }
}

TEST(Md5, PassesTheSuiteOfRfc1321)
{
    // The message of 62 characters has no room left in its 64-byte block for the padding and the
    // length, and the one of 80 is longer than a block, so both run through a second one.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, expected] : cases) {
        const Md5Digest digest = ComputeMd5(AsBytes(message));
        EXPECT_EQ(Bytes(digest.begin(), digest.end()), Hex(expected)) << message;
    }
}

TEST(Huffman, TableHasItsKnownChecksum)
{
    std::string joined;
    // The commas keep the borders between codes in the checksum: a bit moved from the end of one
    // code to the start of the next would otherwise go unnoticed.
    for (const std::string_view code : kHuffmanCodes)
        joined += (joined.empty() ? "" : ",") + std::string(code);
    EXPECT_EQ(crc32_z(0, AsBytes(joined).data(), joined.size()), 0xFFA51A22U);
    // 01110110 for 0x73, 00 for 0, 1101 for the end, and two bits of filling.
    EXPECT_EQ(HuffmanEncode(Hex("73 00")), Hex("76 34"));
}

TEST(Ciphers, LoginStreamIsTheOneInTheProtocolDocument)
{
    // Run over zeros, the cipher leaves its bare key stream.
    Bytes stream(40);
    LoginStreamCipher(0x7F000001).Apply(stream);
    EXPECT_EQ(stream, Hex("AE23E58637EF03F58E336D4255DE9BB9A8A0A42667C7973FEB8134EE83356EC315FE0BF18C326D42"));
}

TEST(Ciphers, GameStreamIsTheCountingTableEncryptedAgainAndAgain)
{
    const Twofish twofish({0x04030201, 0x04030201, 0x04030201, 0x04030201});
    Bytes table(256);
    std::iota(table.begin(), table.end(), 0);
    Bytes expected;
    // The table is not reset between rounds: the second 256 bytes are the first 256 encrypted once
    // more.
    for (int refill = 0; refill < 2; ++refill) {
        for (std::size_t offset = 0; offset < table.size(); offset += 16)
            twofish.EncryptBlock(std::span(table).subspan(offset).first<16>());
        expected.insert(expected.end(), table.begin(), table.end());
    }

    GameStreamCipher cipher(0x01020304, true);
    Bytes pad(16);
    // The pad is the MD5 digest of the first 256 bytes of the stream. Making it must not use them
    // up, since the check below expects the stream from its start.
    cipher.MakeReceivePad().Apply(pad);
    const Md5Digest digest = ComputeMd5(ByteSpan(expected).first(256));
    EXPECT_EQ(pad, Bytes(digest.begin(), digest.end()));

    Bytes stream(512);
    // Cut at 100, so that the second call has to go on in the middle of a table and then cross the
    // refill at 256.
    cipher.Apply(std::span(stream).first(100));
    cipher.Apply(std::span(stream).subspan(100));
    EXPECT_EQ(stream, expected);
}

/// A decoder in game mode with a pad, or in login mode, and a server that writes for it.
struct Stream {
    explicit Stream(bool gameMode)
    {
        decoder.SetGameMode(gameMode);
        // Handed over before anything is encoded, so that both ends begin the pad at the same
        // place.
        decoder.SetReceivePad(serverPad);
    }

    // Each packet is compressed on its own, then the pad runs over the joined bytes. The pad moves
    // on with every call, so in game mode the results must be fed in the order they were made.
    Bytes Encode(const std::vector<Bytes>& sent)
    {
        Bytes wire;
        for (const Bytes& packet : sent) {
            const Bytes encoded = decoder.IsGameMode() ? HuffmanEncode(packet) : packet;
            wire.insert(wire.end(), encoded.begin(), encoded.end());
        }
        if (decoder.IsGameMode())
            serverPad.Apply(wire);
        return wire;
    }

    // The bytes must fit into the decoder's free space. The result is that of ExtractPackets:
    // false once the decoder gives up on the stream.
    bool Feed(ByteSpan wire)
    {
        std::ranges::copy(wire, decoder.FreeSpace().begin());
        decoder.AddReceived(wire.size());
        return decoder.ExtractPackets();
    }

    bool Send(const std::vector<Bytes>& sent) { return Feed(Encode(sent)); }

    ReceivePad serverPad{ComputeMd5(AsBytes("pad"))};
    std::vector<Bytes> packets;
    PacketDecoder decoder{[this](ByteSpan packet) {
        packets.emplace_back(packet.begin(), packet.end());
        // Stands for a handler that closes the connection while the decoder is still handing out
        // packets.
        if (packet[0] == 0x82)
            decoder.Reset();
    }};
};

const Bytes kPause = Hex("33 01");
const Bytes kResume = Hex("33 00");

Bytes LongPacket(std::size_t length)
{
    ByteWriter packet = BeginPacket(PacketId::AsciiSpeech);
    while (packet.Length() < length)
        packet.U8(packet.Length());
    return PacketBuffer(packet).Data();
}

class BothModes : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Framing, BothModes, testing::Bool());

TEST_P(BothModes, StreamDecodesAlikeHoweverItIsCut)
{
    const std::vector<Bytes> sent = {Hex("55"), LongPacket(300), kPause,  Hex("73 07"),
                                     kPause,    Hex("BD 0003"),  kResume, Hex("22 01 02")};
    // The first pause reaches the handler and holds back what follows. The second pause and the
    // resume are used up by the decoder, so sent[4] and sent[6] are missing.
    const std::vector<Bytes> expected = {sent[0], sent[1], kPause, sent[3], sent[5], sent[7]};
    const Bytes wire = Stream(GetParam()).Encode(sent);

    // Single bytes split every length field and every code longer than eight bits, while 7 and 17
    // make the cuts fall at changing places.
    for (const std::size_t piece : {wire.size(), std::size_t{1}, std::size_t{7}, std::size_t{17}}) {
        // A new one for each size, because the pad has to start over with the wire.
        Stream stream(GetParam());
        for (std::size_t offset = 0; offset < wire.size(); offset += piece)
            ASSERT_TRUE(stream.Feed(ByteSpan(wire).subspan(offset, std::min(piece, wire.size() - offset))));
        EXPECT_EQ(stream.packets, expected) << "in pieces of " << piece;
    }
}

TEST_P(BothModes, PauseHoldsPacketsUntilTheBufferIsFull)
{
    Stream stream(GetParam());
    const Bytes large = LongPacket(0x8000);
    const std::size_t fitting = GetParam() ? 2 : 16;
    stream.Send({kPause});
    for (std::size_t i = 0; i < fitting; ++i)
        stream.Send({large});
    // Only the pause itself has come through so far.
    EXPECT_EQ(stream.packets.size(), 1U);

    stream.Send({large, Hex("73 00")});
    // One more large packet no longer fits, so everything held is let go: the pause, the held
    // ones, the large one and the last make fitting + 3. Holding on would block the stream for
    // good, as the resume could not get in.
    EXPECT_EQ(stream.packets.size(), fitting + 3);
    EXPECT_EQ(stream.packets.back(), Hex("73 00"));
}

TEST_P(BothModes, HandlerThatClosesTheStreamEndsIt)
{
    Stream stream(GetParam());
    stream.Send({kPause, Hex("82 00"), Hex("73 01"), kResume, Hex("73 02")});
    // What lay behind the closing packet in the buffer is dropped, the resume included.
    EXPECT_EQ(stream.packets, (std::vector{kPause, Hex("82 00")}));
}

TEST(Framing, CompressedPacketThatDisagreesWithTheTableIsDropped)
{
    Stream stream(true);
    EXPECT_TRUE(
        stream.Send({Hex("F0 01"), Hex("73"), Hex("73 00 00"), Hex("1C 0002"), Hex("1C 00"), {}, Hex("73 05")}));
    EXPECT_EQ(stream.packets, std::vector<Bytes>{Hex("73 05")});

    // A packet larger than the buffer does end the stream.
    EXPECT_FALSE(stream.Send({Bytes(PacketDecoder::kPacketBufferSize + 1)}));
}

TEST(Framing, PlainStreamGetsPastNonsenseAndKeepsALastByteWaiting)
{
    Stream stream(false);
    stream.Feed(Hex("F0  1C 0001  55"));
    // Without end codes the decoder has to step over nonsense: an unknown id counts as one byte,
    // and a length of 1, less than its own header, as three. The 55 is a whole packet but waits
    // for another byte to follow.
    EXPECT_EQ(stream.packets, (std::vector<Bytes>{Hex("F0"), Hex("1C 0001")}));
    stream.Feed(Hex("73"));
    EXPECT_EQ(stream.packets.back(), Hex("55"));
}

} // namespace
