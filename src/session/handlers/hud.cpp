// What floats over the world: properties, equipment information, context menus, damage, names and the quest arrow.
#include "data/cliloc.h"
#include "data/journal.h"
#include "net/requests/fields.h"
#include "seam/hud_ui.h"
#include "session/handlers/handlers.h"
#include "settings/server_settings.h"
#include "world/combat/damage_bark.h"
#include "world/context_menu.h"
#include "world/properties/equipment_info.h"
#include "world/properties/property_lists.h"

namespace {

// Takes the whole field out first and reads from that, so the cut never disturbs the next entry. A
// field of 2000 bytes holds 1000 units: 511 are kept, yet the packet moves on by 2000. An odd byte
// at the end is left out by the division.
std::u16string ReadPropertyArguments(ByteReader& packet)
{
    constexpr std::size_t kMaxUnits = 511;
    ByteReader field(packet.Take(packet.U16()));
    return field.FixedWideText(std::min(field.Remaining() / 2, kMaxUnits), std::endian::little);
}

void HandlePropertyListPacket(PacketReader packet)
{
    constexpr int kNewestVersion = 1;
    constexpr HueId kDebugHue = 33;
    const int version = packet.U16();
    const Serial serial = packet.U32();
    packet.Skip(2);
    const std::int32_t revision = packet.I32();
    // Turned away before the old list is deleted, so an unknown version leaves the present list as
    // it is.
    if (!packet.Ok() || version > kNewestVersion)
        return;

    // The packet carries the complete list, so the old one is removed before the first entry is
    // stored.
    DeletePropertyList(serial);
    // A message id of 0 ends the list.
    while (const MessageId message = packet.U32()) {
        std::u16string arguments = ReadPropertyArguments(packet);
        // Drops the entry that was cut but keeps those before it, and the list is still finished
        // below.
        if (!packet.Ok())
            break;
        // Must come before the entry is stored, which moves the arguments away.
        if (ServerSettings::Get().runtimeDebugMsg)
            AddUnicodeSystemMessage(GetFormattedCliloc(message, arguments), kDebugHue);
        StorePropertyList(serial, revision, message, std::move(arguments));
    }
    FinishPropertyList(serial);
}

/// Of a cut list, the whole entries.
EquipmentInfo ReadEquipmentInfo(ByteReader& packet, Serial object, MessageId title)
{
    // Negative numbers that stand where a message id would, and say what follows in its place.
    enum : std::int32_t { kEnd = -1, kCrafter = -3, kUnidentified = -4 };
    EquipmentInfo info{object, title};
    // An entry is read at the end of each round, so the loop tests the new one before using it.
    for (std::int32_t entry = packet.I32(); packet.Ok() && entry != kEnd; entry = packet.I32()) {
        // Ends the list at once; whatever comes after this mark is not read.
        if (entry == kUnidentified) {
            info.identified = false;
            break;
        }
        // The crafter's name has a 16-bit length before it and is kept only when it was read
        // whole. Any other entry is an attribute with a count, which is read even when the list is
        // full, so that the next entry starts in the right place.
        if (entry == kCrafter) {
            if (std::string name = packet.FixedText(packet.U16()); packet.Ok())
                info.crafter = std::move(name);
        } else if (const std::int16_t count = packet.I16();
                   packet.Ok() && info.attributes.size() < EquipmentInfo::kMaxAttributes) {
            info.attributes.push_back({static_cast<MessageId>(entry), count});
        }
    }
    return info;
}

/// One sub-command with two meanings, by what the server said that it speaks.
void HandlePropertyInfo(PacketReader packet)
{
    const Serial serial = packet.U32();
    const std::int32_t revisionOrTitle = packet.I32();
    if (!packet.Ok())
        return;
    // With property lists in use the second number is a revision and the packet ends there;
    // without them it is a title, and the attributes follow it.
    if (ArePropertyListsInUse()) {
        // The opposite of what HandlePropertyRevisionPacket sets, so the flag shows which of the
        // two forms the server used last. It is set before the revision is noted.
        PropertyListCache::Get().batching = false;
        NotePropertyRevision(serial, revisionOrTitle);
    } else {
        ShowEquipmentInfo(ReadEquipmentInfo(packet, serial, static_cast<MessageId>(revisionOrTitle)));
    }
}

ContextMenuEntry ReadContextMenuEntry(ByteReader& packet)
{
    constexpr MessageId kFirstMenuMessage = 3000000;
    enum : unsigned { kDisabled = 0x01, kFullMenuOnly = 0x02, kColoured = 0x20 };
    constexpr unsigned kUnusedValues[] = {0x84, 0x40};

    ContextMenuEntry entry;
    entry.tag = packet.U16();
    // The text comes as an offset from the first menu message: 6000 means message 3006000.
    entry.text = kFirstMenuMessage + packet.U16();
    const unsigned flags = packet.U16();
    entry.disabled = (flags & kDisabled) != 0;
    entry.fullMenuOnly = (flags & kFullMenuOnly) != 0;
    // Each of these masks announces two bytes that are not used, and they lie before the colour.
    // With flags 0x61 the entry is disabled, two bytes are skipped for 0x40, and the colour for
    // 0x20 is read next.
    for (const unsigned announcing : kUnusedValues)
        packet.Skip((flags & announcing) != 0 ? 2 : 0);
    if ((flags & kColoured) != 0)
        entry.colour = packet.U16();
    return entry;
}

void HandleContextMenu(PacketReader packet)
{
    packet.Skip(2);
    const Serial object = packet.U32();
    // The count byte is read as an argument, so the reader already stands at the first entry when
    // the records are read.
    ReceiveContextMenu(object, ReadCountedRecords(packet, packet.U8(), ReadContextMenuEntry));
}

// The serial has its own statement because the order in which arguments are read is not fixed. The
// damage has 16 bits here and 8 in HandleShortDamage.
void HandleDamagePacket(PacketReader packet)
{
    const Serial mobile = packet.U32();
    ShowDamageBark(mobile, packet.U16());
}

void HandleShortDamage(PacketReader packet)
{
    packet.Skip(1);
    const Serial mobile = packet.U32();
    ShowDamageBark(mobile, packet.U8());
}

void HandleNameAnswerPacket(PacketReader packet)
{
    const Serial object = packet.U32();
    // A name field shorter than the full width is accepted, as the read is limited to what is
    // left.
    const std::string name = packet.FixedText(std::min<std::size_t>(packet.Remaining(), kNameFieldWidth));
    if (packet.Ok())
        HudUi::Get().OnObjectNamed(object, name);
}

void HandleQuestArrowPacket(PacketReader packet)
{
    // Comes first in the packet though it is passed last, so it has to be read ahead of the call.
    const bool active = packet.U8() != 0;
    HudUi::Get().SetQuestArrow({packet.U16(), packet.U16()}, active);
}

void HandleCloseGump(PacketReader packet)
{
    const ClosableWindow kind{packet.U32()};
    const Serial owner = packet.U32();
    // A missing serial would read as 0, which closes them all.
    if (packet.Ok())
        HudUi::Get().CloseWindows(kind, owner);
}

} // namespace

// Damage is bound twice, as a packet and as an extended sub-command, because the two layouts
// differ.
void RegisterHudHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::PropertyList, HandlePropertyListPacket);
    dispatcher.Register(PacketId::Damage, HandleDamagePacket);
    dispatcher.Register(PacketId::MobileName, HandleNameAnswerPacket);
    dispatcher.Register(PacketId::QuestArrow, HandleQuestArrowPacket);
    dispatcher.Register(ExtendedCommand::PropertyInfo, HandlePropertyInfo);
    dispatcher.Register(ExtendedCommand::ContextMenu, HandleContextMenu);
    dispatcher.Register(ExtendedCommand::Damage, HandleShortDamage);
    dispatcher.Register(ExtendedCommand::CloseGump, HandleCloseGump);
}
