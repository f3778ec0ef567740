// Encodes music and video: MIDI, MP3 and AVI.
#pragma once

#include <functional>

#include "base/byte_reader.h"
#include "base/geometry.h"

struct RawNote {
    int startMs = 0;
    int lengthMs = 0;
    int key = 60; ///< Middle C.
    int channel = 0;
    int velocity = 90;
};

/// `programs` holds the General MIDI instrument of each channel.
Bytes EncodeMidi(const std::vector<int>& programs, const std::vector<RawNote>& notes);

struct RawSound {
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples; ///< Interleaved.
};

/// Layer III at a constant bitrate, in kbit/s, without any tag.
Bytes EncodeMp3(const RawSound& sound, int bitrate, bool jointStereo = true);

struct RawVideo {
    Size size;
    int framesPerSecond = 0;
    int frameCount = 0;
    std::vector<std::uint32_t> palette; ///< Up to 256 times 0xRRGGBB.
    /// Writes palette indices, row after row from the top.
    std::function<void(int frame, std::span<std::uint8_t> pixels)> paint;
    RawSound sound;
};

/// Run-length coded frames with plain PCM between them.
Bytes EncodeAvi(const RawVideo& video);
