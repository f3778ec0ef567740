// Where the player has dragged the server's windows to, by gump type. A type with a master shares the master's place.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/geometry.h"
#include "base/singleton.h"

struct ServerGumpPositions : Singleton<ServerGumpPositions> {
    std::map<std::uint32_t, std::uint32_t> masters;
    std::map<std::uint32_t, Point> positions;
};

void SetServerGumpMaster(std::uint32_t type, std::uint32_t master);
void RememberServerGumpPosition(std::uint32_t type, Point at);
std::optional<Point> GetServerGumpPosition(std::uint32_t type);
/// When the player leaves the world.
void ClearServerGumpPositions();
