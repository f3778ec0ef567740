/*
 * Turns what the player says into a line with a form, a type and a hue, then sends it or queues
 * it. Say chooses between the 8-bit and the wide form and hands over to SayAscii or SayUnicode.
 * The hue is fixed at that moment, so a queued line keeps it if the settings change, while
 * SendSpeech looks up the keywords only when a wide line leaves.
 */
#include "chat/outgoing_speech.h"

#include <algorithm>

#include "chat/speech_queue.h"
#include "data/speech_keywords.h"
#include "settings/settings_in_use.h"
#include "settings/speech_settings.h"

namespace {

/// Lines that wait go first, or a new one could overtake them.
bool MaySpeakAtOnce()
{
    return CanSpeakNow() && SpeechQueue::Get().entries.empty();
}

bool HoldsKeyword(std::string_view text, std::string_view keyword)
{
    const bool openStart = keyword.starts_with('*');
    // The bool counts as 0 or 1, so a star is cut only where there is one. The far end is tested
    // after this cut, so a lone "*" becomes empty and matches nothing.
    keyword.remove_prefix(openStart);
    const bool openEnd = keyword.ends_with('*');
    keyword.remove_suffix(openEnd);
    if (keyword.empty())
        return false;
    // In the text "to the bank now", "*bank*" matches, while "bank*", "*bank" and "bank" do not.
    if (openStart)
        return openEnd ? text.find(keyword) != text.npos : text.ends_with(keyword);
    return openEnd ? text.starts_with(keyword) : text == keyword;
}

} // namespace

HueId GetSpeechHue(SpeechType type)
{
    switch (type) {
    case kEmoteSpeech:
        return static_cast<HueId>(SettingsInUse::Get().emoteHue);
    case kPartySpeech:
        return static_cast<HueId>(SettingsInUse::Get().partyMessageHue);
    case kGuildSpeech:
        return static_cast<HueId>(SpeechSettings::Get().guildChatColor);
    case kAllianceSpeech:
        return static_cast<HueId>(SpeechSettings::Get().allianceChatColor);
    default:
        return static_cast<HueId>(SettingsInUse::Get().speechHue);
    }
}

void SayAscii(std::string_view text, SpeechType type)
{
    if (text.empty())
        return;
    if (MaySpeakAtOnce())
        return SendSpeech({false, UniStrFromAscii(text), type, GetSpeechHue(type)});
    // Queued before the warning, whose seconds count the waiting lines.
    QueueAsciiSpeech(text, type, GetSpeechHue(type));
    ShowSpamWarning();
}

void SayUnicode(std::u16string_view text, SpeechType type)
{
    if (text.empty())
        return;
    if (MaySpeakAtOnce())
        return SendSpeech({true, CUnicodeString(text), type, GetSpeechHue(type)});
    QueueUnicodeSpeech(text, type, GetSpeechHue(type));
    ShowSpamWarning();
}

void Say(std::u16string_view text, SpeechType type)
{
    // 8-bit speech of a type beyond the spell words is shown to nobody.
    const bool needsWide = type > kSpellWords || std::ranges::any_of(text, [](char16_t unit) { return unit > 0xFF; });
    if (needsWide || SpeechSettings::Get().unicodeSpeech)
        SayUnicode(text, type);
    else
        SayAscii(UniStrToAscii(text), type);
}

std::vector<std::uint16_t> FindSpeechKeywords(std::u16string_view text)
{
    const std::string spoken = ToLowerAscii(UniStrToUtf8(text));
    std::vector<std::uint16_t> ids;
    for (const auto& [keyword, id] : SpeechKeywords::Get().idByText)
        if (HoldsKeyword(spoken, ToLowerAscii(keyword)))
            ids.push_back(id);
    // Different keywords may share an id, and unique drops only equal neighbours, so the sort must
    // come first.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
