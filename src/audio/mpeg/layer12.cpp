#include "audio/mpeg/layer12.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGranules = 12;
constexpr int kScaleFactorBits = 6;
constexpr int kSets = 3;  ///< Samples in a granule of layer II.
constexpr int kParts = 3; ///< Scale factors in a frame of layer II.

/// The last index is not allowed, and gives silence.
const std::array<float, 64> kScaleFactors = [] {
    std::array<float, 64> factors{};
    // Three steps halve the factor: index 0 gives 2, index 3 gives 1 and index 6 gives 0.5. Index
    // 63 keeps its zero.
    for (int i = 0; i < 63; ++i)
        factors[i] = static_cast<float>(std::exp2(1 - i / 3.0));
    return factors;
}();

/// What the allocation field of a layer II subband can choose: numbers of quantization levels, 0 for no samples.
struct Choices {
    int bits;
    int levels[16];
};

constexpr Choices kFine = {4, {0, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767, 65535}};
constexpr Choices kMiddle = {4, {0, 3, 5, 7, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 65535}};
constexpr Choices kCoarse = {3, {0, 3, 5, 7, 9, 15, 31, 65535}};
constexpr Choices kCoarsest = {2, {0, 3, 5, 65535}};
constexpr Choices kLowRateFine = {4, {0, 3, 5, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767}};
constexpr Choices kLowRateCoarse = {3, {0, 3, 5, 9, 15, 31, 63, 127}};
constexpr Choices kLsfFine = {4, {0, 3, 5, 7, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383}};
constexpr Choices kLsfCoarsest = {2, {0, 3, 5, 9}};

struct AllocationTable {
    struct Range {
        int end;
        const Choices* choices;
    };

    const Choices& At(int subband) const
    {
        // A range is always found for a subband below `limit`, as the last used range ends there;
        // beyond it the search would fail or meet a null pointer.
        return *std::ranges::find_if(ranges, [subband](Range range) { return subband < range.end; })->choices;
    }

    int limit;
    Range ranges[4];
};

/// Tables B.2a to B.2d of ISO/IEC 11172-3, and that of MPEG-2.
constexpr AllocationTable kAllocationTables[] = {
    {27, {{3, &kFine}, {11, &kMiddle}, {23, &kCoarse}, {27, &kCoarsest}}},
    {30, {{3, &kFine}, {11, &kMiddle}, {23, &kCoarse}, {30, &kCoarsest}}},
    {8, {{2, &kLowRateFine}, {8, &kLowRateCoarse}}},
    {12, {{2, &kLowRateFine}, {12, &kLowRateCoarse}}},
    {30, {{4, &kLsfFine}, {11, &kLowRateCoarse}, {30, &kLsfCoarsest}}},
};

const AllocationTable& ChooseAllocationTable(const FrameHeader& header)
{
    if (header.lsf)
        return kAllocationTables[4];
    // Stereo at 192 kbit/s counts as 96 for each channel, which gives 30 subbands at 44100 Hz but
    // 27 at 48000 Hz.
    const int bitratePerChannel = header.bitrate / header.Channels();
    if (bitratePerChannel <= 48)
        return kAllocationTables[header.sampleRate == 32000 ? 3 : 2];
    return kAllocationTables[bitratePerChannel <= 80 || header.sampleRate == 48000 ? 0 : 1];
}

/// How a frame's subbands are coded.
struct Allocation {
    /// `readLevels(subband)` reads one allocation field.
    template <class ReadLevels>
    Allocation(const FrameHeader& header, int limit, ReadLevels readLevels)
        : channels(header.Channels()),
          bound(header.mode == FrameHeader::Mode::JointStereo ? 4 * (header.modeExtension + 1) : kSubbands)
    {
        // The left channel must come first, since a shared right channel copies its entry.
        // Subbands from `limit` on keep 0 and are skipped by ForEachAllocated.
        for (int subband = 0; subband < limit; ++subband) {
            for (int channel = 0; channel < channels; ++channel)
                levels[subband][channel] = IsShared(subband, channel) ? levels[subband][0] : readLevels(subband);
        }
    }

    /// From the bound on, the right channel has the left one's codes, with scale factors of its own.
    bool IsShared(int subband, int channel) const { return channel == 1 && subband >= bound; }

    /// In the order of the stream.
    template <class Visit>
    void ForEachAllocated(Visit visit) const
    {
        for (int subband = 0; subband < kSubbands; ++subband) {
            for (int channel = 0; channel < channels; ++channel) {
                if (levels[subband][channel] != 0)
                    visit(subband, channel, levels[subband][channel]);
            }
        }
    }

