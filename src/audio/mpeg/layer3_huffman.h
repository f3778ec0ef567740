// Reads the quantized spectrum of a layer III granule.
#pragma once

#include "audio/mpeg/layer3_granule.h"

/// 15 plus the widest escape.
constexpr int kLargestQuantizedValue = 8206;

struct QuantizedSpectrum {
    /// With room for a quadruple that begins at the last pair.
    std::int16_t values[kGranuleSize + 2];
    int count = 0; ///< The values from here on are zero, and are not stored.
};

/// Reads up to the bit `end`, and leaves the reservoir there.
void DecodeHuffman(MainDataReservoir& bits, std::size_t end, const FrameHeader& header,
                   const Layer3GranuleInfo& granule, QuantizedSpectrum& spectrum);
