// The eight directions of the map, as the server numbers them.
#pragma once

#include "base/geometry.h"

#include <array>
#include <cstdint>
#include <optional>

constexpr int kDirectionCount = 8;
constexpr int kDirectionMask = kDirectionCount - 1;
/// Set in a direction byte for a running step.
constexpr std::uint8_t kRunningBit = 0x80;

/// Plain numbers, since they are turned by arithmetic. North is towards smaller y, which is up and right on screen.
enum Direction : int { kNorth, kNorthEast, kEast, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest };

/// Only the low three bits count, so a direction byte from outside is safe here.
constexpr TilePoint DirectionOffset(int direction)
{
    constexpr std::array<TilePoint, kDirectionCount> kOffsets = {
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    return kOffsets[direction & kDirectionMask];
}

/// The direction of a step to a neighbouring tile; none for any other offset.
constexpr std::optional<int> DirectionOfOffset(TilePoint offset)
{
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        if (DirectionOffset(direction) == offset)
            return direction;
    }
    return std::nullopt;
}

/// Clockwise by `eighths` of a turn, which may be negative.
constexpr int TurnDirection(int direction, int eighths)
{
    return (direction + eighths) & kDirectionMask;
}

constexpr int OppositeDirection(int direction)
{
    return TurnDirection(direction, kDirectionCount / 2);
}

constexpr bool IsDiagonal(int direction)
{
    return (direction & 1) != 0;
}

/// Input names a direction by its screen octant: 0 is up, counting clockwise.
constexpr int DirectionOfOctant(int octant)
{
    return TurnDirection(octant, -1);
}

constexpr int OctantOfDirection(int direction)
{
    return TurnDirection(direction, 1);
}

/// The neighbouring tile, at the same height.
constexpr TilePos StepFrom(TilePos from, int direction)
{
    const TilePoint offset = DirectionOffset(direction);
    return {from.x + offset.x, from.y + offset.y, from.z};
}
