/*
 * Finds the tooltips of a roof group by taking the first table row that reaches the group, then
 * adding each cell's short number to a common base.
 */
#include "world/housing/design_lists.h"

#include <limits>

namespace {

/// The tables below hold only the last two digits of a message number.
constexpr MessageId kRoofMessages = 1070600;
using ShortTooltips = std::array<std::uint8_t, kDesignCellCount>;

constexpr ShortTooltips kCommonRoof{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};

struct RoofGroupTooltips {
    int lastGroup;
    std::array<ShortTooltips, 2> byStyle;
};

// Rows must rise by `lastGroup`: group 6 passes the row for 5 and stops at the one for 7. The last
// row takes every remaining group, so the search cannot run off the table. A style left out of a
// row is all zeros.
constexpr RoofGroupTooltips kRoofTooltips[] = {
    {5, {kCommonRoof}},
    {7, {{{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56}, {57, 58, 59}}}},
    {13,
     {{{60, 61, 62, 63, 64, 65, 80, 81, 66, 67, 68, 69, 70, 71, 72, 73},
       {0, 0, 74, 75, 76, 0, 0, 0, 0, 0, 77, 78, 79}}}},
    {14, {kCommonRoof, {0, 56, 57, 58, 59, 82, 83, 0, 0, 84, 85, 86, 87, 88}}},
    {15, {kCommonRoof, {0, 56, 57, 58, 59, 82, 83, 0, 0, 84, 85, 86, 87, 88, 89}}},
    {17, {kCommonRoof, {0, 56, 57, 58, 59, 0, 0, 0, 0, 84, 85, 86, 87, 0, 0, 54}}},
    {18, {{{40, 42, 43, 41, 40, 44, 41, 43, 42, 40, 49, 47, 46, 47, 54, 50}, {52, 53, 51, 45}}}},
    {19, {{{41, 42, 43, 40, 44, 41, 43, 42, 40, 49, 47, 46, 48, 54, 50, 52}, {51, 45, 53}}}},
    {std::numeric_limits<int>::max(), {{{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53}}}},
};

} // namespace

DesignTooltips GetRoofTooltips(int group, int style)
{
    const RoofGroupTooltips* row = kRoofTooltips;
    while (group > row->lastGroup)
        ++row;

    DesignTooltips tooltips{};
    if (style < 0 || style >= std::ssize(row->byStyle))
        return tooltips;
    for (int cell = 0; cell < kDesignCellCount; ++cell) {
        // Zero marks a cell without a tooltip, and 40 becomes message 1070640.
        if (const MessageId digits = row->byStyle[style][cell]; digits != 0)
            tooltips[cell] = kRoofMessages + digits;
    }
    return tooltips;
}
