// What the player's way through the world depends on: fast-walk keys, movement flags, the facet and its patches.
#include "data/diff_lists.h"
#include "net/shard_connection.h"
#include "session/handlers/handlers.h"
#include "world/map/map_state.h"
#include "world/objects/world_objects.h"

namespace {

void HandleFastWalkKeys(PacketReader packet)
{
    // Each key is stored as soon as it is read. If the packet ends after two keys, slots 0 and 1
    // are new and the later ones keep their old keys.
    for (int slot = 0; slot < CPlayerMobile::kFastWalkKeyCount; ++slot) {
        const std::uint32_t key = packet.U32();
        if (!packet.Ok())
            return;
        // Keys from another connection wait in that shard's record and leave the player's own keys
        // alone.
        if (IsPacketFromGameConnection())
            GetPlayer().SetFastWalkKey(key, slot);
        else
            GetCurrentShardConnection()->player.fastWalkKeys[slot] = key;
    }
}

void HandleAddFastWalkKey(PacketReader packet)
{
    // A single added key has no place in a shard's record, so one from another connection is
    // dropped.
    if (const std::uint32_t key = packet.U32(); packet.Ok() && IsPacketFromGameConnection())
        GetPlayer().AddFastWalkKey(key);
}

void HandleMovementFlags(PacketReader packet)
{
    if (const std::uint8_t flags = packet.U8(); packet.Ok())
        GetPlayer().movementFlags = flags;
}

void HandleFacet(PacketReader packet)
{
    const std::uint8_t facet = packet.U8();
    // The check covers both branches, so neither the active facet nor a shard's record takes a
    // number that IsValidFacet refuses.
    if (!packet.Ok() || !IsValidFacet(facet))
        return;
    if (IsPacketFromGameConnection())
        SetActiveFacet(facet);
    else
        GetCurrentShardConnection()->player.facet = facet;
}

void HandleOldPatchCounts(PacketReader packet)
{
    // Starts from a copy of the limits in use, so that the facets above 1 keep theirs. The packet
    // gives both statics counts first and then both map counts, and nothing is loaded unless all
    // four arrived.
    DiffLimits limits = DiffLists::Get().limits;
    for (std::uint32_t* count : {&limits.statics[0], &limits.statics[1], &limits.map[0], &limits.map[1]})
        *count = packet.U32();
    if (packet.Ok())
        LoadDiffLists(limits);
}

void HandlePatchCounts(PacketReader packet)
{
    DiffLimits limits = DiffLists::Get().limits;
    // The cap keeps the loop inside the arrays, whatever count the packet claims.
    const std::uint32_t facets = std::min<std::uint32_t>(packet.U32(), kFacetCount);
    for (std::uint32_t facet = 0; facet < facets; ++facet) {
        const std::uint32_t statics = packet.U32();
        const std::uint32_t map = packet.U32();
        // Both counts of a facet are read before either is stored. With a count of 3 but bytes for
        // only two pairs, facets 0 and 1 change, facet 2 keeps its limits, and the lists are still
        // loaded.
        if (!packet.Ok())
            break;
        limits.statics[facet] = statics;
        limits.map[facet] = map;
    }
    LoadDiffLists(limits);
}

} // namespace

void RegisterTravelHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(ExtendedCommand::FastWalkKeys, HandleFastWalkKeys);
    dispatcher.Register(ExtendedCommand::AddFastWalkKey, HandleAddFastWalkKey);
    dispatcher.Register(ExtendedCommand::MovementFlags, HandleMovementFlags);
    dispatcher.Register(ExtendedCommand::Facet, HandleFacet);
    dispatcher.Register(ExtendedCommand::OldPatchCounts, HandleOldPatchCounts);
    dispatcher.Register(ExtendedCommand::PatchCounts, HandlePatchCounts);
}
