/*
 * Decodes a stream frame by frame into `pcm_` and hands it out in pieces of whatever length the
 * caller wants. `outputPosition_` links the two sides: once it reaches the end of the frame, the
 * next read decodes another. `nextFrame_` alone decides where a frame starts, wherever the layer's
 * decoder stopped.
 */
#include "audio/mpeg/mpeg_decoder.h"

#include <algorithm>
#include <memory>

#include "audio/mpeg/layer12.h"

namespace {

constexpr int kHeaderBits = 32;
constexpr int kCrcBits = 16;

/// In samples per channel, by layer.
constexpr int kDecoderDelay[] = {545, 481, 1105};

} // namespace

bool MpegDecoder::Open(ByteSpan data)
{
    *this = {};
    const std::optional<FrameHeader> header = ParseHeader(BitStream{data}.GetBits(kHeaderBits));
    if (!header)
        return false;
    // `Rewind` takes the frame size and the delay from `first_`, so this comes before it.
    first_ = header_ = *header;
    stream_.data = data;
    Rewind();
    return true;
}

void MpegDecoder::Rewind()
{
    // A full frame counts as used up, which makes the next read decode. For stereo MPEG-1 layer
    // III, 4608 + 1105 * 4 = 9028; after one frame 4420 remains, so output starts with that
    // frame's last 47 samples.
    outputPosition_ = PcmBytesPerFrame();
    // The delay is skipped once after opening, even when that is rewound before it was read.
    if (!started_)
        outputPosition_ += sizeof(std::int16_t) * Channels() * kDecoderDelay[first_.layer - 1];
    stream_.position = nextFrame_ = 0;
}

std::size_t MpegDecoder::Read(std::span<std::uint8_t> pcm)
{
    if (stream_.data.empty())
        return 0;
    const std::size_t frameBytes = PcmBytesPerFrame();
    for (std::size_t written = 0; written < pcm.size();) {
        for (; outputPosition_ >= frameBytes; outputPosition_ -= frameBytes)
            DecodeFrame();
        const std::size_t count = std::min(frameBytes - outputPosition_, pcm.size() - written);
        std::memcpy(&pcm[written], reinterpret_cast<const std::uint8_t*>(pcm_) + outputPosition_, count);
        outputPosition_ += count;
        written += count;
    }
    return pcm.size();
}

void MpegDecoder::DecodeFrame()
{
    started_ = true;
    stream_.position = nextFrame_;
    header_ = ParseHeader(stream_.GetBits(kHeaderBits)).value_or(header_);
    // Counted from the frame's own start, so the length includes the header.
    nextFrame_ += std::size_t{8} * header_.frameBytes;
    if (header_.hasCrc)
        stream_.GetBits(kCrcBits);

    if (header_.layer == 1)
        DecodeLayer1(header_, stream_, synthesis_, pcm_);
    else if (header_.layer == 2)
        DecodeLayer2(header_, stream_, synthesis_, pcm_);
    else
        layer3_.DecodeLayer3(header_, stream_, nextFrame_, pcm_);
}

ByteSpan SkipToFirstFrame(ByteSpan file)
{
    // Only this one byte is compared, so `Open` may still refuse the result.
    return {std::ranges::find(file, 0xFF), file.end()};
}

std::optional<Bytes> DecodeMpegStream(ByteSpan data)
{
    const auto decoder = std::make_unique<MpegDecoder>();
    if (!decoder->Open(data))
        return std::nullopt;
    Bytes pcm;
    std::uint8_t block[1024];
    // Past the end, the last good header still moves the position on, which ends the loop. Each
    // read fills the whole block, so the result is a multiple of 1024 bytes.
    while (!decoder->IsPastEnd())
        pcm.insert(pcm.end(), block, block + decoder->Read(block));
    return pcm;
}
