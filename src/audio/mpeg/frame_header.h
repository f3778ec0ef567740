// The four bytes that begin every frame of MPEG-1 and MPEG-2 audio.
#pragma once

#include <cstdint>
#include <optional>

constexpr int kSubbands = 32;

struct FrameHeader {
    enum class Mode { Stereo, JointStereo, DualChannel, SingleChannel };

    int Channels() const { return mode == Mode::SingleChannel ? 1 : 2; }
    int SamplesPerChannel() const;

    int layer = 0;
    bool lsf = false; ///< MPEG-2, with its low sampling frequencies.
    bool hasCrc = false;
    int bitrate = 0;   ///< In kbit/s.
    int rateIndex = 0; ///< 0 to 2 in MPEG-1, 3 to 5 in MPEG-2.
    int sampleRate = 0;
    Mode mode = Mode::Stereo;
    int modeExtension = 0;
    int frameBytes = 0; ///< The header included.
};

/// Nothing without the sync word, for the free format and for the values that the standard forbids or reserves.
std::optional<FrameHeader> ParseHeader(std::uint32_t word);
