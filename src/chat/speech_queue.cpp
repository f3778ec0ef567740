/*
 * Limits speech with an amount that each sent line raises by its length and that time lowers by
 * the limit per second. Lines leave while the amount is under the limit, and the others wait in
 * order. The decay runs before the queue is processed, so the time gone by frees room in the same
 * tick.
 */
#include "chat/speech_queue.h"

#include <utility>

#include "chat/outgoing_speech.h"
#include "data/journal.h"
#include "data/language.h"
#include "net/requests/text_requests.h"
#include "platform/clock.h"
#include "settings/speech_settings.h"

namespace {

constexpr int kMsPerSecond = 1000;

/// A limit of 0 would hold every line back for good.
int GetSpamLimit()
{
    return std::max(SpeechSettings::Get().spamLimit, 1);
}

} // namespace

bool CanSpeakNow()
{
    // The length of the next line plays no part: with a limit of 30 and an amount of 29, a line of
    // 100 characters still goes and raises the amount to 129.
    return SpeechQueue::Get().spokenAmount < GetSpamLimit();
}

void CountSpokenText(int characters)
{
    SpeechQueue::Get().spokenAmount += characters;
}

void SendSpeech(const SpeechQueueEntry& line)
{
    const SpeechStyle style{.type = static_cast<std::uint8_t>(line.mode), .hue = line.hue};
    SendPacket(line.wide ? BuildUnicodeSpeechPacket(style, GetLanguageCode(), line.text, FindSpeechKeywords(line.text))
                         : BuildAsciiSpeechPacket(style, UniStrToAscii(line.text)));
    CountSpokenText(static_cast<int>(line.text.size()));
}

void QueueAsciiSpeech(std::string_view text, int mode, HueId hue)
{
    SpeechQueue::Get().entries.push_back({false, UniStrFromAscii(text), mode, hue});
}

void QueueUnicodeSpeech(std::u16string_view text, int mode, HueId hue)
{
    SpeechQueue::Get().entries.push_back({true, CUnicodeString(text), mode, hue});
}

void ShowSpamWarning()
{
    int characters = SpeechQueue::Get().spokenAmount;
    for (const SpeechQueueEntry& line : SpeechQueue::Get().entries)
        characters += static_cast<int>(line.text.size());
    // With a limit of 30, 90 characters spoken and 30 queued, this gives (120 - 30) / 30 = 3. A
    // wait of under a second shows as 0.
    const int seconds = (characters - GetSpamLimit()) / GetSpamLimit();
    ShowSystemMessage(0, kSystemFont, Format("[Spam detected, speech queued for %d seconds]", seconds));
}

void DecaySpokenAmount()
{
    SpeechQueue& queue = SpeechQueue::Get();
    const Ticks now = GetTimeMs();
    const std::int64_t elapsed = now - std::exchange(queue.lastDecayTime, now);
    // With a limit of 30, 250 ms give 7500 thousandths: 7 characters go and 500 stay for the next
    // call, so short ticks lose nothing to rounding.
    const std::int64_t thousandths = elapsed * GetSpamLimit() + queue.decayRemainder;
    // Capped, so a long silence brings the amount to 0 and not below, which would be credit for a
    // later burst.
    queue.spokenAmount -= static_cast<int>(std::min<std::int64_t>(thousandths / kMsPerSecond, queue.spokenAmount));
    queue.decayRemainder = queue.spokenAmount > 0 ? static_cast<int>(thousandths % kMsPerSecond) : 0;
}

void ProcessSpeechQueue()
{
    std::deque<SpeechQueueEntry>& entries = SpeechQueue::Get().entries;
    while (!entries.empty() && CanSpeakNow()) {
        SendSpeech(entries.front());
        entries.pop_front();
    }
}
