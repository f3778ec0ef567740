/*
 * Runs what the player types after a marker, by looking up the first word in a table of client or
 * party commands and passing on the text behind it. A party tell such as "t3 hello" is tried
 * before the party table. Party text that fits neither goes to the party whole, or back to the
 * player as a note when there is no party.
 */
#include "chat/typed_commands.h"

#include <algorithm>
#include <utility>

#include "data/cliloc.h"
#include "data/journal.h"
#include "data/strings.h"
#include "net/requests/text_requests.h"
#include "net/session_state.h"
#include "world/map/map_state.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"

namespace {

constexpr MessageId kNobodyToRemove = 3000211;
constexpr MessageId kAlreadyInParty = 3000221;
constexpr MessageId kNotInvited = 3000222;
constexpr MessageId kTooLateToDecline = 3000223;
constexpr MessageId kNoteToSelf = 3002003;

struct Command {
    std::u16string_view word;
    void (*run)(std::u16string_view rest);
};

// A word with this handler still counts as a command, so typing "list" is not said to the party.
void Ignore(std::u16string_view) {}

void ReportPlace(std::u16string_view)
{
    const TilePos at = GetPlayer().Position();
    const int facet = MapState::Get().facet;
    const char* where = facet == 1 ? "on the Lumara facet." : facet == 0 ? "on the Sabrel facet." : "in Quorra.";
    ShowSystemMessage(kCommandAnswerHue, kPlainFont, Format("You are at: %d %d %d in  %s", at.x, at.y, at.z, where));
}

void Act(std::u16string_view action)
{
    SendPacket(BuildTextCommandPacket(TextCommand::Action, UniStrToAscii(action)));
}

void AskForHelp(std::u16string_view text)
{
    SendPacket(BuildHelpRequestPacket(UniStrToAscii(text)));
}

void RemoveMember(std::u16string_view)
{
    IsInParty() ? SendPartyRemoveMember() : ShowPartyNotice(kNobodyToRemove);
}

void AddMember(std::u16string_view)
{
    if (!IsTargetMode())
        SendPartyAddMember();
}

void LeaveParty(std::u16string_view)
{
    SendPartyRemoveMember(GetPlayerSerial());
}

template <void (*Answer)(), MessageId WhenInParty>
void AnswerInvitation(std::u16string_view)
{
    // The exchange clears the invitation as it is tested, so it is answered once: a second
    // "accept" gets a notice, kAlreadyInParty in a party and kNotInvited outside one.
    if (std::exchange(PartyMemberTable::Get().invitationPending, false))
        Answer();
    else
        ShowPartyNotice(IsInParty() ? WhenInParty : kNotInvited);
}

constexpr Command kClientCommands[] = {
    {u"where", ReportPlace}, {u"fullscreen", Ignore}, {u"action", Act}, {u"helpme", AskForHelp}};

constexpr Command kPartyCommands[] = {{u"rem", RemoveMember},
                                      {u"add", AddMember},
                                      {u"quit", LeaveParty},
                                      {u"accept", AnswerInvitation<SendPartyAccept, kAlreadyInParty>},
                                      {u"decline", AnswerInvitation<SendPartyDecline, kTooLateToDecline>},
                                      {u"list", Ignore}};

/// Takes the first word off the text. Null when it is none of the commands.
const Command* TakeCommand(std::span<const Command> commands, std::u16string_view& text)
{
    // Only the copy is lowered, so the rest keeps its case: "ACTION Bow" runs Act with "Bow". The
    // word is taken off even when it is unknown, so a caller that still needs the whole text
    // passes a copy.
    const CUnicodeString word = ToLower(TakeToken(text, u" "));
    const auto found = std::ranges::find(commands, word, &Command::word);
    return found != commands.end() ? &*found : nullptr;
}

void ShowNoteToSelf(std::u16string_view text)
{
    ShowUnicodeSystemMessage(kCommandAnswerHue, kSystemFont, GetClilocString(kNoteToSelf).append(text));
}

void Tell(int slot, std::u16string_view text)
{
    constexpr MessageId kEmptySlot = 3000210;
    const Serial member = PartyMemberTable::Get().members[slot].serial;
    // Membership is tested first, so without a party the text comes back as a note whatever the
    // slot holds.
    if (!IsInParty() || member == GetPlayerSerial())
        ShowNoteToSelf(text);
    else if (member == 0)
        ShowPartyNotice(kEmptySlot);
    else
        SendPartyPrivateMessage(text, member);
}

} // namespace

bool RunClientCommand(std::u16string_view text)
{
    std::u16string_view rest = text;
    if (const Command* command = TakeCommand(kClientCommands, rest)) {
        command->run(rest);
        return true;
    }
    // The party's words are never said aloud, though they do nothing here.
    return ReadPartyTell(text) || TakeCommand(kPartyCommands, text) != nullptr;
}

void RunPartyCommand(std::u16string_view text)
{
    std::u16string_view rest = text;
    // The command is taken from the copy, so the text stays whole for the last branch: "hello all"
    // is sent with its first word.
    if (const auto tell = ReadPartyTell(text))
        Tell(tell->slot, text.substr(tell->length));
    else if (const Command* command = TakeCommand(kPartyCommands, rest))
        command->run(rest);
    else if (!text.empty())
        IsInParty() ? SendPartyMessage(text) : ShowNoteToSelf(text);
}

// For "t3 hello" the digits end at index 2 and the number is 3, so the slot is 2 and the length 3.
// The space is optional, and "t3" alone gives length 2, as find_first_not_of then returns npos and
// min brings it back to the size.
std::optional<PartyTell> ReadPartyTell(std::u16string_view text)
{
    if (text.empty() || UniCharToUpper(text[0]) != u'T')
        return std::nullopt;
    std::size_t end = 1;
    int number = 0;
    // Stopping once the number is past the limit keeps a long run of digits from overflowing it,
    // and the test below then refuses the text. Without digits the number stays 0, so a word such
    // as "the" is no tell.
    while (end < text.size() && IsUniDigit(text[end]) && number <= kMaxPartyMembers)
        number = number * 10 + (text[end++] - u'0');
    if (number < 1 || number > kMaxPartyMembers)
        return std::nullopt;
    return PartyTell{number - 1, std::min(text.find_first_not_of(u' ', end), text.size())};
}

void ShowPartyNotice(MessageId message)
{
    ShowUnicodeSystemMessage(kCommandAnswerHue, kSystemFont, GetClilocString(message));
}
