/*
 * Keeps one remembered position per group of gump types: saving and looking up both go through
 * `MasterOf`, so types with the same master share a single entry.
 */
#include "client2d/ui/server_gump_positions.h"

namespace {

// Follows one link only: with 7 mapped to 5 and 5 to 3, type 7 uses the entry of 5. A type without
// a master stands for itself.
std::uint32_t MasterOf(std::uint32_t type)
{
    const auto& masters = ServerGumpPositions::Get().masters;
    const auto master = masters.find(type);
    return master != masters.end() ? master->second : type;
}

} // namespace

void SetServerGumpMaster(std::uint32_t type, std::uint32_t master)
{
    ServerGumpPositions::Get().masters[type] = master;
}

void RememberServerGumpPosition(std::uint32_t type, Point at)
{
    ServerGumpPositions::Get().positions[MasterOf(type)] = at;
}

std::optional<Point> GetServerGumpPosition(std::uint32_t type)
{
    const auto& positions = ServerGumpPositions::Get().positions;
    const auto entry = positions.find(MasterOf(type));
    return entry != positions.end() ? std::optional(entry->second) : std::nullopt;
}

void ClearServerGumpPositions()
{
    ServerGumpPositions::Get().masters.clear();
    ServerGumpPositions::Get().positions.clear();
}