    int channels;
    int bound;
    int levels[kSubbands][2] = {};
};

int BitsFor(int values)
{
    // The width that holds the codes 0 to values - 1: 2 bits for 3 values, 5 for 27, 10 for 729.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(values - 1)));
}

/// What one step of a code is worth.
float ReadStepSize(BitStream& stream, int levels)
{
    return 2 * kScaleFactors[stream.GetBits(kScaleFactorBits)] / static_cast<float>(levels);
}

float Dequantize(int code, int levels, float stepSize)
{
    // The level count is odd, so the middle code stands for zero. With 3 levels and a scale factor
    // of 1, codes 0, 1 and 2 give -2/3, 0 and 2/3.
    const int middle = levels / 2;
    return static_cast<float>(code - middle) * stepSize;
}

std::array<int, kSets> ReadLayer2Codes(BitStream& stream, int levels)
{
    if (levels != 3 && levels != 5 && levels != 9)
        return {stream.GetInt(BitsFor(levels)), stream.GetInt(BitsFor(levels)), stream.GetInt(BitsFor(levels))};
    // Three samples share one number, written in base `levels` with the lowest digit first. With 3
    // levels, 14 gives 2, 1 and 1. The last remainder keeps a number that is too large, such as
    // 31, within the levels.
    const int group = stream.GetInt(BitsFor(levels * levels * levels));
    return {group % levels, group / levels % levels, group / levels / levels % levels};
}

} // namespace

void DecodeLayer1(const FrameHeader& header, BitStream& stream, FloatSynthesis& synthesis, std::int16_t* pcm)
{
    const Allocation allocation(header, kSubbands, [&](int) {
        const int field = stream.GetInt(4);
        // Field 1 gives 3 levels and field 2 gives 7, so a code takes one bit more than the
        // field's value.
        return field == 0 ? 0 : (2 << field) - 1;
    });
    float stepSizes[kSubbands][2];
    allocation.ForEachAllocated(
        [&](int subband, int channel, int levels) { stepSizes[subband][channel] = ReadStepSize(stream, levels); });

    for (int granule = 0; granule < kGranules; ++granule) {
        float samples[2][kSubbands] = {};
        // Kept outside the visitor, because a shared right channel is visited straight after its
        // left one and takes the code just read.
        int code = 0;
        allocation.ForEachAllocated([&](int subband, int channel, int levels) {
            if (!allocation.IsShared(subband, channel))
                code = stream.GetInt(BitsFor(levels));
            samples[channel][subband] = Dequantize(code, levels, stepSizes[subband][channel]);
        });
        pcm = synthesis.Synthesize(pcm, samples, allocation.channels);
    }
}

void DecodeLayer2(const FrameHeader& header, BitStream& stream, FloatSynthesis& synthesis, std::int16_t* pcm)
{
    const AllocationTable& table = ChooseAllocationTable(header);
    const Allocation allocation(header, table.limit, [&](int subband) {
        const Choices& choices = table.At(subband);
        return choices.levels[stream.GetBits(choices.bits)];
    });

    // By scfsi: which parts of the frame bring a scale factor of their own.
    static constexpr bool kIsSent[4][kParts] = {{1, 1, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}};
    int scfsi[kSubbands][2];
    allocation.ForEachAllocated([&](int subband, int channel, int) { scfsi[subband][channel] = stream.GetInt(2); });
    float stepSizes[kSubbands][2][kParts];
    allocation.ForEachAllocated([&](int subband, int channel, int levels) {
        // A part without a factor of its own keeps the one before. With scfsi 1, part 1 repeats
        // part 0 and part 2 reads anew; part 0 is always sent, so the 0 never remains.
        float stepSize = 0;
        for (int part = 0; part < kParts; ++part) {
            if (kIsSent[scfsi[subband][channel]][part])
                stepSize = ReadStepSize(stream, levels);
            stepSizes[subband][channel][part] = stepSize;
        }
    });

    for (int granule = 0; granule < kGranules; ++granule) {
        // Granules 0 to 3 use part 0, 4 to 7 part 1, and 8 to 11 part 2.
        const int part = granule * kParts / kGranules;
        float samples[kSets][2][kSubbands] = {};
        std::array<int, kSets> codes{};
        allocation.ForEachAllocated([&](int subband, int channel, int levels) {
            if (!allocation.IsShared(subband, channel))
                codes = ReadLayer2Codes(stream, levels);
            for (int set = 0; set < kSets; ++set)
                samples[set][channel][subband] = Dequantize(codes[set], levels, stepSizes[subband][channel][part]);
        });
        for (const auto& set : samples)
            pcm = synthesis.Synthesize(pcm, set, allocation.channels);
    }
}
