// What the player asks of conference chat.
#include "chat/conference.h"
#include "data/language.h"
#include "data/strings.h"
#include "net/packet_buffer.h"
#include "net/requests/fields.h"

namespace {

constexpr std::size_t kMaxAlias = 30;

constexpr char16_t kSayCode = u'a';
constexpr char16_t kJoinCode = u'b';
constexpr char16_t kCreateCode = u'c';
constexpr char16_t kLeaveCode = u'X';

/// Runs of table entries whose command words go out as consecutive codes, in the order in which they are tried.
struct CommandRun {
    int firstEntry;
    int lastEntry;
    char16_t firstCode;
};
constexpr CommandRun kCommandRuns[] = {{65, 89, kJoinCode}, {92, 92, u'z'}, {93, 93, u'z'}, {90, 90, u'A'}};

void SendChatCommand(int code, std::u16string_view argument)
{
    ByteWriter packet = BeginPacket(PacketId::ChatText);
    packet.FixedText(GetLanguageCode(), kLanguageFieldWidth).U16(code);
    SendPacket(packet.WideUnits(argument, std::endian::big).U16(0));
}

/// Takes the entry's word, which lacks its last character, and one space off the text when the text begins with it.
bool TakeCommandWord(int entry, std::u16string_view& text)
{
    const CUnicodeString word = GetChatString(entry);
    if (word.size() < 2 || UniStrNICmp(text, word, word.size() - 1) != 0)
        return false;
    text.remove_prefix(word.size() - 1);
    text.remove_prefix(text.starts_with(u' '));
    return true;
}

bool RefuseDelimiters(std::u16string_view name, std::u16string_view password, std::u16string_view delimiters)
{
    if (name.find_first_of(delimiters) == name.npos && password.find_first_of(delimiters) == password.npos)
        return false;
    ShowChatLine({CUnicodeString(u"A conference's name and password cannot contain ").append(delimiters), kNoticeLine});
    return true;
}

CUnicodeString Quoted(std::u16string_view text)
{
    return u'"' + CUnicodeString(text) + u'"';
}

} // namespace

void SendOpenChatRequest(std::u16string_view alias)
{
    // The packet has a fixed length, so zeros fill the name and end it.
    SendPacket(BeginPacket(PacketId::OpenChat).U8(0).WideUnits(alias.substr(0, kMaxAlias), std::endian::big));
}

void LeaveConferenceChat()
{
    ConferenceChat& chat = ConferenceChat::Get();
    chat.open = false;
    chat.conferences.clear();
    chat.persons.clear();
    chat.current.clear();
    SendChatCommand(kLeaveCode, {});
}

void SendChatText(std::u16string_view text)
{
    for (const CommandRun& run : kCommandRuns)
        for (int entry = run.firstEntry; entry <= run.lastEntry; ++entry)
            if (TakeCommandWord(entry, text))
                return SendChatCommand(run.firstCode + entry - run.firstEntry, text);
    SendChatCommand(kSayCode, text);
}

// These two do not go by their words: with a table that lacks them, the password would be said aloud.

void JoinConference(std::u16string_view name, std::u16string_view password)
{
    if (!RefuseDelimiters(name, password, u"\""))
        SendChatCommand(kJoinCode, password.empty() ? Quoted(name) : Quoted(name) + u' ' + Quoted(password));
}

void CreateConference(std::u16string_view name, std::u16string_view password)
{
    if (RefuseDelimiters(name, password, u"\"{}"))
        return;
    CUnicodeString argument(name);
    if (!password.empty())
        argument.append(u" {").append(password).append(u"}");
    SendChatCommand(kCreateCode, argument);
}

std::vector<PersonCommand> GetPersonCommands()
{
    using enum PersonCommand::Use;
    constexpr std::pair<int, PersonCommand::Use> kEntries[] = {
        {68, BeginLine},    {71, SendWithName}, {84, SendWithName}, {83, SendAlone},
        {80, SendAlone},    {72, SendWithName}, {73, SendWithName}, {75, SendWithName},
        {76, SendWithName}, {85, SendWithName}, {91, SendWithName}};
    std::vector<PersonCommand> commands;
    for (const auto& [entry, use] : kEntries)
        if (CUnicodeString word = GetChatString(entry); !word.empty())
            commands.push_back({std::move(word), use});
    return commands;
}
