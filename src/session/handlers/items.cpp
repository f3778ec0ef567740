// Items on the ground and in containers, deletions, and the answers to picking things up.
#include <utility>

#include "data/journal.h"
#include "net/shard_connection.h"
#include "seam/object_windows_ui.h"
#include "seam/status_ui.h"
#include "session/handlers/handlers.h"
#include "world/combat/target_cycling.h"
#include "world/object_actions.h"
#include "world/objects/environment.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/world_objects.h"
#include "world/properties/property_lists.h"
#include "world/world_update.h"

namespace {

// Means no owner when a window is opened, and every object when marks are cleared.
constexpr Serial kNoOrEveryObject = 0xFFFFFFFF;

// The top bits of the world item's serial, graphic and coordinates say which further fields are there.
constexpr std::uint32_t kAmountFollows = 0x80000000; ///< In the serial.
constexpr std::uint16_t kIncrementFollows = 0x8000;  ///< In the graphic.
constexpr std::uint16_t kDirectionFollows = 0x8000;  ///< In x.
constexpr std::uint16_t kHueFollows = 0x8000;        ///< In y.
constexpr std::uint16_t kFlagsFollow = 0x4000;       ///< In y.

// Optional fields are read exactly where their bit says, and the bit is then taken off the value.
// Serial 0xC0000123 becomes 0x40000123 with an amount following; y 0xC064 becomes 100 with hue and
// flags following. A wrong test would shift all later fields.
ObjectUpdate ReadWorldItem(PacketReader& packet)
{
    ObjectUpdate item;
    const std::uint32_t serial = packet.U32();
    const std::uint16_t graphic = packet.U16();
    item.serial = serial & ~kAmountFollows;
    item.graphic = graphic & ~kIncrementFollows;
    item.increment = graphic & kIncrementFollows ? packet.I8() : 0;
    // Without the bit the item is a single one, so the default is 1 and not 0.
    item.amount = serial & kAmountFollows ? packet.U16() : 1;
    // Both coordinates are read before the direction, which follows them although its bit is in x.
    const std::uint16_t x = packet.U16();
    const std::uint16_t y = packet.U16();
    item.direction = x & kDirectionFollows ? packet.U8() : 0;
    // The height is read here, after the direction and before the hue. Two bits are taken off y,
    // which leaves it 14.
    item.position = {x & ~kDirectionFollows, y & ~(kHueFollows | kFlagsFollow), packet.I8()};
    item.hue = y & kHueFollows ? packet.U16() : 0;
    item.flags = y & kFlagsFollow ? packet.U8() : 0;
    return item;
}

void HandleWorldItemPacket(PacketReader packet)
{
    const ObjectUpdate item = ReadWorldItem(packet);
    if (packet.Ok())
        UpdateObjectFromServer(item);
}

void HandleDeleteObjectPacket(PacketReader packet)
{
    CItem* object = FindObjectBySerial(packet.U32());
    // Unknown objects and the player are not deleted, nor is a mobile that is linked to a corpse.
    if (!object || object->IsPlayer() || (object->IsMobile() && IsCorpseLinked(0, object->GetSerial())))
        return;
    // When the held item itself is deleted, no answer to its pick-up is awaited any longer.
    if (object == GetPlayer().GetEquipment(kLayerHeld))
        ObjectActions::Get().pickUpPending = false;
    // From here on the object is detached from whatever refers to it: target window, target
    // candidates and pending texts. This needs its serial and contents, so Release comes last.
    if (object->GetSerial() == TargetCycling::Get().selectedTargetSerial)
        StatusUi::Get().OnTargetRemoved();
    RemoveTargetCandidate(object->GetSerial());
    SavePendingTexts(*object);
    object->Release();
}

/// For the radar's numbers the serial is a switch: 1 opens the radar, 0 closes it.
void SwitchRadar(Serial serial, ServerWindowId window)
{
    // Serials other than 0 and 1 do nothing.
    if (serial == 1)
        ObjectWindowsUi::Get().OpenWindowByNumber(0, window);
    else if (serial == 0)
        ObjectWindowsUi::Get().CloseRadar();
}

// The window number decides what opens, and the tests run from special to general. The spellbook
// and radar numbers must be caught before the container test, or a container as owner would open a
// plain container window for them.
void HandleOpenContainerPacket(PacketReader packet)
{
    constexpr ServerWindowId kSpellbookWindow = 0xFFFF;
    /// These open for an object that is no container, or for none.
    constexpr ServerWindowId kWindowsForAnyOwner[] = {10, kShopWindow, 500, 501};

    const Serial serial = packet.U32();
    const ServerWindowId window = packet.U16();
    const CItem* owner = FindObjectBySerial(serial);
    ObjectWindowsUi& windows = ObjectWindowsUi::Get();
    if (serial == kNoOrEveryObject) {
        windows.OpenWindowByNumber(0, window);
    } else if (window == kSpellbookWindow) {
        // A spellbook that is not in the world opens nothing.
        if (owner)
            windows.OpenSpellbook(serial);
    } else if (IsRadarWindow(window)) {
        SwitchRadar(serial, window);
    } else if (owner && owner->IsContainer() && !HasCallOfItsOwn(window)) {
        windows.OpenContainer(serial, window);
    } else if (std::ranges::count(kWindowsForAnyOwner, window) != 0) {
        // The owner may be missing here, and 0 then takes the place of its serial.
        windows.OpenWindowByNumber(owner ? serial : 0, window);
    }
}

// The braces read the fields in packet order: the position comes before the container it belongs
// to.
ContentUpdate ReadContent(PacketReader& packet)
{
    return {.serial = packet.U32(),
            .graphic = packet.U16(),
            .increment = packet.I8(),
            .amount = packet.U16(),
            .position = {packet.U16(), packet.U16()},
            .container = packet.U32(),
            .hue = packet.U16()};
}

void HandleContainerItemPacket(PacketReader packet)
{
    AddItemFromServer(ReadContent(packet));
}

// Deletes the contents but keeps the container.
void EmptyContainer(Serial serial)
{
    CContainer* container = FindContainer(serial);
    if (!container)
        return;
    // A container worn by a mobile may be a vendor's stock, so that mobile's shop is closed before
    // its goods are deleted.
    if (const CMobile* vendor = AsMobile(container->GetParent()))
        ObjectWindowsUi::Get().CloseShop(vendor->GetSerial());
    container->DeleteContents();
}

// Replaces what a container holds. All records are read before anything is deleted.
void HandleContainerContentsPacket(PacketReader packet)
{
    const std::vector<ContentUpdate> contents = ReadCountedRecords(packet, packet.U16(), ReadContent);
    // The container is known only from the records, so an empty list names none and nothing is
    // emptied.
    if (contents.empty())
        return;

    // Only the first record's container is emptied, while each item is added to the container that
    // it names itself.
    EmptyContainer(contents.front().container);
    for (const ContentUpdate& content : contents)
        AddItemFromServer(content);
}

void HandlePickUpRejectPacket(PacketReader packet)
{
    constexpr std::string_view kReasons[] = {
        "You can not pick that up.",
        "That is too far away.",
        "That is out of sight.",
        "That item does not belong to you.  You'll have to steal it.",
        "You are already holding an item.",
    };
    constexpr std::size_t kItemIsGone = 5;

    const std::size_t reason = packet.U8();
    // With reason 5 there is no item left to put back; with all others it returns to its place.
    if (reason != kItemIsGone)
        PutHeldItemBack();
    ObjectActions::Get().pickUpPending = false;
    ObjectWindowsUi::Get().HideHeldItem();
    // Reasons 0 to 4 have a text; 5 and above are passed over in silence.
    if (reason < std::size(kReasons))
        ShowSystemMessage(0, kSystemFont, kReasons[reason]);
}

// Serves two packets whose arrival is the whole message, so the reader is not used.
void HandleMoveEndedPacket(PacketReader)
{
    ObjectActions::Get().pickUpPending = false;
}

// The records carry no count: layer 0 ends them, and 40 is the limit if it never comes. Without a
// known corpse the loop does not start.
void HandleCorpseEquipmentPacket(PacketReader packet)
{
    constexpr int kMaxRecords = 40;
    CCorpse* corpse = AsCorpse(FindObjectBySerial(packet.U32()));
    for (int i = 0; corpse && i < kMaxRecords; ++i) {
        const int layer = packet.U8();
        const Serial item = packet.U32();
        // Tested before the equipment is set, so a record that was cut is not applied.
        if (layer == 0 || !packet.Ok())
            break;
        corpse->SetEquipment(layer, item);
    }
}

void HandlePersonalLightPacket(PacketReader packet)
{
    if (CItem* object = FindObjectBySerial(packet.U32()))
        SetPersonalLight(*object, packet.U8());
}

void HandleMarkedObjectPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    const bool marked = packet.U8() != 0;
    ShardConnection* shard = GetCurrentShardConnection();
    // The marks belong to the shard connection, so without one there is nowhere to keep them.
    if (!shard)
        return;

