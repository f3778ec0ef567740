// Turns a layer III spectrum into subband samples: reordering, alias reduction, inverse MDCT and overlap.
#pragma once

#include "audio/mpeg/layer3_granule.h"

/// One channel of a granule, in the order of the stream.
struct Spectrum {
    float values[kGranuleSize];
    int count = 0; ///< The values from here on are zero.
};

/// 18 lines or time slots of 32 subbands. Subbands lie side by side so that four are transformed at once.
using SubbandRows = std::array<float, kGranuleSize>;

/// One channel's.
class HybridFilter {
public:
    void Transform(const Spectrum& spectrum, const BandLayout& layout, const Layer3GranuleInfo& granule,
                   SubbandRows& samples);

private:
    SubbandRows overlap_{};
};
