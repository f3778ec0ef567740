// The party's sub-command of packet 0xBF.

#include "world/party/party.h"

#include <algorithm>

#include "chat/incoming_speech.h"
#include "data/journal.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "seam/chat_ui.h"
#include "seam/status_ui.h"
#include "session/handlers/handlers.h"
#include "settings/filter_lists.h"
#include "settings/settings_in_use.h"
#include "world/combat/target_cycling.h"
#include "world/objects/world_objects.h"

namespace {

// Keeps the party table in step with the server. HandlePartyCommand reads the sub-command byte and
// passes the same reader on, so each handler starts just after it. Member lists and removals both
// end in SetMembers, which replaces the whole table, while messages look their sender up in it.
constexpr std::size_t kMaxPartyText = 2048;

/// No more than a party holds, and nobody twice.
std::vector<Serial> ReadMembers(PacketReader& packet, int count)
{
    // Zeros and repeats are read but not kept: 5, 0, 5, 7 gives 5, 7. The order is preserved,
    // because the first member counts as the leader.
    std::vector<Serial> serials;
    for (int i = 0; i < count && packet.Ok() && serials.size() < kMaxPartyMembers; ++i)
        if (const Serial serial = packet.U32(); serial != 0 && std::ranges::count(serials, serial) == 0)
            serials.push_back(serial);
    return serials;
}

/// The answer to the status query brings the real one.
std::string GetProvisionalName(Serial serial)
{
    // A name already known survives a new list. Otherwise a member in sight starts with an empty
    // name, and one out of sight with the placeholder.
    if (const PartyMember* known = GetPartyMember(serial))
        return known->name;
    return FindObjectBySerial(serial) != nullptr ? "" : "<Not Online>";
}

void SetMembers(std::span<const Serial> serials)
{
    // Built aside because GetProvisionalName still reads the old table. The list must not be
    // longer than kMaxPartyMembers, which ReadMembers ensures; slots left over stay at their
    // defaults.
    std::array<PartyMember, kMaxPartyMembers> members;
    for (std::size_t i = 0; i < serials.size(); ++i) {
        members[i] = {serials[i], GetProvisionalName(serials[i])};
        SendPacket(BuildMobileQueryPacket(MobileQuery::Status, serials[i]));
    }
    PartyMemberTable& party = PartyMemberTable::Get();
    party.members = std::move(members);
    // Without a party the player counts as the leader.
    party.isLeader = serials.empty() || serials.front() == GetPlayerSerial();
    SyncPartyCandidates();
    ChatUi::Get().OnPartyChanged();
}

void HandleMemberList(PacketReader& packet)
{
    const int count = packet.U8();
    const std::vector<Serial> serials = ReadMembers(packet, count);
    SetMembers(serials);
    for (const Serial member : serials)
        StatusUi::Get().ArrangePartyBar(member);
}

void HandleMemberRemoved(PacketReader& packet)
{
    const int count = packet.U8();
    const Serial removed = packet.U32();
    if (!packet.Ok())
        return;
    const std::vector<Serial> others = ReadMembers(packet, count);
    // This compares with the old table, so it has to come before SetMembers. If the player or the
    // first member goes, the party is over: the table is emptied and the others' windows are
    // closed. Otherwise only the removed member's window closes.
    if (removed != GetPlayerSerial() && removed != PartyMemberTable::Get().members.front().serial) {
        StatusUi::Get().CloseStatusWindow(removed);
        return SetMembers(others);
    }
    SetMembers({});
    for (const Serial serial : others)
        if (serial != GetPlayerSerial())
            StatusUi::Get().CloseStatusWindow(serial);
}

void HandlePartyMessage(PacketReader& packet)
{
    const PartyMember* sender = GetPartyMember(packet.U32());
    const CUnicodeString text = packet.WideText(std::endian::big).substr(0, kMaxPartyText);
    // A sender outside the party has no name to show, so the message is dropped, as is one from an
    // ignored serial.
    if (!packet.Ok() || sender == nullptr || IsIgnoredSerial(sender->serial))
        return;
    const CUnicodeString line = UniStrFromAscii("[" + sender->name + "]: ") + FilterObscenities(text);
    ShowUnicodeSystemMessage(static_cast<HueId>(SettingsInUse::Get().partyMessageHue), kSystemFont, line,
                             SpeakerKind::Party);
}

void HandleInvitation(PacketReader& packet)
{
    const Serial leader = packet.U32();
    if (!packet.Ok())
        return;
    // The invitation is only noted here; nothing is answered or shown.
    PartyMemberTable::Get().invitationLeader = leader;
    PartyMemberTable::Get().invitationPending = true;
}

void HandlePartyCommand(PacketReader packet)
{
    switch (PartyCommand{packet.U8()}) {
    case PartyCommand::Members:
        return HandleMemberList(packet);
    case PartyCommand::Remove:
        return HandleMemberRemoved(packet);
    // These three are shown alike, with nothing to tell a private message from one to the party.
    case PartyCommand::PrivateMessage:
    case PartyCommand::Message:
    case PartyCommand::Notice:
        return HandlePartyMessage(packet);
    case PartyCommand::Invitation:
        return HandleInvitation(packet);
    default:
        return;
    }
}

} // namespace

void RegisterPartyHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(ExtendedCommand::Party, HandlePartyCommand);
}
