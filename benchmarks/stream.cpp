// Decoding a game server's stream, against zlib inflating the same packets with Huffman coding alone.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "net/stream/packet_decoder.h"
#include "platform/random.h"
#include "test_server/scene/object_packets.h"
#include "test_server/wire/huffman_encoder.h"

namespace {

constexpr int kPacketCount = 10'000;

/// What a busy square sends: mostly steps, some items and some talk.
std::vector<Bytes> MakePackets()
{
    RandomGenerator random;
    std::vector<Bytes> packets;
    for (int i = 0; i < kPacketCount; ++i) {
        const SceneObject object{.name = "Maren",
                                 .graphic = static_cast<GraphicId>(400 + random.Next() % 3000),
                                 .position = {1000 + random.Next() % 100, 1000 + random.Next() % 100, 0},
                                 .hue = static_cast<HueId>(random.Next() % 1200),
                                 .direction = static_cast<std::uint8_t>(random.Next() % 8),
                                 .serial = static_cast<Serial>(random.Next())};
        // Values 0 to 5 give a step, 6 to 8 an item and 9 a line of talk.
        const int kind = random.Next() % 10;
        const PacketBuffer packet = kind < 6   ? BuildMobileMove(object)
                                    : kind < 9 ? BuildWorldItem(object)
                                               : BuildAsciiSpeech(object, {}, "Fresh bread and cheese for sale here!");
        packets.push_back(packet.Data());
    }
    return packets;
}

// Encodes each packet on its own before joining, so one benchmark can join Huffman-coded packets
// and the other, with std::identity, plain ones.
template <class Encode>
Bytes Concatenate(const std::vector<Bytes>& packets, Encode encode)
{
    ByteWriter all;
    for (const Bytes& packet : packets)
        all.Append(encode(packet));
    return all.Data();
}

void StreamDecode(benchmark::State& state)
{
    const ReceivePad pad = GameStreamCipher(1, true).MakeReceivePad();
    Bytes wire = Concatenate(MakePackets(), HuffmanEncode);
    // A temporary copy does the work, so that `pad` stays as it was made and can be handed to the
    // decoder afresh on each pass.
    ReceivePad(pad).Apply(wire);

    std::int64_t packets = 0;
    std::int64_t bytes = 0;
    PacketDecoder decoder([&](ByteSpan packet) {
        ++packets;
        bytes += std::ssize(packet);
    });
    decoder.SetGameMode(true);
    for (auto _ : state) {
        // Every pass replays the same bytes, which were padded from the start of the pad, so the
        // decoder has to start there again too.
        decoder.SetReceivePad(pad);
        // The whole wire goes in at once, so the free space must be at least as long as the wire.
        std::ranges::copy(wire, decoder.FreeSpace().begin());
        decoder.AddReceived(wire.size());
        benchmark::DoNotOptimize(decoder.ExtractPackets());
    }
    // The count runs over all passes: three passes must have delivered 30,000 packets.
    if (packets != state.iterations() * kPacketCount)
        state.SkipWithError("packets were lost");
    // These are decoded bytes, not those on the wire, as in the zlib benchmark, so the two rates
    // compare.
    state.SetBytesProcessed(bytes);
}
BENCHMARK(StreamDecode);

void StreamDecodeZlib(benchmark::State& state)
{
    Bytes plain = Concatenate(MakePackets(), std::identity());
    Bytes compressed(compressBound(plain.size()));
    z_stream stream{.next_in = plain.data(),
                    .avail_in = static_cast<uInt>(plain.size()),
                    .next_out = compressed.data(),
                    .avail_out = static_cast<uInt>(compressed.size())};
    // Raw, so that zlib spends no time on a checksum that our stream does not have.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_HUFFMAN_ONLY);
    deflate(&stream, Z_FINISH);
    // Cut to what deflate wrote, because the size is given to inflate as the length of its input.
    compressed.resize(stream.total_out);
    deflateEnd(&stream);

    inflateInit2(&stream, -MAX_WBITS);
    for (auto _ : state) {
        // The reset keeps the memory that inflateInit2 set up. Inflating moves the pointers and
        // uses up the counts, so all four are set again on each pass.
        inflateReset(&stream);
        stream.next_in = compressed.data();
        stream.avail_in = static_cast<uInt>(compressed.size());
        stream.next_out = plain.data();
        stream.avail_out = static_cast<uInt>(plain.size());
        // The output goes over `plain`, which has exactly the right size, and only Z_STREAM_END
        // says that the stream was read to its end.
        if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
            state.SkipWithError("the stream did not inflate");
    }
    inflateEnd(&stream);
    state.SetBytesProcessed(state.iterations() * std::ssize(plain));
}
BENCHMARK(StreamDecodeZlib);

} // namespace
