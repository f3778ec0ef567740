// A hue as the 3D textures take it: the colour of each 5-bit level as fractions of full brightness.
#pragma once

#include <array>
#include <cstdint>

#include "base/ids.h"

struct HueFractions {
    std::array<std::uint32_t, 32> packed{}; ///< 0xFFRRGGBB
    std::array<float, 32> red{};
    std::array<float, 32> green{};
    std::array<float, 32> blue{};
};

/// False, with nothing written, for a hue whose number is 0. Numbers from 3000 on take the first entry.
bool GetHueColorFractions(HueId hue, HueFractions& out);

/// The hues that tint a model's texture rather than colour it by level: numbers 1152 to 1177.
bool IsTextureTintHue(HueId hue);
