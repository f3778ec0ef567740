/*
 * Expands the 32 five-bit colours of a hue to eight bits per channel, stored both packed and as
 * fractions.
 */
#include "data/hue_fractions.h"

#include "data/hues.h"

namespace {

constexpr HueId kFirstTextureTintHue = 1152;
constexpr HueId kLastTextureTintHue = 1177;

std::uint32_t Widen5(std::uint32_t level)
{
    // Repeating the top bits at the bottom makes the range reach both ends: 0 stays 0, 16 becomes
    // 128 + 4 = 132, and 31 becomes 248 + 7 = 255.
    return level << 3 | level >> 2;
}

} // namespace

bool GetHueColorFractions(HueId hue, HueFractions& out)
{
    const int number = hue & kHueNumberMask;
    if (number == 0)
        return false;
    const Hue& entry = GetHue(number < kHueCount ? number : 1);
    for (std::size_t level = 0; level < 32; ++level) {
        const Pixel colour = entry.colours[level];
        const std::uint32_t red = Widen5(colour >> 10 & 31);
        const std::uint32_t green = Widen5(colour >> 5 & 31);
        const std::uint32_t blue = Widen5(colour & 31);
        out.packed[level] = 0xFF000000U | red << 16 | green << 8 | blue;
        out.red[level] = static_cast<float>(red) / 255.0F;
        out.green[level] = static_cast<float>(green) / 255.0F;
        out.blue[level] = static_cast<float>(blue) / 255.0F;
    }
    return true;
}

bool IsTextureTintHue(HueId hue)
{
    // Flag bits are dropped first, so 0x8480 counts as 1152 and passes.
    const HueId number = hue & kHueNumberMask;
    return number >= kFirstTextureTintHue && number <= kLastTextureTintHue;
}
