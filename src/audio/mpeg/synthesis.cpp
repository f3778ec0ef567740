#include "audio/mpeg/synthesis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "audio/mpeg/lanes.h"
#include "audio/mpeg/synthesis_window.h"

namespace {

using std::numbers::pi;

constexpr int kHalf = kSubbands / 2;
constexpr int kPairs = kHalf / 2;
constexpr int kFixedOne = 1 << 14;

/// The window, scaled to 16-bit output and laid out for the ring: 32 entries to a row, each run of 16 given twice.
constexpr double RingWindow(int position)
{
    const int i = position % 16 * 32 + position / 32;
    return kSynthesisWindow[i <= 256 ? i : 512 - i] * (i / 64 % 2 == 0 ? -0.5 : 0.5);
}

/// The weights of the history at one ring position, laid out like it. Row n gives output n through `front` and
/// output 32 - n through `back`; the last row gives output 16 from its even slots.
template <class Weight>
struct WindowWeights {
    alignas(16) Weight front[kPairs][kHalf][2];
    alignas(16) Weight back[kPairs][kHalf][2];
    Weight middle[kPairs];
};

/// Indexed by half the ring position.
template <class Weight>
constexpr std::array<WindowWeights<Weight>, kPairs> MakeWindowWeights(double scale)
{
    std::array<WindowWeights<Weight>, kPairs> all{};
    const auto weight = [scale](int sign, int position) {
        return static_cast<Weight>(sign * scale * RingWindow(position));
    };
    for (int offset = 1; offset < kHalf; offset += 2) {
        WindowWeights<Weight>& weights = all[offset / 2];
        for (int slot = 0; slot < kHalf; ++slot) {
            for (int row = 0; row < kHalf; ++row) {
                weights.front[slot / 2][row][slot % 2] = weight(slot % 2 == 0 ? 1 : -1, 32 * row + 16 - offset + slot);
                weights.back[slot / 2][row][slot % 2] = weight(-1, 32 * row + 15 + offset - slot);
            }
        }
        for (int pair = 0; pair < kPairs; ++pair)
            weights.middle[pair] = weight(1, 32 * kHalf + 16 - offset + 2 * pair);
    }
    return all;
}

constexpr auto kFloatWeights = MakeWindowWeights<float>(1);
constexpr auto kFixedWeights = MakeWindowWeights<std::int16_t>(0.5);

/// X[m] = the sum of x[k] cos(m (2k + 1) pi / 2N), by halving.
template <int N>
std::array<float, N> DctFloat(const float* x)
{
    if constexpr (N == 1) {
        return {x[0]};
    } else {
        static const auto kFactors = [] {
            std::array<float, N / 2> factors{};
            for (int k = 0; k < N / 2; ++k)
                factors[k] = static_cast<float>(0.5 / std::cos((2 * k + 1) * pi / (2 * N)));
            return factors;
        }();
        float sums[N / 2];
        float differences[N / 2];
        for (int k = 0; k < N / 2; ++k) {
            sums[k] = x[k] + x[N - 1 - k];
            differences[k] = (x[k] - x[N - 1 - k]) * kFactors[k];
        }
        const auto even = DctFloat<N / 2>(sums);
        const auto odd = DctFloat<N / 2>(differences);
        std::array<float, N> result;
        for (int m = 0; m < N / 2; ++m) {
            result[2 * m] = even[m];
            result[2 * m + 1] = odd[m] + (m + 1 < N / 2 ? odd[m + 1] : 0);
        }
        return result;
    }
}

/// The cosines of the even and of the odd values of the transform, by pair of inputs, value and input.
struct FixedMatrices {
    FixedMatrices()
    {
        for (int m = 0; m < kSubbands; ++m) {
            for (int k = 0; k < kHalf; ++k) {
                const double cosine = std::cos(m * (2 * k + 1) * pi / (2 * kSubbands));
                // Half a unit up, then towards zero: positive factors round to the nearest and negative ones towards
                // zero. The fixed-point output is defined with exactly these factors.
                cosines[m % 2][k / 2][m / 2][k % 2] = static_cast<std::int16_t>(std::trunc(kFixedOne * cosine + 0.5));
            }
        }
    }

