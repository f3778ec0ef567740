// The server asks the player to pick a target, or a place for a house or for any other pieces.
#include "session/handlers/handlers.h"
#include "world/housing/multi_placement.h"
#include "world/objects/target_mode.h"

namespace {

struct TargetRequest {
    std::uint8_t targetType = 0;
    std::uint32_t cursorId = 0;
};

TargetRequest ReadTargetRequest(PacketReader& packet)
{
    // A braced list is evaluated from left to right, so the type byte is read before the cursor
    // id. As the arguments of an ordinary call, the two reads would have no fixed order.
    return {packet.U8(), packet.U32()};
}

TilePos ReadOffset(PacketReader& packet)
{
    return {packet.I16(), packet.I16(), packet.I16()};
}

void BeginTargeting(TargetRequest request)
{
    // The placement handlers load their pieces after this call, so Cancel meets the earlier
    // placement and not the new one.
    CMultiPlacement::Get().Cancel();
    EnterTargetMode(SendTargetResponse);
    TargetMode::Get().targetType = request.targetType;
    TargetMode::Get().cursorId = request.cursorId;
}

void HandleTargetPacket(PacketReader packet)
{
    constexpr std::uint8_t kCancel = 3;
    const TargetRequest request = ReadTargetRequest(packet);
    const std::uint8_t cursorType = packet.U8();
    // A cancel ends here, before BeginTargeting, so it enters no target mode and cancels no
    // placement through it.
    if (cursorType == kCancel)
        return SendTargetCancel();
    BeginTargeting(request);
    TargetMode::Get().cursorType = cursorType;
}

void HandleMultiPlacementPacket(PacketReader packet)
{
    constexpr std::size_t kUnusedBytes = 12;
    BeginTargeting(ReadTargetRequest(packet));
    packet.Skip(kUnusedBytes);
    // Read in a statement of its own, because the offset follows it in the packet and the
    // arguments of the call below may be evaluated in either order.
    const int multiId = packet.U16();
    CMultiPlacement::Get().LoadFromMultiFile(multiId, ReadOffset(packet));
}

void HandleObjectListPlacementPacket(PacketReader packet)
{
    const TargetRequest request = ReadTargetRequest(packet);
    const TilePos anchor = ReadOffset(packet);
    const int count = packet.U16();
    // A packet too short for its fixed part leaves the current targeting and placement as they
    // were.
    if (!packet.Ok())
        return;

    // Each piece takes 10 bytes: two U16 and an offset of three I16.
    std::vector<MultiComponentRecord> pieces = ReadCountedRecords(packet, count, [](PacketReader& piece) {
        return MultiComponentRecord{piece.U16(), piece.U16(), ReadOffset(piece)};
    });
    BeginTargeting(request);
    CMultiPlacement::Get().LoadFromObjectList(std::move(pieces), anchor);
}

} // namespace

void RegisterTargetingHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::Target, HandleTargetPacket);
    dispatcher.Register(PacketId::MultiPlacement, HandleMultiPlacementPacket);
    dispatcher.Register(PacketId::TargetList, HandleObjectListPlacementPacket);
}
