// Requests about movement, objects and combat. Each builder's result goes to `SendPacket`.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "net/packet_buffer.h"

PacketBuffer BuildWalkRequest(std::uint8_t direction, std::uint8_t sequence, std::uint32_t fastWalkKey);
PacketBuffer BuildWalkResyncPacket();
/// `block` is the 196 bytes of the land block that failed its check.
PacketBuffer BuildMapBlockReportPacket(std::uint32_t blockNumber, std::uint16_t checkValue, ByteSpan block);

/// Set on a mobile's serial in a double click, it asks for the paperdoll.
constexpr Serial kPaperdollRequestBit = 0x80000000;

PacketBuffer BuildSingleClickPacket(Serial serial);
PacketBuffer BuildDoubleClickPacket(Serial serial);
PacketBuffer BuildUseItemOnTargetPacket(Serial item, Serial target);
/// The book is 0 for none.
PacketBuffer BuildCastSpellPacket(int spell, Serial book);
PacketBuffer BuildNameRequestPacket(Serial serial);
PacketBuffer BuildRenamePacket(Serial serial, std::string_view name);
PacketBuffer BuildPopupHelpRequest(Serial serial, std::string_view languageCode);
/// The batched request for property lists, and the older one for a single list.
PacketBuffer BuildPropertyBatchRequest(std::span<const Serial> serials);
PacketBuffer BuildPropertyRequest(Serial serial);

constexpr Serial kDropOnGround = 0xFFFFFFFF;           ///< As the container.
constexpr TilePos kDropAnywhere = {0xFFFF, 0xFFFF, 0}; ///< As the place: onto a container or a paperdoll.

PacketBuffer BuildPickUpItemPacket(Serial item, std::uint16_t amount);
PacketBuffer BuildDropItemPacket(Serial item, TilePos at, Serial container);
PacketBuffer BuildWearItemPacket(Serial item, std::uint8_t layer, Serial mobile);

enum class MobileQuery : std::uint8_t { Status = 4, Skills = 5 };
enum class DeathScreenReply : std::uint8_t { WarModeToggled = 0, FadeEnded = 2 };

PacketBuffer BuildMobileQueryPacket(MobileQuery query, Serial serial);
PacketBuffer BuildSkillLockPacket(std::uint16_t skill, std::uint8_t lockState);
PacketBuffer BuildStatLockPacket(std::uint8_t stat, std::uint8_t lockState);
/// Tells the server that no window shows the mobile's status any more.
void SendCloseStatusBar(Serial mobile);
PacketBuffer BuildAttackRequest(Serial mobile);
/// `extra` repeats the three bytes that came with the server's last war mode packet.
PacketBuffer BuildWarModeRequest(bool war, std::span<const std::uint8_t, 3> extra);
PacketBuffer BuildDeathScreenReply(DeathScreenReply reply);

struct TargetResponse {
    std::uint8_t mode = 0;
    std::uint32_t cursorId = 0;  ///< Of the request that is answered,
    std::uint8_t cursorType = 0; ///< and so is this.
    Serial target = 0;
    TilePos at;
    GraphicId graphic = 0;
};

PacketBuffer BuildTargetResponse(const TargetResponse& response);
