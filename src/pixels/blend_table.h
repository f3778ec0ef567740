// The ways in which an effect's picture is mixed with what lies behind it, channel by channel.
#pragma once

#include <array>

#include "pixels/surface.h"

struct ChannelBlendTable {
    std::array<std::array<std::uint8_t, 32>, 32> channel; ///< By destination value, then source value.

    Pixel Blend(Pixel destination, Pixel source) const
    {
        return Rgb555(channel[RedOf(destination)][RedOf(source)], channel[GreenOf(destination)][GreenOf(source)],
                      channel[BlueOf(destination)][BlueOf(source)]);
    }
};

/// Only the low four bits of a level count.
constexpr bool IsNoBlendLevel(int level)
{
    return (level & 0xF) == 0;
}

/// 1 multiplies, 2 adds, 3 to 5 brighten, 6 and 7 subtract; 8 to 15 are the same as 1.
const ChannelBlendTable& SelectBlendTable(int level);
