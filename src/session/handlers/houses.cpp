// Customized houses: their designs, and the changes made to one while it is customized.
#include "session/handlers/handlers.h"
#include "world/housing/design_decoder.h"
#include "world/housing/design_tools.h"
#include "world/housing/multi_cache.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/world_objects.h"

namespace {

// Wire values from 1 to 5. The order matters beyond the wire: those below Begin are the changes
// that need a piece, and HandleHouseDesignChange tests for them by comparing.
enum class DesignChange : std::uint8_t { AddPiece = 1, RemovePiece, RemovePiecesAt, Begin, End };

struct HouseDesignPacket {
    EncodedDesign design;
    bool acknowledge = false;
    Serial serial = 0;
    std::uint32_t revision = 0;
};

HouseDesignPacket ReadHouseDesign(PacketReader& packet)
{
    HouseDesignPacket house;
    house.design.encoding = static_cast<DesignEncoding>(packet.U8());
    house.acknowledge = packet.U8() != 0;
    house.serial = packet.U32();
    house.revision = packet.U32();
    house.design.recordCount = packet.U16();
    const std::size_t length = packet.U16();
    // The length is limited to what is left, so 500 announced with 300 remaining takes 300 and
    // does not fail the reader. Whether such data is usable is left to the decoder.
    house.design.data = packet.Take(std::min(length, packet.Remaining()));
    return house;
}

// The design must be in the cache by now. Listeners are told last, when the house has been
// rebuilt.
void RebuildFromCache(Serial serial)
{
    CMultiCache::Get().Apply(serial);
    CHouseDesign::Get().OnHouseRebuilt(serial);
}

void HandleHouseDesignPacket(PacketReader packet)
{
    const HouseDesignPacket house = ReadHouseDesign(packet);
    const CItem* item = FindObjectBySerial(house.serial);
    // Only an item that lies in the world itself can have a design; mobiles and things with a
    // parent are turned away.
    if (!packet.Ok() || item == nullptr || item->IsMobile() || item->GetParent() != nullptr)
        return;
    // Stays empty when the item has no multi, and the design is then decoded without bounds.
    std::optional<TileBounds> foundation;
    if (item->multi)
        foundation = GetMultiBounds(GetMultiFileRecords(item->multi->MultiId()));
    auto records = DecodeHouseDesign(house.design, foundation);
    // Leaves before the cache is touched, so a design that can't be decoded replaces nothing and
    // is not acknowledged.
    if (!records)
        return;

    // Has to come before the rebuild, which works from the cache. The records are moved into the
    // entry and are gone from here afterwards.
    CMultiCache::Get().Add({house.serial, house.revision, item->Position(), std::move(*records)});
    RebuildFromCache(house.serial);
    if (house.acknowledge)
        SendDesignCommand(DesignCommand::DesignReceived);
}

// The server announces a revision number first, which saves sending a design that is cached
// already. An equal number rebuilds the house at once; a different one, or no entry, leads to a
// request for the design.
void HandleHouseRevision(PacketReader packet)
{
    const Serial serial = packet.U32();
    const std::uint32_t revision = packet.U32();
    if (!packet.Ok())
        return;
    if (const MultiCacheEntry* entry = CMultiCache::Get().Find(serial);
        entry != nullptr && entry->revision == revision) {
        RebuildFromCache(serial);
    } else {
        // The outdated entry goes right away, so that it is not used while the answer is on its
        // way.
        CMultiCache::Get().Evict(serial);
        SendPacket(BeginExtendedPacket(ExtendedCommand::HouseDesignRequest).U32(serial));
    }
    // Told in both cases, whether the house was rebuilt or its design has yet to come.
    CHouseDesign::Get().OnRevisionAnnounced(serial);
}

void HandleHouseDesignChange(PacketReader packet)
{
    const Serial serial = packet.U32();
    const auto change = static_cast<DesignChange>(packet.U8());
    MultiComponentRecord piece{packet.U16(), 0, {packet.I16(), packet.I16(), packet.I8()}};
    // Begin and End don't use the piece, so a packet that ends before it is accepted for them.
    if (!packet.Ok() && change < DesignChange::Begin)
        return;

    CHouseDesign& design = CHouseDesign::Get();
    switch (change) {
    case DesignChange::AddPiece:
        // Roof pieces may be lifted on adding; the height for removal is taken as sent.
        piece.offset.z += DesignTools::Get().GetRoofLift(piece.graphic);
        return design.AddPiece(serial, piece);
    case DesignChange::RemovePiece:
        return design.RemovePiece(serial, piece);
    case DesignChange::RemovePiecesAt:
        // Takes the place alone; the graphic in the packet plays no part.
        return design.RemovePiecesAt(serial, piece.offset);
    case DesignChange::Begin:
        return design.Begin(serial);
    case DesignChange::End:
        return design.EndAndQuit();
    }
}

} // namespace

void RegisterHouseHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::HouseDesign, HandleHouseDesignPacket);
    dispatcher.Register(ExtendedCommand::HouseRevision, HandleHouseRevision);
    dispatcher.Register(ExtendedCommand::HouseDesignChange, HandleHouseDesignChange);
}
