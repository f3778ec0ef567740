// Turns MPEG-1 or MPEG-2 audio of layer I, II or III, lying whole in memory, into 16-bit PCM.
#pragma once

#include "audio/mpeg/layer3.h"
#include "audio/mpeg/synthesis.h"

/// Frames are found by their lengths: there is no search for a sync word and no CRC check. A frame whose header is bad
/// is decoded like the one before it. Nothing is allocated while decoding, and any bytes are safe to decode.
class MpegDecoder {
public:
    /// `data` must begin with a frame header and last as long as it is read. Everything starts afresh.
    [[nodiscard]] bool Open(ByteSpan data);

    /// Fills `pcm`, whose length may split a sample, and gives that length; 0 unless open. Channels are interleaved.
    /// The decoder's own delay is left out at the start. Past the end it decodes zeros, which play out its tail.
    std::size_t Read(std::span<std::uint8_t> pcm);
    bool IsPastEnd() const { return stream_.position / 8 > stream_.data.size(); }
    /// Back to the first frame with the filters as they are, so that a loop has no seam.
    void Rewind();

    // Those of the first frame.
    int SampleRate() const { return first_.sampleRate; }
    int Channels() const { return first_.Channels(); }

private:
    static constexpr std::size_t kMaxFrameSamples = 2 * 1152;

    void DecodeFrame();
    std::size_t PcmBytesPerFrame() const { return sizeof(std::int16_t) * Channels() * first_.SamplesPerChannel(); }

    FrameHeader first_;
    FrameHeader header_;
    BitStream stream_;
    std::size_t nextFrame_ = 0; ///< In bits.
    FloatSynthesis synthesis_;
    Layer3Decoder layer3_;

    std::int16_t pcm_[kMaxFrameSamples] = {};
    std::size_t outputPosition_ = 0; ///< In bytes. It lies beyond this frame while there is delay to skip.
    bool started_ = false;           ///< A frame has been decoded since opening.
};

/// A file from its first byte 0xFF on, which is the first that can begin a frame; empty when there is none.
ByteSpan SkipToFirstFrame(ByteSpan file);

/// All the PCM of a stream, with its tail; nothing when it does not begin with a frame.
std::optional<Bytes> DecodeMpegStream(ByteSpan data);
