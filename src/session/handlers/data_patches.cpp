// The packets with which an edit server changes the data files. From any other server they are dropped.
#include "base/report.h"
#include "data/records.h"
#include "data/tile_data.h"
#include "seam/world_presenter_2d.h"
#include "session/handlers/handlers.h"
#include "settings/server_settings.h"
#include "world/map/land_tile.h"
#include "world/objects/multi_records.h"
#include "world/objects/world_objects.h"

namespace {

// The group number alone decides between land and static tiles. When the writer returns no
// changes, this returns false and neither the objects nor the view are refreshed.
bool HandleTileDataPatchPacket(PacketReader packet)
{
    const int group = packet.I32();
    const bool land = group < kFirstStaticTileGroup;
    const auto changes = (land ? WriteLandTileGroup : WriteStaticTileGroup)(group, packet.TakeRest(), std::endian::big);
    if (!changes)
        return false;
    if (!land)
        std::ranges::for_each(changes->redraw, RefreshObjectsByGraphic);
    // The tile lists are refreshed for every object on the ground, not just for those with a
    // changed graphic.
    if (changes->relight) {
        for (CTileObject& object : WorldObjects::Get().onGround)
            object.RefreshTileLists();
    }
    InvalidateWorldView();
    return true;
}

bool HandleArtPatchPacket(PacketReader packet)
{
    const int artId = packet.I32();
    const std::int32_t extra = packet.I32();
    const std::int32_t marker = packet.I32();
    // Checked before the write, so a packet with an incomplete header changes no record. The
    // marker and the extra value are passed in the opposite order to the packet's.
    if (!packet.Ok() || !WriteArtRecord(packet.TakeRest(), artId, marker, extra))
        return false;
    // Land and static pictures share one numbering. Art `kFirstStaticArtId` + 5 is the picture of
    // graphic 5, while lower numbers are land tiles.
    if (artId >= kFirstStaticArtId)
        RefreshObjectsByGraphic(artId - kFirstStaticArtId);
    else
        InvalidateLandTilesById(artId);
    // Land that borrows the picture through a substitution changes too.
    InvalidateWorldView();
    return true;
}

bool HandleMultiPatchPacket(PacketReader packet)
{
    const int number = packet.I32();
    const std::int32_t extra = packet.I32();
    const ByteSpan sent = packet.TakeRest();
    const Bytes records = MultiRecordsFromNetwork(sent);
    // Nothing is written unless the converted records are exactly as long as the bytes that were
    // sent.
    return packet.Ok() && records.size() == sent.size() &&
           WriteMulRecord(DataFile::MultiIndex, DataFile::Multi, number, extra, records);
}

// The number is a single byte, so this packet can reach records 0 to 255.
bool HandleSkillPatchPacket(PacketReader packet)
{
    const int number = packet.U8();
    const std::int32_t extra = packet.I32();
    return packet.Ok() && WriteMulRecord(DataFile::SkillsIndex, DataFile::Skills, number, extra, packet.TakeRest());
}

// Wraps a patch function as a packet handler. Without an edit server the function is not even
// called and nothing is reported; with one, a false result becomes an error report that names the
// packet.
PacketHandler InEditMode(bool (*patch)(PacketReader))
{
    return [patch](PacketReader packet) {
        if (ServerSettings::Get().HasEditServer() && !patch(packet))
            ReportError("The data patch in packet 0x%02X was not written.", static_cast<int>(packet.Id()));
    };
}

} // namespace

void RegisterDataPatchHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::TileDataPatch, InEditMode(HandleTileDataPatchPacket));
    dispatcher.Register(PacketId::ArtPatch, InEditMode(HandleArtPatchPacket));
    dispatcher.Register(PacketId::MultiPatch, InEditMode(HandleMultiPatchPacket));
    dispatcher.Register(PacketId::SkillPatch, InEditMode(HandleSkillPatchPacket));
}
