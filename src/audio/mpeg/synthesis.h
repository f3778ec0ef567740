// The polyphase filter that turns 32 subband samples per channel into 32 samples of PCM per channel.
#pragma once

#include <array>

#include "audio/mpeg/frame_header.h"

/// The transforms of the last 16 steps, in two halves that the steps read in turn.
template <class Sample>
struct SynthesisHistory {
    static constexpr int kSlots = 16;
    static constexpr int kRows = 17;
    /// By pair of slots, row and slot: so one multiply-add serves two slots of four rows.
    using Half = Sample[kSlots / 2][kRows][2];

    /// Once a step, before the channels.
    void Advance() { ringPosition = (ringPosition + kSlots - 1) % kSlots; }
    /// Stores a step's 32-point transform and gives the half to be windowed.
    const Half& Push(int channel, const Sample* transform);

    Half halves[2][2] = {};
    int ringPosition = 1;
};

/// Single precision, for layers I and II. Full scale is 1. The output is truncated towards zero.
class FloatSynthesis {
public:
    /// Gives the place after the interleaved samples that it wrote. Without `pcm` the filter moves on as it would
    /// with it, and nothing is written.
    std::int16_t* Synthesize(std::int16_t* pcm, const float (&samples)[2][kSubbands], int channels);

private:
    SynthesisHistory<float> history_;
};

/// The same in 16-bit fixed point with 14 bits of fraction, for the speed that layer III needs.
class FixedSynthesis {
public:
    std::int16_t* Synthesize(std::int16_t* pcm, const std::array<const float*, 2>& samples, int channels);

private:
    SynthesisHistory<std::int16_t> history_;
    /// A step of twice full scale or more would wrap into loud noise. The filter is linear, so such a step goes through
    /// here instead, is added to the output for as long as it is remembered, and merely clips.
    SynthesisHistory<float> overloads_;
    int overloadSteps_[2] = {};
};
