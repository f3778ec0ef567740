/*
 * Decodes an MPEG audio stream frame by frame with FFmpeg and turns its float output into 16-bit
 * samples, and also synthesizes a demanding test clip. Our own header parser finds the frame
 * boundaries, so FFmpeg is handed one whole frame at a time.
 */
#include "audio_support/reference_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "audio/mpeg/bit_stream.h"
#include "audio/mpeg/frame_header.h"
#include "platform/random.h"

ReferenceDecoder::ReferenceDecoder(int layer) : packet_(av_packet_alloc()), frame_(av_frame_alloc())
{
    av_log_set_level(AV_LOG_QUIET);
    const AVCodec* codec = avcodec_find_decoder_by_name(("mp" + std::to_string(layer) + "float").c_str());
    context_ = avcodec_alloc_context3(codec);
    avcodec_open2(context_, codec, nullptr);
}

ReferenceDecoder::~ReferenceDecoder()
{
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&context_);
}

void ReferenceDecoder::Decode(ByteSpan stream, std::vector<std::int16_t>* pcm)
{
    ByteReader frames(stream);
    // Looks at the next 32 bits without moving `frames`; only Take advances it. Decoding ends at
    // the first place without a valid header.
    while (const auto header = ParseHeader(BitStream{stream, 8 * frames.Offset()}.GetBits(32))) {
        // The packet borrows the bytes of `stream`, and the cast is there because AVPacket has no
        // const pointer.
        packet_->data = const_cast<std::uint8_t*>(frames.Take(header->frameBytes).data());
        packet_->size = header->frameBytes;
        if (!frames.Ok() || avcodec_send_packet(context_, packet_) < 0 || avcodec_receive_frame(context_, frame_) < 0)
            return;
        for (int i = 0; pcm && i < frame_->nb_samples; ++i) {
            for (int channel = 0; channel < header->Channels(); ++channel) {
                // The decoder gives one float array per channel, with full scale at 1.0.
                const float sample = reinterpret_cast<const float*>(frame_->data[channel])[i] * 32768;
                // Clamped before rounding, because 1.0 becomes 32768, one more than the type
                // holds.
                pcm->push_back(static_cast<std::int16_t>(std::lround(std::clamp<float>(sample, INT16_MIN, INT16_MAX))));
            }
        }
    }
}

RawSound MakeBusySound(int rate, int channels, double seconds)
{
    RandomGenerator random;
    RawSound sound{rate, channels};
    const int middle = RandomGenerator::kMax / 2;
    for (int i = 0; i < seconds * rate; ++i) {
        // Jumps to 1 every 7000 samples and falls to 0.37 after 150, so the hiss drops quickly
        // from 0.84 to near 0.04 of its range.
        const double burst = std::exp(-(i % 7000) / 150.0);
        const double shared = 6000 * std::sin(i * 0.05) + (0.04 + 0.8 * burst) * (random.Next() - middle);
        for (int channel = 0; channel < channels; ++channel)
            sound.samples.push_back(static_cast<std::int16_t>(shared + 900 * std::sin(i * (0.3 + 0.4 * channel))));
    }
    return sound;
}
