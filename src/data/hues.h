// The colour ramps that dye art and text, from hues.mul.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/ids.h"
#include "base/singleton.h"

constexpr int kHueCount = 3000;
constexpr HueId kHueNumberMask = 0x3FFF;
constexpr HueId kHueFlagMask = 0xC000;
constexpr HueId kPartialHueBit = 0x8000; ///< Only grey pixels take the hue.

struct Hue {
    std::array<Pixel, 32> colours{}; ///< By a pixel's 5-bit intensity. Never transparent.
    std::uint16_t tableStart = 0;
    std::uint16_t tableEnd = 0;
    std::string name;
};

struct HueTable : Singleton<HueTable> {
    HueTable();

    std::vector<Hue> entries; ///< Entry k is hue k + 1.
};

/// Hues that the file lacks are black.
void LoadHues();

/// Hues count from 1 and their flag bits are ignored. Hue 0, and any beyond the table, gives the colours of hue 1.
const Hue& GetHue(int hue);

/// One record as the file lays it out, for patches that replace groups of hues.
Hue ReadHueRecord(ByteReader& reader);
