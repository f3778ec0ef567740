/*
 * Reads what describes a granule of layer III, its side information and scale factors, and works
 * out which band each coded value belongs to. ReadSideInfo comes first, since the block type, the
 * mixed flag and scalefacCompress that it stores choose the band layout, the group sizes and the
 * field widths used afterwards. The layouts are computed at compile time for each sampling rate
 * and block shape, which leaves a lookup at run time. Bands have the same order in a layout and in
 * the scale factors, so one index serves both.
 */
#include "audio/mpeg/layer3_granule.h"

#include <algorithm>

namespace {

constexpr int kLongBands = 22;
constexpr int kShortBands = 13;
constexpr int kMixedLongValues = 2 * kTimeSlots;
// Short band 3 starts at 12 at every rate, and 3 windows of 12 values make the 36 that the long
// bands have already covered.
constexpr int kMixedFirstShortBand = 3;

struct BandStarts {
    int longBands[kLongBands + 1];
    int shortBands[kShortBands + 1];
};

/// By the header's rate index.
constexpr BandStarts kBandStarts[] = {
    {{0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 52, 62, 74, 90, 110, 134, 162, 196, 238, 288, 342, 418, 576},
     {0, 4, 8, 12, 16, 22, 30, 40, 52, 66, 84, 106, 136, 192}},
    {{0, 4, 8, 12, 16, 20, 24, 30, 36, 42, 50, 60, 72, 88, 106, 128, 156, 190, 230, 276, 330, 384, 576},
     {0, 4, 8, 12, 16, 22, 28, 38, 50, 64, 80, 100, 126, 192}},
    {{0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 54, 66, 82, 102, 126, 156, 194, 240, 296, 364, 448, 550, 576},
     {0, 4, 8, 12, 16, 22, 30, 42, 58, 78, 104, 138, 180, 192}},
    {{0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576},
     {0, 4, 8, 12, 18, 24, 32, 42, 56, 74, 100, 132, 174, 192}},
    {{0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 114, 136, 162, 194, 232, 278, 332, 394, 464, 540, 576},
     {0, 4, 8, 12, 18, 26, 36, 48, 62, 80, 104, 136, 180, 192}},
    {{0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576},
     {0, 4, 8, 12, 18, 26, 36, 48, 62, 80, 104, 134, 174, 192}},
};

enum BlockShape { kLongShape, kShortShape, kMixedShape, kShapeCount };

BlockShape ShapeOf(const Layer3GranuleInfo& granule)
{
    if (granule.blockType != BlockType::Short)
        return kLongShape;
    return granule.mixedBlock ? kMixedShape : kShortShape;
}

constexpr BandLayout MakeLayout(const BandStarts& starts, int longValues, int firstShortBand)
{
    BandLayout layout;
    int next = 0;
    const auto add = [&](int window, int from, int to) {
        layout.bands[layout.count++] = {next, next + to - from, window};
        for (int frequency = from; frequency < to; ++frequency) {
            const int index = window == Band::kLong ? frequency : kShortWindows * frequency + window;
            // Short windows are interleaved, and 18 neighbouring values form a subband. The place
            // lies in a row of 32 subbands per time slot: index 40 is slot 4 of subband 2, so
            // place 4 * 32 + 2 = 130.
            layout.places[next++] = static_cast<std::uint16_t>(index % kTimeSlots * kSubbands + index / kTimeSlots);
        }
    };
    // Each band moves `next` on.
    int longBand = 0;
    while (next < longValues) {
        add(Band::kLong, starts.longBands[longBand], starts.longBands[longBand + 1]);
        ++longBand;
    }
    for (int band = firstShortBand; band < kShortBands; ++band) {
        for (int window = 0; window < kShortWindows; ++window)
            add(window, starts.shortBands[band], starts.shortBands[band + 1]);
    }
    return layout;
}

constexpr auto kLayouts = [] {
    std::array<std::array<BandLayout, kShapeCount>, std::size(kBandStarts)> layouts;
    for (std::size_t rate = 0; rate < layouts.size(); ++rate) {
        layouts[rate] = {MakeLayout(kBandStarts[rate], kGranuleSize, kShortBands), MakeLayout(kBandStarts[rate], 0, 0),
                         MakeLayout(kBandStarts[rate], kMixedLongValues, kMixedFirstShortBand)};
    }
    return layouts;
}();

/// Scale factors come in four groups, each with a width of its own.
using Groups = std::array<int, 4>;

/// The groups' sizes by block shape.
constexpr Groups kGroupSizes[kShapeCount] = {{6, 5, 5, 5}, {9, 9, 9, 9}, {8, 9, 9, 9}};
constexpr int kSlen1[] = {0, 0, 0, 0, 3, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
constexpr int kSlen2[] = {0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 2, 3};
constexpr int kNoIntensityPosition = 7;

/// In MPEG-2 the widths are the digits of `scalefacCompress` - `first`, each in a base of its own.
struct LsfRange {
    // The ranges run downwards to 0, so the first one not above the code is the right one and the
    // search always ends.
    int first;
    Groups bases;
    Groups sizes[kShapeCount];
};

constexpr LsfRange kLsfRanges[] = {
    {500, {4, 3, 1, 1}, {{11, 10, 0, 0}, {18, 18, 0, 0}, {15, 18, 0, 0}}},
    {400, {5, 5, 4, 1}, {{6, 5, 7, 3}, {9, 9, 12, 6}, {6, 9, 12, 6}}},
    {0, {5, 5, 4, 4}, {{6, 5, 5, 5}, {9, 9, 9, 9}, {6, 9, 9, 9}}},
};
constexpr LsfRange kLsfIntensityRanges[] = {
    {244, {4, 3, 1, 1}, {{8, 8, 5, 0}, {15, 12, 9, 0}, {6, 18, 9, 0}}},
    {180, {4, 4, 4, 1}, {{6, 6, 6, 3}, {12, 9, 9, 6}, {6, 12, 9, 6}}},
    {0, {5, 6, 6, 1}, {{7, 7, 7, 0}, {12, 12, 12, 0}, {6, 15, 12, 0}}},
};

void ReadGroups(MainDataReservoir& bits, const Groups& sizes, const Groups& widths, std::span<const bool, 4> reused,
                Layer3ScaleFactors& factors)
{
    int band = 0;
    for (std::size_t group = 0; group < sizes.size(); ++group) {
        for (const int end = band + sizes[group]; band < end; ++band) {
            if (!reused[group])
                factors.values[band] = static_cast<std::uint8_t>(bits.GetBits(widths[group]));
            // A width of 3 gives 7, the value of all ones that DecodeIntensity takes as no
            // position.
            factors.limits[band] = static_cast<std::uint8_t>((1 << widths[group]) - 1);
        }
    }
    // The groups leave out the highest band, 21 of the 22 long ones being sent, so its factor is
    // 0.
    std::fill(factors.values + band, std::end(factors.values), 0);
}

/// False at the forbidden combination.
bool ReadGranuleInfo(bool lsf, BitStream& stream, Layer3GranuleInfo& granule)
{
    granule.part23Length = stream.GetInt(12);
    granule.bigValues = stream.GetInt(9);
    granule.globalGain = stream.GetInt(8);
    granule.scalefacCompress = stream.GetInt(lsf ? 9 : 4);
    const bool windowSwitching = stream.GetInt(1);
    granule.blockType = windowSwitching ? static_cast<BlockType>(stream.GetInt(2)) : BlockType::Normal;
    granule.mixedBlock = windowSwitching && stream.GetInt(1);
    for (int& table : std::span(granule.tableSelect).first(windowSwitching ? 2 : 3))
        table = stream.GetInt(5);

    if (windowSwitching) {
        for (int& gain : granule.subblockGain)
            gain = stream.GetInt(3);
        if (granule.blockType == BlockType::Normal)
            return false;
        // The region bounds are not sent in this case. The counts are one less than the number of
        // bands, so 7 and 13 make 8 + 14 = 22, all the long bands, and no third region remains
        // that would need a third table.
        granule.region0Count = 7;
        granule.region1Count = 13;
    } else {
        granule.region0Count = stream.GetInt(4);
        granule.region1Count = stream.GetInt(3);
    }
    // MPEG-2 has no such bit; ReadLsfScaleFactors sets the flag from scalefacCompress.
    granule.preflag = !lsf && stream.GetInt(1);
    granule.scalefacScale = stream.GetInt(1);
    granule.count1TableSelect = stream.GetInt(1);
    return true;
}

} // namespace

int GetSideInfoBytes(const FrameHeader& header)
{
    constexpr int kBytes[2][2] = {{17, 32}, {9, 17}};
    return kBytes[header.lsf][header.Channels() - 1];
}

// The stream is taken by value, so the caller's position does not move, and a parse that ends
// early at a forbidden granule cannot misplace the main data.
void ReadSideInfo(const FrameHeader& header, BitStream stream, Layer3SideInfo& info)
{
    constexpr int kPrivateBits[2][2] = {{5, 3}, {1, 2}};
    const int channels = header.Channels();
    info.mainDataBegin = stream.GetInt(header.lsf ? 8 : 9);
    stream.GetBits(kPrivateBits[header.lsf][channels - 1]);
    for (int channel = 0; channel < channels && !header.lsf; ++channel) {
        for (bool& reused : info.scfsi[channel])
            reused = stream.GetInt(1);
    }
    for (auto& granule : std::span(info.granules).first(header.SamplesPerChannel() / kGranuleSize)) {
        for (int channel = 0; channel < channels; ++channel) {
            if (!ReadGranuleInfo(header.lsf, stream, granule[channel]))
                return;
        }
    }
}

const BandLayout& GetBandLayout(const FrameHeader& header, const Layer3GranuleInfo& granule)
{
    return kLayouts[header.rateIndex][ShapeOf(granule)];
}

int GetLongBandStart(const FrameHeader& header, int band)
{
    // A band number past 22 gives 576, the end of the granule.
    return kBandStarts[header.rateIndex].longBands[std::min(band, kLongBands)];
}

void ReadScaleFactors(MainDataReservoir& bits, const Layer3GranuleInfo& granule, std::span<const bool, 4> reused,
                      Layer3ScaleFactors& factors)
{
    // The field is wider when it is left over from a frame of MPEG-2.
    const std::size_t index = granule.scalefacCompress % std::size(kSlen1);
    const BlockShape shape = ShapeOf(granule);
    // The reuse flags count only for pure long blocks; with the other shapes all groups are read.
    ReadGroups(bits, kGroupSizes[shape], {kSlen1[index], kSlen1[index], kSlen2[index], kSlen2[index]},
               shape == kLongShape ? reused : kNothingReused, factors);
    // MPEG-1 marks a missing position with 7 whatever the field's width, so the limits from
    // ReadGroups are replaced.
    std::ranges::fill(factors.limits, kNoIntensityPosition);
}

void ReadLsfScaleFactors(MainDataReservoir& bits, Layer3GranuleInfo& granule, bool holdsIntensityPositions,
                         Layer3ScaleFactors& factors)
{
    // In the intensity case the low bit is the step size that GetIntensityFactors uses, and only
    // the rest codes the widths.
    int code = granule.scalefacCompress / (holdsIntensityPositions ? 2 : 1);
    const LsfRange* range = holdsIntensityPositions ? kLsfIntensityRanges : kLsfRanges;
    while (code < range->first)
        ++range;
    granule.preflag = range == kLsfRanges;

    code -= range->first;
    Groups widths{};
    // The last group is the lowest digit. Code 410 falls in the plain range from 400, and the
    // remaining 10 has the digits 0, 2, 2 and 0 in the bases 5, 5, 4 and 1, so the two middle
    // groups get 2 bits.
    for (int group = 3; group >= 0; --group) {
        widths[group] = code % range->bases[group];
        code /= range->bases[group];
    }
    ReadGroups(bits, range->sizes[ShapeOf(granule)], widths, kNothingReused, factors);
}
