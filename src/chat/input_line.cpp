/*
 * Turns a typed line into speech, a command, a gesture or the answer to a prompt. `ReadLineMode`
 * judges a line by its first character and changes nothing itself. `SendInputLine` stores the line
 * in the history, reads its mode and then acts on it, with a waiting prompt taking precedence over
 * everything but a gesture. The history keeps its newest line at the front and remembers which one
 * was recalled last.
 */
#include "chat/input_line.h"

#include <utility>

#include "chat/outgoing_speech.h"
#include "chat/typed_commands.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "data/mob_types.h"
#include "data/strings.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"

namespace {

struct Marker {
    char16_t character;
    SpeechType type;
    MessageId prefix;
};

constexpr Marker kMarkers[] = {
    {u'\'', kNormalSpeech, 3002006}, {u':', kEmoteSpeech, 3002007},    {u';', kWhisperSpeech, 3002009},
    {u'!', kYellSpeech, 3002010},    {u'/', kPartySpeech, 3002005},    {u'`', kGesture, 3002008},
    {u'\\', kGuildSpeech, 1071024},  {u'|', kAllianceSpeech, 1071025}, {u'[', kStaffSpeech, 1074773},
};
constexpr MessageId kTellPrefix = 3002004;

bool IsAvailable(SpeechType type)
{
    const InputLine& input = InputLine::Get();
    // `SendInputLine` calls `playGesture` without another check, so a gesture must not be
    // recognised while none is set.
    return (type != kGesture || input.playGesture) && (type != kStaffSpeech || input.heardStaffSpeech);
}

LineMode ReadTellMode(const PartyTell& tell)
{
    const std::string& name = PartyMemberTable::Get().members[tell.slot].name;
    // The marker length covers the slash and the part that `ReadPartyTell` has read.
    return {kPartySpeech, 1 + tell.length, GetClilocString(kTellPrefix) + UniStrFromAscii(" [" + name + "]: ")};
}

void AnswerPrompt(const PendingPrompt& prompt, std::u16string_view answer)
{
    SendPacket(prompt.wide ? BuildUnicodePromptReplyPacket(prompt.id, GetLanguageCode(), answer)
                           : BuildPromptReplyPacket(prompt.id, UniStrToAscii7(answer)));
}

} // namespace

void LineHistory::Add(std::u16string_view line)
{
    // Even an empty line ends the recall, so the next one starts from the newest line again.
    shown_.reset();
    if (line.empty())
        return;
    lines_.emplace_front(line);
    if (lines_.size() > kCapacity)
        lines_.pop_back();
}

std::optional<CUnicodeString> LineHistory::RecallPrevious()
{
    // With lines C, B and A, newest first, repeated calls give C, B and A. After that the result
    // is empty and the place stays at A, so `RecallNext` gives B.
    const std::size_t older = shown_ ? *shown_ + 1 : 0;
    if (older >= lines_.size())
        return std::nullopt;
    shown_ = older;
    return lines_[older];
}

std::optional<CUnicodeString> LineHistory::RecallNext()
{
    // Before anything has been recalled, this gives the newest line too.
    if (!shown_)
        return RecallPrevious();
    if (*shown_ == 0)
        return std::nullopt;
    return lines_[--*shown_];
}

LineMode ReadLineMode(std::u16string_view line)
{
    if (line.empty())
        return {};
    if ((line[0] == u'.' || line[0] == u'=') && CMobTypeTable::MayUseCommands(GetPlayer().graphic))
        return {kClientCommand, 1, u"Command: "};
    for (const Marker& marker : kMarkers) {
        // A marker that isn't available matches nothing else in the table, so the line gets the
        // default mode and keeps its first character as text.
        if (line[0] != marker.character || !IsAvailable(marker.type))
            continue;
        if (const auto tell = marker.type == kPartySpeech ? ReadPartyTell(line.substr(1)) : std::nullopt)
            return ReadTellMode(*tell);
        return {marker.type, 1, GetClilocString(marker.prefix) + u" "};
    }
    return {};
}

void SendInputLine(std::u16string_view line)
{
    InputLine& input = InputLine::Get();
    input.history.Add(line);
    const LineMode mode = ReadLineMode(line);
    // The order of these cases matters. A gesture leaves the prompt waiting, while any other line
    // answers it whole, marker included, and is neither said nor run as a command.
    if (mode.type == kGesture) {
        input.playGesture(line.substr(1));
    } else if (input.prompt) {
        AnswerPrompt(*input.prompt, line);
        input.prompt.reset();
    } else if (mode.type == kClientCommand) {
        // A command that isn't recognised is said aloud in full, with its first character.
        if (!RunClientCommand(line.substr(1)))
            Say(line);
    } else if (mode.type == kPartySpeech) {
        // Passes on all that follows the slash, not just what follows `markerLength`, so the
        // addressee of a tell is still in it.
        RunPartyCommand(line.substr(1));
    } else {
        Say(line.substr(mode.markerLength), mode.type);
    }
}

bool DismissPrompt()
{
    // Takes the prompt out before answering, so it can't be answered twice. The server still gets
    // a reply, with an empty text.
    const auto prompt = std::exchange(InputLine::Get().prompt, std::nullopt);
    if (!prompt)
        return false;
    AnswerPrompt(*prompt, u"");
    return true;
}
