// The player's party: who is in it, who has invited us, and what we ask of the server about it.
#pragma once

#include <array>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

constexpr int kMaxPartyMembers = 10;

struct PartyMember {
    Serial serial = 0; ///< 0 is a free slot.
    std::string name;
};

struct PartyMemberTable : Singleton<PartyMemberTable> {
    std::array<PartyMember, kMaxPartyMembers> members; ///< The leader comes first.
    Serial invitationLeader = 0;
    bool invitationPending = false;
    bool canLootMe = false;
    bool isLeader = true; ///< Also without a party, since anybody may start one.
};

/// False for serial 0.
bool FindPartyMember(Serial serial);
bool IsInParty();
/// Null for somebody who is not in the party.
PartyMember* GetPartyMember(Serial serial);

// None of these three tells the interface.
void RemovePartyMember(Serial serial);
void ClearPartyMembers();
/// Also forgets the invitation and the loot setting.
void ResetPartyTable();

/// Serial 0 lets the server ask for a target.
void SendPartyAddMember(Serial serial = 0);
void SendPartyRemoveMember(Serial serial = 0);
/// These two cut the text to what a party packet holds.
void SendPartyMessage(std::u16string_view text);
void SendPartyPrivateMessage(std::u16string_view text, Serial member);
void SendPartyLootSetting();
/// These two answer the last invitation.
void SendPartyAccept();
void SendPartyDecline();

/// The byte after the sub-command, in both directions.
enum class PartyCommand : std::uint8_t {
    Members = 1, ///< To the server: add one.
    Remove = 2,
    PrivateMessage = 3,
    Message = 4,
    Notice = 5,
    Loot = 6,
    Invitation = 7,
    Accept = 8,
    Decline = 9,
};