    alignas(16) std::int16_t cosines[2][kPairs][kHalf][2];
};

const FixedMatrices kFixedMatrices;

/// For each of 16 rows, the sum of its 16 weights times what `input(pair, first of four rows)` gives for them.
template <class Input>
std::array<std::int32_t, kHalf> SumRows(const std::int16_t (&weights)[kPairs][kHalf][2], Input input)
{
    std::array<std::int32_t, kHalf> sums;
#pragma GCC unroll 4
    for (int row = 0; row < kHalf; row += kLanes) {
        SumLanes sum{};
#pragma GCC unroll 8
        for (int pair = 0; pair < kPairs; ++pair)
            sum += MultiplyPairs(input(pair, row), LoadLanes<PairLanes>(weights[pair][row]));
        StoreLanes(&sums[row], sum);
    }
    return sums;
}

std::array<std::int16_t, kSubbands> Dct32Fixed(const std::int16_t* x)
{
    std::int16_t folded[2][kHalf];
    for (int k = 0; k < kHalf; ++k) {
        folded[0][k] = static_cast<std::int16_t>(x[k] + x[kSubbands - 1 - k]);
        folded[1][k] = static_cast<std::int16_t>(x[k] - x[kSubbands - 1 - k]);
    }
    std::array<std::int32_t, kHalf> sums[2];
    for (int odd = 0; odd < 2; ++odd) {
        sums[odd] = SumRows(kFixedMatrices.cosines[odd], [&](int pair, int) {
            return reinterpret_cast<PairLanes>(SumLanes{} + LoadLanes<std::uint32_t>(&folded[odd][2 * pair]));
        });
    }
    std::array<std::int16_t, kSubbands> result;
    for (int m = 0; m < kHalf; ++m) {
        result[2 * m] = static_cast<std::int16_t>(sums[0][m] >> 14);
        result[2 * m + 1] = static_cast<std::int16_t>(sums[1][m] >> 14);
    }
    return result;
}

/// Rounds to the nearest, ties to even: the large addend leaves the integer in the low bits of the sum.
std::int16_t ToFixed(float sample)
{
    constexpr float kRounder = 3 << 22;
    return static_cast<std::int16_t>(std::bit_cast<std::uint32_t>(sample * kFixedOne + kRounder));
}

/// Whether `Dct32Fixed` gets through these samples without leaving 16 bits.
bool FitsFixedPoint(const float* x)
{
    constexpr float kLimit = 1.995F;
    float sums[kLanes] = {};
    for (int k = 0; k < kSubbands; k += kLanes) {
        for (int lane = 0; lane < kLanes; ++lane)
            sums[lane] += std::abs(x[k + lane]);
    }
    if (sums[0] + sums[1] + sums[2] + sums[3] < kLimit)
        return true;

    for (int k = 0; k < kHalf; ++k) {
        if (std::abs(x[k]) + std::abs(x[kSubbands - 1 - k]) >= kLimit)
            return false;
    }
    return std::ranges::all_of(DctFloat<kSubbands>(x), [](float value) { return std::abs(value) < kLimit; });
}

template <class Sum>
std::int16_t Saturate(Sum sum)
{
    return static_cast<std::int16_t>(std::clamp<Sum>(sum, INT16_MIN, INT16_MAX));
}

/// A step's output before it is cut to 16 bits: `front` by row, then `back` by row. The first row of `back` stands for
/// no sample, so the middle one takes its place.
template <class Sum>
using Outputs = std::array<Sum, kSubbands>;

Outputs<float> StepFloat(SynthesisHistory<float>& history, int channel, const float* samples)
{
    const auto& half = history.Push(channel, DctFloat<kSubbands>(samples).data());
    const auto& weights = kFloatWeights[history.ringPosition / 2];
    Outputs<float> outputs{};
    for (int slot = 0; slot < kHalf; ++slot) {
        for (int row = 0; row < kHalf; ++row) {
            outputs[row] += weights.front[slot / 2][row][slot % 2] * half[slot / 2][row][slot % 2];
            outputs[kHalf + row] += weights.back[slot / 2][row][slot % 2] * half[slot / 2][row][slot % 2];
        }
    }
    outputs[kHalf] = 0;
    for (int pair = 0; pair < kPairs; ++pair)
        outputs[kHalf] += weights.middle[pair] * half[pair][kHalf][0];
    return outputs;
}

Outputs<std::int32_t> StepFixed(SynthesisHistory<std::int16_t>& history, int channel, const float* samples)
{
    constexpr int kShift = 13;
    std::int16_t fixed[kSubbands];
    for (int k = 0; k < kSubbands; ++k)
        fixed[k] = ToFixed(samples[k]);
    const auto& half = history.Push(channel, Dct32Fixed(fixed).data());
    const auto& weights = kFixedWeights[history.ringPosition / 2];

    const auto input = [&half](int pair, int row) { return LoadLanes<PairLanes>(half[pair][row]); };
    const auto front = SumRows(weights.front, input);
    const auto back = SumRows(weights.back, input);
    Outputs<std::int32_t> outputs;
    for (int row = 0; row < kHalf; ++row) {
        outputs[row] = front[row] >> kShift;
        outputs[kHalf + row] = back[row] >> kShift;
    }
    // Only the upper halves of these products count.
    int middle = 0;
#pragma GCC unroll 8
    for (int pair = 0; pair < kPairs; ++pair)
        middle += weights.middle[pair] * half[pair][kHalf][0] >> 16;
    outputs[kHalf] = middle << (16 - kShift);
    return outputs;
}

/// `pcm` is the channel's first sample.
template <class Sum>
void WriteSamples(std::int16_t* pcm, int channels, const Outputs<Sum>& outputs)
{
    Outputs<std::int16_t> samples;
    for (int i = 0; i < kSubbands; ++i)
        samples[i] = Saturate(outputs[i]);
#pragma GCC unroll 32
    for (int i = 0; i < kSubbands; ++i)
        pcm[i * channels] = samples[i <= kHalf ? i : kSubbands + kHalf - i];
}

} // namespace

