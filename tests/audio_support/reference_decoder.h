// What our MPEG decoder is measured against, and a clip to measure with.
#pragma once

#include "sample_data/formats/media_files.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

/// FFmpeg's floating-point decoder of one layer.
class ReferenceDecoder {
public:
    explicit ReferenceDecoder(int layer);
    ~ReferenceDecoder();
    ReferenceDecoder(const ReferenceDecoder&) = delete;
    ReferenceDecoder& operator=(const ReferenceDecoder&) = delete;

    /// Appends interleaved samples, with no delay left out, to `pcm` unless that is null.
    void Decode(ByteSpan stream, std::vector<std::int16_t>* pcm);

private:
    AVCodecContext* context_;
    AVPacket* packet_;
    AVFrame* frame_;
};

/// Tones that differ by channel, hiss, and bursts that make an encoder switch to short blocks.
RawSound MakeBusySound(int rate, int channels, double seconds);
