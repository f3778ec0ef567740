/*
 * Turns player actions on the world into packets, one function for each, by writing the arguments
 * in wire order behind a plain or an extended packet header. The functions keep no state and check
 * no arguments, so special serials and positions are the caller's to supply. All but
 * `SendCloseStatusBar` only return the packet, and nothing goes out until the caller sends it.
 */
#include "net/requests/world_requests.h"

#include "net/requests/fields.h"

PacketBuffer BuildWalkRequest(std::uint8_t direction, std::uint8_t sequence, std::uint32_t fastWalkKey)
{
    return BeginPacket(PacketId::WalkRequest).U8(direction).U8(sequence).U32(fastWalkKey);
}

PacketBuffer BuildWalkResyncPacket()
{
    return BeginPacket(PacketId::WalkAck).U8(0).U8(0);
}

PacketBuffer BuildMapBlockReportPacket(std::uint32_t blockNumber, std::uint16_t checkValue, ByteSpan block)
{
    // The block goes out as it is, with no length before it, so the caller must pass exactly the
    // bytes of one block.
    return BeginPacket(PacketId::MapBlockReport).U32(blockNumber).U16(checkValue).Append(block);
}

PacketBuffer BuildSingleClickPacket(Serial serial)
{
    return BeginPacket(PacketId::SingleClick).U32(serial);
}

PacketBuffer BuildDoubleClickPacket(Serial serial)
{
    // The serial is passed on unchanged. To ask for a paperdoll the caller sets the request bit
    // first, so 0x123 becomes 0x80000123.
    return BeginPacket(PacketId::DoubleClick).U32(serial);
}

PacketBuffer BuildUseItemOnTargetPacket(Serial item, Serial target)
{
    return BeginExtendedPacket(ExtendedCommand::UseItemOnTarget).U32(item).U32(target);
}

PacketBuffer BuildCastSpellPacket(int spell, Serial book)
{
    ByteWriter packet = BeginExtendedPacket(ExtendedCommand::CastSpell);
    // The first number tells which layout follows. Spell 5 from a book sends 1, the book's serial
    // and 5; without a book it sends 2 and 5.
    return book != 0 ? packet.U16(1).U32(book).U16(spell) : packet.U16(2).U16(spell);
}

PacketBuffer BuildNameRequestPacket(Serial serial)
{
    return BeginPacket(PacketId::MobileName).U32(serial);
}

PacketBuffer BuildRenamePacket(Serial serial, std::string_view name)
{
    return BeginPacket(PacketId::Rename).U32(serial).FixedText(name, kNameFieldWidth);
}

PacketBuffer BuildPopupHelpRequest(Serial serial, std::string_view languageCode)
{
    // This language field is one byte narrower than the shared width.
    return BeginPacket(PacketId::PopupHelpRequest).U32(serial).U8(0).FixedText(languageCode, kLanguageFieldWidth - 1);
}

PacketBuffer BuildPropertyBatchRequest(std::span<const Serial> serials)
{
    // No count is written before the serials; an empty span gives a packet without any.
    ByteWriter packet = BeginPacket(PacketId::PropertyList);
    for (const Serial serial : serials)
        packet.U32(serial);
    return packet;
}

PacketBuffer BuildPropertyRequest(Serial serial)
{
    return BeginExtendedPacket(ExtendedCommand::PropertyInfo).U32(serial);
}

PacketBuffer BuildPickUpItemPacket(Serial item, std::uint16_t amount)
{
    return BeginPacket(PacketId::PickUpItem).U32(item).U16(amount);
}

PacketBuffer BuildDropItemPacket(Serial item, TilePos at, Serial container)
{
    // For a drop on the ground the container is `kDropOnGround`; for a drop into something, `at`
    // can be `kDropAnywhere`. The height takes one byte here but two in a target response.
    return BeginPacket(PacketId::DropItem).U32(item).U16(at.x).U16(at.y).U8(at.z).U32(container);
}

PacketBuffer BuildWearItemPacket(Serial item, std::uint8_t layer, Serial mobile)
{
    return BeginPacket(PacketId::WearItem).U32(item).U8(layer).U32(mobile);
}

PacketBuffer BuildMobileQueryPacket(MobileQuery query, Serial serial)
{
    return BeginPacket(PacketId::MobileQuery).U32(kRequestMarker).U8(static_cast<int>(query)).U32(serial);
}

PacketBuffer BuildSkillLockPacket(std::uint16_t skill, std::uint8_t lockState)
{
    return BeginPacket(PacketId::Skills).U16(skill).U8(lockState);
}

PacketBuffer BuildStatLockPacket(std::uint8_t stat, std::uint8_t lockState)
{
    return BeginExtendedPacket(ExtendedCommand::StatLock).U8(stat).U8(lockState);
}

void SendCloseStatusBar(Serial mobile)
{
    // This one sends the packet itself, so the caller has nothing to pass on.
    SendPacket(BeginExtendedPacket(ExtendedCommand::CloseStatusBar).U32(mobile));
}

PacketBuffer BuildAttackRequest(Serial mobile)
{
    return BeginPacket(PacketId::AttackRequest).U32(mobile);
}

PacketBuffer BuildWarModeRequest(bool war, std::span<const std::uint8_t, 3> extra)
{
    return BeginPacket(PacketId::WarMode).U8(war).Append(extra);
}

PacketBuffer BuildDeathScreenReply(DeathScreenReply reply)
{
    return BeginPacket(PacketId::DeathScreen).U8(static_cast<int>(reply));
}

PacketBuffer BuildTargetResponse(const TargetResponse& response)
{
    ByteWriter packet = BeginPacket(PacketId::Target);
    // The mode, cursor id and cursor type come first, ahead of the target and the place.
    packet.U8(response.mode).U32(response.cursorId).U8(response.cursorType);
    return packet.U32(response.target).U16(response.at.x).U16(response.at.y).U16(response.at.z).U16(response.graphic);
}
