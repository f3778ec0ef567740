/*
 * Both entry points filter the text, pack it into a `Speech` and hand it to `ShowSpeech`, which
 * picks the way of showing it by type. Broadcasts and channel lines become system messages with
 * the speaker's name written into them. Other speech goes over the speaker, whose name is left
 * with the journal instead, and falls back to a system message when the speaker's object isn't
 * found.
 */
#include "chat/incoming_speech.h"

#include "chat/input_line.h"
#include "data/cliloc.h"
#include "data/journal.h"
#include "data/obscenities.h"
#include "seam/world_presenter.h"
#include "settings/filter_lists.h"
#include "settings/speech_settings.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Serial kSystemSerial = 0xFFFFFFFF;
constexpr MessageId kSystemBroadcast = 3000265;

// Filled by position as header, name, text and width, so the order of the fields matters to both
// entry points.
struct Speech : SpeechHeader {
    std::string name;
    CUnicodeString text;
    bool wide = false;
};

void ShowAsSystemMessage(const Speech& speech, const CUnicodeString& line)
{
    // A text that isn't wide came in as 8-bit characters, so it goes back to that form for the
    // 8-bit system message.
    if (speech.wide)
        ShowUnicodeSystemMessage(speech.hue, SpeechFont(speech.font), line);
    else
        ShowSystemMessage(speech.hue, SpeechFont(speech.font), UniStrToAscii(line));
}

void ShowBroadcast(const Speech& speech)
{
    // A broadcast by the system has no speaker to name, so the text is set into a cliloc sentence
    // instead.
    if (speech.serial == kSystemSerial)
        ShowUnicodeSystemMessage(speech.hue, SpeechFont(speech.font),
                                 GetFormattedCliloc(kSystemBroadcast, speech.text));
    else
        ShowAsSystemMessage(speech, UniStrFromAscii(speech.name + ": ") + speech.text);
}

/// Its speaker may be anywhere in the world.
void ShowChannelLine(const Speech& speech, const char* channel, int hue)
{
    if (IsIgnoredSerial(speech.serial))
        return;
    // Ann's "hi" to her guild reads "[Guild][Ann]: hi".
    const CUnicodeString line = UniStrFromAscii(Format("[%s][%s]: ", channel, speech.name.c_str())) + speech.text;
    ShowUnicodeSystemMessage(static_cast<HueId>(hue), SpeechFont(speech.font), line);
}

void ShowOverSpeaker(const Speech& speech)
{
    CItem* speaker = FindObjectBySerial(speech.serial);
    if (!speaker)
        return ShowAsSystemMessage(speech, speech.text);
    if (IsIgnoredSerial(speech.serial))
        return;
    // Set just before the text is shown, because `JournalBark` takes its prefix from here and then
    // clears it.
    Journal::Get().speaker = {speech.name, speech.type == kLabelSpeech ? SpeakerKind::Label : SpeakerKind::Speech};
    ShowOverheadText(*speaker, {.text = speech.text,
                                .wide = speech.wide || speech.type == kFocusSpeech,
                                .hue = speech.hue,
                                .font = speech.font,
                                .lasting = speech.type == kSpellWords,
                                .overWindow = speech.type == kLabelSpeech});
}

void ShowSpeech(const Speech& speech)
{
    // Speech that arrives during the fade is dropped, not kept for later.
    if (WorldPresenter::Get().IsDeathFadeRunning())
        return;
    const SpeechSettings& settings = SpeechSettings::Get();
    switch (speech.type) {
    case kClientCommand:
        return;
    case kBroadcastSpeech:
        return ShowBroadcast(speech);
    case kGuildSpeech:
        // Guild and alliance lines take their hue from the player's settings, staff lines the one
        // in the packet.
        return settings.ignoreGuildChat ? void() : ShowChannelLine(speech, "Guild", settings.guildChatColor);
    case kAllianceSpeech:
        return settings.ignoreAllianceChat ? void() : ShowChannelLine(speech, "Alliance", settings.allianceChatColor);
    case kStaffSpeech:
        return ShowChannelLine(speech, "Staff", speech.hue);
    default:
        // The comparison relies on the order of the `SpeechType` values; an unknown type above
        // kSpellWords shows nothing.
        if (speech.type <= kSpellWords)
            ShowOverSpeaker(speech);
    }
}

} // namespace

void ShowAsciiSpeech(const SpeechHeader& header, const std::string& name, std::string_view text)
{
    if (header.type <= kSpellWords)
        ShowSpeech({header, name, FilterObscenities(UniStrFromAscii(text)), false});
}

void RouteUnicodeSpeech(const SpeechHeader& header, const std::string& name, std::u16string_view text)
{
    // Noted before `ShowSpeech`, so it counts even if the text itself is dropped. From then on
    // `IsAvailable` accepts the staff marker in the input line.
    if (header.type == kStaffSpeech)
        InputLine::Get().heardStaffSpeech = true;
    ShowSpeech({header, name, FilterObscenities(text), true});
}

CUnicodeString FilterObscenities(std::u16string_view text)
{
    CUnicodeString filtered(text);
    // The setting is read for each text, so a change affects later texts and not those already
    // shown.
    if (SpeechSettings::Get().obscenityFilter)
        MaskObscenities(filtered);
    return filtered;
}
