// What layer III says about a granule before its spectrum: the side information, the bands and their scale factors.
#pragma once

#include "audio/mpeg/bit_stream.h"
#include "audio/mpeg/frame_header.h"

constexpr int kTimeSlots = 18;
constexpr int kGranuleSize = kTimeSlots * kSubbands;
constexpr int kShortWindows = 3;

enum class BlockType { Normal, Start, Short, Stop };

struct Layer3GranuleInfo {
    int part23Length = 0; ///< The bits of its scale factors and its spectrum.
    int bigValues = 0;
    int globalGain = 0;
    int scalefacCompress = 0;
    BlockType blockType = BlockType::Normal;
    bool mixedBlock = false; ///< The two lowest subbands are normal, whatever the type.
    int tableSelect[3] = {};
    int subblockGain[kShortWindows] = {};
    int region0Count = 0;
    int region1Count = 0;
    bool preflag = false;
    int scalefacScale = 0;
    int count1TableSelect = 0;
};

struct Layer3SideInfo {
    int mainDataBegin = 0;
    bool scfsi[2][4] = {};            ///< By channel: the groups of scale factors that the second granule reuses.
    Layer3GranuleInfo granules[2][2]; ///< By granule and channel.
};

/// Stops at a switched window of the normal type, which is forbidden; the later fields then stay as they were.
void ReadSideInfo(const FrameHeader& header, BitStream stream, Layer3SideInfo& info);
int GetSideInfoBytes(const FrameHeader& header);

/// The values that share a scale factor.
struct Band {
    static constexpr int kLong = -1;

    int start = 0;
    int end = 0;
    int window = kLong;
};

/// A granule's bands in the order of the stream: any long ones, then the short ones with their three windows in turn.
struct BandLayout {
    static constexpr int kMaxBands = 39;

    std::span<const Band> Bands() const { return std::span(bands).first(count); }

    Band bands[kMaxBands];
    int count = 0;
    /// For each value, line * 32 + subband: where the hybrid filter wants it. Short windows take turns by line.
    std::uint16_t places[kGranuleSize] = {};
};

const BandLayout& GetBandLayout(const FrameHeader& header, const Layer3GranuleInfo& granule);
/// The first value of a long band; the granule's size for any band past the last.
int GetLongBandStart(const FrameHeader& header, int band);

/// In the order of the layout's bands. The highest band of each window has none.
struct Layer3ScaleFactors {
    std::uint8_t values[BandLayout::kMaxBands] = {};
    /// As an intensity position, this value or a larger one means that the band is not intensity coded.
    std::uint8_t limits[BandLayout::kMaxBands] = {};
};

constexpr bool kNothingReused[4] = {};

/// MPEG-1. The groups marked in `reused` keep their values.
void ReadScaleFactors(MainDataReservoir& bits, const Layer3GranuleInfo& granule, std::span<const bool, 4> reused,
                      Layer3ScaleFactors& factors);
/// MPEG-2, where `scalefacCompress` also decides the granule's `preflag`.
void ReadLsfScaleFactors(MainDataReservoir& bits, Layer3GranuleInfo& granule, bool holdsIntensityPositions,
                         Layer3ScaleFactors& factors);
