#include "world/quest_arrow.h"

#include <cmath>

#include "net/packet_buffer.h"
#include "world/objects/world_objects.h"

int GetAngleIndex(TilePoint from, TilePoint to)
{
    // A little more than 1 / pi, so that the eight main directions are not cut down to the index before theirs.
    constexpr double kHalfTurnsPerRadian = 0.31831724770174946;
    const float angle = std::atan2(static_cast<float>(to.y - from.y), static_cast<float>(to.x - from.x));
    const int index = static_cast<int>(angle * 128.0 * kHalfTurnsPerRadian) + 64;
    return index < 0 ? index + 256 : index;
}

GumpArtId GetQuestArrowArt(TilePoint tile)
{
    constexpr GumpArtId kFirstArrow = 4500;
    // The view is turned by an eighth against the map.
    return kFirstArrow + (GetAngleIndex(GetPlayer().Position().XY(), tile) / 32 + 1) % 8;
}

void SendPointerGumpClick(PointerButton button)
{
    SendPacket(BeginExtendedPacket(ExtendedCommand::PointerClick).U8(static_cast<std::uint8_t>(button)));
}
