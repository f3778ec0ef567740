// Mobiles arriving, moving and dressing, and the player's own position.
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "seam/object_windows_ui.h"
#include "seam/status_ui.h"
#include "seam/world_presenter_2d.h"
#include "session/handlers/handlers.h"
#include "session/handlers/packet_fields.h"
#include "settings/play_settings.h"
#include "world/combat/target_cycling.h"
#include "world/map/map_state.h"
#include "world/objects/direction.h"
#include "world/objects/world_objects.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"
#include "world/weather.h"
#include "world/world_update.h"

namespace {

// Turns packets about mobiles and the player into changes of the world's objects. Plain and
// extended reports are read into one structure, and ApplyMobileReport passes it on, first to the
// player if the serial matches, then to the world through UpdateObjectFromServer. A move touches
// known objects only, while an incoming report can bring in a new mobile and carries its
// equipment, which goes through Wear just as a single worn item does. Player updates and refused
// steps also restart walking, so that the walk state agrees with the server's position.
struct MobileReport {
    ObjectUpdate update;
    int notoriety = 0;
    std::optional<std::array<std::uint16_t, 3>> modelScale; ///< Only in the extended packets.
};

// Two readers fill this. The packet for a single item gives an increment, while an equipment
// record has none and leaves it 0.
struct WornItem {
    Serial serial = 0;
    GraphicId graphic = 0;
    std::int8_t increment = 0;
    int layer = 0;
    HueId hue = 0;
};

// The extended layout is the plain one with two more bytes after the serial and three 16-bit
// scales at the end: 24 bytes of fields instead of 16. The reads must stay in this order, as each
// one moves the reader on.
MobileReport ReadMobileReport(PacketReader& packet)
{
    const bool extended = packet.Id() == PacketId::MobileMoveEx || packet.Id() == PacketId::MobileIncomingEx;
    MobileReport report;
    report.update.serial = packet.U32();
    packet.Skip(extended ? 2 : 0);
    report.update.graphic = packet.U16();
    report.update.position = ReadTilePos(packet);
    report.update.direction = packet.U8();
    report.update.hue = packet.U16();
    report.update.flags = packet.U8();
    report.notoriety = packet.U8();
    if (extended)
        report.modelScale = {packet.U16(), packet.U16(), packet.U16()};
    return report;
}

// Unchanged flags return early, which spares the status windows a refresh.
void SetPlayerFlags(std::uint8_t flags)
{
    CPlayerMobile& player = GetPlayer();
    if (player.flags == flags)
        return;
    // The player's war mode has a packet of its own and does not follow the flags.
    player.CItem::SetFlags(flags);
    StatusUi::Get().RefreshStatusWindows(player.GetSerial());
}

void SetPlayerLooks(BodyId body, HueId hue)
{
    CPlayerMobile& player = GetPlayer();
    player.increment = 0;
    player.SetGraphic(body);
    player.SetHue(hue);
}

/// The mobile, unless the serial is an item's or the mobile is out of range.
CMobile* ApplyMobileReport(const MobileReport& report)
{
    CPlayerMobile& player = GetPlayer();
    if (report.update.serial == player.GetSerial()) {
        // An extended report leaves the player's body and hue to the general update below.
        if (!report.modelScale)
            SetPlayerLooks(report.update.graphic, report.update.hue);
        SetPlayerFlags(report.update.flags);
        player.RefreshInGrid();
    }
    CMobile* mobile = FindMobile(report.update.serial);
    // Target cycling goes by notoriety, so a known mobile gets it before the update classifies it.
    if (mobile)
        mobile->SetNotoriety(report.notoriety);
    UpdateObjectFromServer(report.update);

    // Looked up again because the update may have created the mobile or taken it away; the earlier
    // pointer says nothing about either.
    mobile = FindMobile(report.update.serial);
    if (mobile && report.modelScale)
        mobile->modelScale = *report.modelScale;
    return mobile;
}

void HandleMobileMovePacket(PacketReader packet)
{
    const MobileReport report = ReadMobileReport(packet);
    // A move does not introduce anybody: an unknown serial is dropped here, and the mobile has to
    // arrive by an incoming packet first.
    if (FindObjectBySerial(report.update.serial))
        ApplyMobileReport(report);
}

// An item already known is moved over and keeps its graphic unless takesGraphic is set; an unknown
// one is created with the graphic given. Layers past the end and items that may not go into this
// mobile are refused before anything changes.
void Wear(CMobile& mobile, const WornItem& worn, bool takesGraphic)
{
    CItem* known = FindObjectBySerial(worn.serial);
    if (worn.layer >= kLayerCount || (known && !known->MayGoInto(mobile)))
        return;
    CItem& item = known ? *known : CreateItem(worn.serial, worn.graphic, worn.increment);
    // A known item may still lie elsewhere, so it leaves its old place before it is attached.
    item.RemoveFromWorld();
    if (takesGraphic) {
        item.SetGraphic(worn.graphic);
        item.increment = worn.increment;
    }
    item.SetHue(worn.hue);
    item.AttachToMobile(mobile, worn.layer);
}

void HandleWornItemPacket(PacketReader packet)
{
    WornItem worn = {.serial = packet.U32(), .graphic = packet.U16(), .increment = packet.I8(), .layer = packet.U8()};
    CMobile* mobile = FindMobile(packet.U32());
    worn.hue = packet.U16();
    if (!mobile)
        return;
    Wear(*mobile, worn, mobile->IsPlayer());
    // Wear may have refused the item without creating it, hence the new lookup.
    if (const CItem* item = FindObjectBySerial(worn.serial))
        ClassifyTargetCandidate(*item);
}

/// Nothing at the end of the list.
std::optional<WornItem> ReadEquipmentRecord(PacketReader& packet)
{
    WornItem worn = {.serial = packet.U32()};
    if (worn.serial == 0)
        return std::nullopt;
    constexpr std::uint16_t kHueFollows = 0x8000; // In the graphic.
    const std::uint16_t graphic = packet.U16();
    // The top bit only tells whether a hue follows. 0x9F00 gives graphic 0x1F00 and two more bytes
    // are read; 0x1F00 gives the same graphic with hue 0, and the next record starts at once.
    worn.graphic = graphic & ~kHueFollows;
    worn.layer = packet.U8();
    worn.hue = graphic & kHueFollows ? packet.U16() : 0;
    // A record that is cut short ends the list just like the zero serial.
    return packet.Ok() ? std::optional(worn) : std::nullopt;
}

void HandleMobileIncomingPacket(PacketReader packet)
{
    const MobileReport report = ReadMobileReport(packet);
    if (!packet.Ok())
        return;
    const Serial serial = report.update.serial;
    // Must be asked before the report is applied, since that may create the object.
    const bool isNew = FindObjectBySerial(serial) == nullptr;
    CMobile* mobile = ApplyMobileReport(report);
    if (!mobile || mobile->StopAnimation())
        return;

    mobile->RemoveFromGrid();
    // A mobile created by the update was not there when ApplyMobileReport set the notoriety of
    // known ones, so it gets it here.
    mobile->SetNotoriety(report.notoriety);
    while (const auto worn = ReadEquipmentRecord(packet))
        Wear(*mobile, *worn, false); // NOLINT(bugprone-unchecked-optional-access): the loop's condition checked it.

    // A mount that is reported by itself has lost its rider.
    if (!mobile->IsInWorld() || (mobile->GetParent() && !mobile->IsMounted()))
        mobile->MoveTo(mobile->IsPlayer() ? mobile->Position() : mobile->GetDestination());
    else
        mobile->AddToGrid();

    // A window that kept showing the mobile while it was out of sight wants its status anew.
    if (isNew && StatusUi::Get().IsStatusShown(serial)) {
        SendPacket(BuildMobileQueryPacket(MobileQuery::Status, serial));
        StatusUi::Get().OnStatusAskedAgain(serial);
    }
    if (isNew && PlaySettings::Get().showIncomingNames && !mobile->IsHidden() && mobile->graphic != 0)
        SendPacket(BuildSingleClickPacket(serial));
}

void HandlePlayerUpdatePacket(PacketReader packet)
{
    ObjectUpdate update = {.serial = packet.U32(), .graphic = packet.U16()};
    packet.Skip(1);
    update.hue = packet.U16();
    update.flags = packet.U8();
    // The height comes only after the direction, so ReadTilePos does not fit this packet.
    update.position = {packet.U16(), packet.U16()};
    packet.Skip(2);
    update.direction = packet.U8();
    update.position.z = packet.I8();

    CPlayerMobile& player = GetPlayer();
    // Nothing has been changed yet, so an update for another serial has no effect.
    if (update.serial != player.GetSerial())
        return;
    ObjectWindowsUi::Get().CloseBankContainer();
    WalkState::Get().resyncSent = false;

    // Taken out of the grid before its looks and position change; PlaceAt then puts it at the new
    // tile.
    player.RemoveFromGrid();
    player.direction = update.direction & kDirectionMask;
    SetPlayerLooks(update.graphic, update.hue);
    SetPlayerFlags(update.flags);
    // This also brings back a player whom a change of facet took out of the world.
    player.PlaceAt(update.position);
    // The map centre, target cycling and walking all follow the new position, so they come after
    // PlaceAt.
    SetMapCenter(update.position);
    RebuildTargetCycling();
    RestartWalking();
    StopWeather();
    ObjectWindowsUi::Get().OnPlayerUpdated();
}

void HandleWalkRejectPacket(PacketReader packet)
{
    packet.Skip(1); // The sequence number: every step is forgotten, whichever was refused.
    TilePos position = {packet.U16(), packet.U16()};
    // The direction is set here at once, while the position goes to RestartWalking when its height
    // has been read.
    GetPlayer().direction = packet.U8() & kDirectionMask;
    position.z = packet.I8();
    RestartWalking(position);
}

void HandleWalkAckPacket(PacketReader packet)
{
    const std::uint8_t sequence = packet.U8();
    GetPlayer().SetNotoriety(packet.U8());
    ConfirmWalkStep(sequence);
    RebuildTargetCycling();
}

void HandlePathfindPacket(PacketReader packet)
{
    PathfindToTile(ReadWideTilePos(packet));
}

// The packet's content is ignored; its arrival alone is the signal.
void HandleServerChangePacket(PacketReader)
{
    InvalidateWorldView();
    SessionState::Get().loggedIn = true;
}

} // namespace

void RegisterMobileHandlers(PacketDispatcher& dispatcher)
{
    // The plain and extended ids share a handler because ReadMobileReport tells them apart by the
    // packet's id.
    dispatcher.Register(PacketId::MobileMove, HandleMobileMovePacket);
    dispatcher.Register(PacketId::MobileMoveEx, HandleMobileMovePacket);
    dispatcher.Register(PacketId::MobileIncoming, HandleMobileIncomingPacket);
    dispatcher.Register(PacketId::MobileIncomingEx, HandleMobileIncomingPacket);
    dispatcher.Register(PacketId::WornItem, HandleWornItemPacket);
    dispatcher.Register(PacketId::PlayerUpdate, HandlePlayerUpdatePacket);
    dispatcher.Register(PacketId::WalkReject, HandleWalkRejectPacket);
    dispatcher.Register(PacketId::WalkAck, HandleWalkAckPacket);
    dispatcher.Register(PacketId::Pathfind, HandlePathfindPacket);
    dispatcher.Register(PacketId::ServerChange, HandleServerChangePacket);
}