template <class Sample>
auto SynthesisHistory<Sample>::Push(int channel, const Sample* transform) -> const Half&
{
    const int odd = ringPosition % 2;
    const int evenSlot = (ringPosition + odd) % kSlots;
    Half& low = halves[channel][odd];
    Half& high = halves[channel][1 - odd];
    const int oddPair = ringPosition / 2;
#pragma GCC unroll 16
    for (int row = 0; row < kHalf; ++row) {
        low[evenSlot / 2][row][0] = transform[kHalf - row];
        high[oddPair][row][1] = transform[kHalf + row];
    }
    low[evenSlot / 2][kHalf][0] = transform[0];
    return high;
}

std::int16_t* FloatSynthesis::Synthesize(std::int16_t* pcm, const float (&samples)[2][kSubbands], int channels)
{
    history_.Advance();
    for (int channel = 0; channel < channels; ++channel) {
        const auto outputs = StepFloat(history_, channel, samples[channel]);
        if (pcm != nullptr)
            WriteSamples(pcm + channel, channels, outputs);
    }
    return pcm == nullptr ? pcm : pcm + kSubbands * channels;
}

std::int16_t* FixedSynthesis::Synthesize(std::int16_t* pcm, const std::array<const float*, 2>& samples, int channels)
{
    static constexpr float kSilence[kSubbands] = {};
    history_.Advance();
    overloads_.Advance();
    for (int channel = 0; channel < channels; ++channel) {
        const bool fits = FitsFixedPoint(samples[channel]);
        auto outputs = StepFixed(history_, channel, fits ? samples[channel] : kSilence);

        int& stepsLeft = overloadSteps_[channel];
        if (!fits)
            stepsLeft = SynthesisHistory<float>::kSlots + 1;
        if (stepsLeft > 0) {
            --stepsLeft;
            constexpr float kFarPastFullScale = 1 << 20;
            const auto excess = StepFloat(overloads_, channel, fits ? kSilence : samples[channel]);
            for (int i = 0; i < kSubbands; ++i)
                outputs[i] += static_cast<int>(std::clamp(excess[i], -kFarPastFullScale, kFarPastFullScale));
        }
        if (pcm != nullptr)
            WriteSamples(pcm + channel, channels, outputs);
    }
    return pcm == nullptr ? pcm : pcm + kSubbands * channels;
}
