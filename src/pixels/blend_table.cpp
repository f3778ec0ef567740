/*
 * Works out at compile time what each pair of 5-bit channel values gives at each blend level, so
 * that blending a pixel takes only table lookups.
 */
#include "pixels/blend_table.h"

namespace {

constexpr int kLevelCount = 8;

constexpr int BlendChannel(int level, int destination, int source)
{
    const int sum = destination + source;
    // The shift brings the product back into channel range: 31 * 31 = 961 gives 30.
    const int product = destination * source >> 5;
    const int byLevel[kLevelCount] = {
        0,
        product,
        sum,
        sum + product,
        (sum >> 1) + product,
        (sum >> 2) + product,
        destination - source,
        source - destination,
    };
    // Sums can pass 31 and differences can fall below 0: 20 + 20 gives 31, 5 - 9 gives 0.
    return std::clamp(byLevel[level], 0, 31);
}

constexpr auto kTables = [] {
    std::array<ChannelBlendTable, kLevelCount> tables{};
    for (int level = 0; level < kLevelCount; ++level)
        for (int destination = 0; destination < 32; ++destination)
            for (int source = 0; source < 32; ++source)
                tables[level].channel[destination][source] =
                    static_cast<std::uint8_t>(BlendChannel(level, destination, source));
    return tables;
}();

} // namespace

const ChannelBlendTable& SelectBlendTable(int level)
{
    level &= 0xF;
    return kTables[level < kLevelCount ? level : 1];
}
