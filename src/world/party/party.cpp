/*
 * Keeps the party in a fixed set of slots and sends the player's party requests. Lookups go
 * through GetPartyMember, which never returns a free slot. The senders leave the table alone, but
 * answering an invitation reads its leader from there, so that has to be stored first.
 */
#include "world/party/party.h"

#include <algorithm>

#include "net/packet_buffer.h"
#include "net/session_state.h"

namespace {

// Counted in UTF-16 units. The private limit is 2 units lower because a 4-byte serial precedes the
// text: 4 + 232 bytes equals 236. The closing zero comes on top.
constexpr std::size_t kMaxMessage = 118;
constexpr std::size_t kMaxPrivateMessage = 116;

ByteWriter BeginPartyPacket(PartyCommand command)
{
    return BeginExtendedPacket(ExtendedCommand::Party).U8(static_cast<int>(command));
}

void SendWithText(ByteWriter packet, std::u16string_view text)
{
    SendPacket(packet.WideUnits(text, std::endian::big).U16(0));
}

} // namespace

PartyMember* GetPartyMember(Serial serial)
{
    auto& members = PartyMemberTable::Get().members;
    const auto found = std::ranges::find(members, serial, &PartyMember::serial);
    // Serial 0 would match a free slot, so it is ruled out.
    return serial != 0 && found != members.end() ? &*found : nullptr;
}

bool FindPartyMember(Serial serial)
{
    return GetPartyMember(serial) != nullptr;
}

bool IsInParty()
{
    return FindPartyMember(GetPlayerSerial());
}

void RemovePartyMember(Serial serial)
{
    // Clears duplicates too. A cleared slot has serial 0, which is never found, so the loop ends
    // even when asked for 0. The other members keep their slots.
    while (PartyMember* member = GetPartyMember(serial))
        *member = {};
}

void ClearPartyMembers()
{
    PartyMemberTable::Get().members.fill({});
}

void ResetPartyTable()
{
    ClearPartyMembers();
    PartyMemberTable& party = PartyMemberTable::Get();
    party.invitationLeader = 0;
    party.invitationPending = false;
    party.canLootMe = false;
    party.isLeader = true;
}

void SendPartyAddMember(Serial serial)
{
    SendPacket(BeginPartyPacket(PartyCommand::Members).U32(serial));
}

void SendPartyRemoveMember(Serial serial)
{
    SendPacket(BeginPartyPacket(PartyCommand::Remove).U32(serial));
}

void SendPartyMessage(std::u16string_view text)
{
    SendWithText(BeginPartyPacket(PartyCommand::Message), text.substr(0, kMaxMessage));
}

void SendPartyPrivateMessage(std::u16string_view text, Serial member)
{
    SendWithText(BeginPartyPacket(PartyCommand::PrivateMessage).U32(member), text.substr(0, kMaxPrivateMessage));
}

void SendPartyLootSetting()
{
    SendPacket(BeginPartyPacket(PartyCommand::Loot).U8(PartyMemberTable::Get().canLootMe));
}

void SendPartyAccept()
{
    SendPacket(BeginPartyPacket(PartyCommand::Accept).U32(PartyMemberTable::Get().invitationLeader));
    // Follows the acceptance, so that the server learns the current choice on joining.
    SendPartyLootSetting();
}

void SendPartyDecline()
{
    SendPacket(BeginPartyPacket(PartyCommand::Decline).U32(PartyMemberTable::Get().invitationLeader));
}