    if (serial == kNoOrEveryObject) {
        // The set is emptied before the objects are invalidated, so they are drawn again as
        // unmarked. The marked byte has no effect in this case.
        for (const Serial each : std::exchange(shard->markedObjects, {})) {
            if (CItem* object = FindObjectBySerial(each))
                object->Invalidate();
        }
    } else if (CItem* object = FindObjectBySerial(serial)) {
        // A mark is recorded or erased only for an object that is in the world.
        if (marked)
            shard->markedObjects.insert(serial);
        else
            shard->markedObjects.erase(serial);
        object->Invalidate();
    }
}

/// Serves the packet that replaces an object's attributes and the one that changes some.
void HandleStatusAttributesPacket(PacketReader packet)
{
    CItem* object = FindObjectBySerial(packet.U32());
    if (!object || !packet.Ok())
        return;
    // A change to ids 1 and 2 is what calls for new status windows; other ids are stored without a
    // refresh.
    const auto isShown = [](int id) { return id == 1 || id == 2; };
    bool refresh = false;
    // The full packet starts from nothing. If a shown attribute was among the old ones, the
    // windows need a refresh even when the packet brings none.
    if (packet.Id() == PacketId::StatusAttributes) {
        for (const auto& [id, value] : std::exchange(object->statusAttributes, {}))
            refresh |= isShown(id);
    }

    for (int count = packet.U16(); count > 0; --count) {
        const std::uint16_t id = packet.U16();
        const std::uint8_t value = packet.U8();
        if (!packet.Ok())
            break;
        // Value 0 means that the attribute is absent, so it is erased and not stored: id 2 with 0
        // removes it and still refreshes the windows.
        if (value != 0)
            object->statusAttributes[id] = value;
        else
            object->statusAttributes.erase(id);
        refresh |= isShown(id);
    }
    // Done once after the loop, however many attributes changed, and also when the list was cut
    // short.
    if (refresh)
        StatusUi::Get().RefreshStatusWindows(object->GetSerial());
}

void HandlePropertyRevisionPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    // Set before the revision is noted; HandlePropertyInfo notes revisions with the flag off.
    PropertyListCache::Get().batching = true;
    NotePropertyRevision(serial, packet.I32());
}

} // namespace

// Two pairs share a handler: MoveEnded with MoveCleared, and the two status attribute packets, of
// which the handler asks the id.
void RegisterItemHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::WorldItem, HandleWorldItemPacket);
    dispatcher.Register(PacketId::DeleteObject, HandleDeleteObjectPacket);
    dispatcher.Register(PacketId::OpenContainer, HandleOpenContainerPacket);
    dispatcher.Register(PacketId::ContainerItem, HandleContainerItemPacket);
    dispatcher.Register(PacketId::ContainerContents, HandleContainerContentsPacket);
    dispatcher.Register(PacketId::PickUpReject, HandlePickUpRejectPacket);
    dispatcher.Register(PacketId::MoveEnded, HandleMoveEndedPacket);
    dispatcher.Register(PacketId::MoveCleared, HandleMoveEndedPacket);
    dispatcher.Register(PacketId::CorpseEquipment, HandleCorpseEquipmentPacket);
    dispatcher.Register(PacketId::PersonalLight, HandlePersonalLightPacket);
    dispatcher.Register(PacketId::MarkedObject, HandleMarkedObjectPacket);
    dispatcher.Register(PacketId::StatusAttributes, HandleStatusAttributesPacket);
    dispatcher.Register(PacketId::StatusAttributeUpdate, HandleStatusAttributesPacket);
    dispatcher.Register(PacketId::PropertyRevision, HandlePropertyRevisionPacket);
}
