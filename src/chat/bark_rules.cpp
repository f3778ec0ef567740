/*
 * Works out how long a text over a speaker stays, what it adds to the journal and where it lies;
 * the drawing is left to the caller. `GetBarkBox` yields the limits that `StackBarks` can be
 * given. `JournalBark` uses up the pending speaker, so whoever shows a text with a name has to set
 * the speaker anew each time.
 */
#include "chat/bark_rules.h"

#include "data/cliloc.h"
#include "data/journal.h"
#include "seam/overhead_text_ui.h"
#include "settings/speech_settings.h"

namespace {

constexpr std::int64_t kTimePerCharacter = 200;
constexpr std::int64_t kUnscaledTime = 3000;
constexpr std::int64_t kShortestTime = 2000;
constexpr std::int64_t kLongestTime = 0x7FFFFFFF;

constexpr int kUnjournalledFont = 8;
constexpr MessageId kYouSee = 3002000;

constexpr int kMenuBarRoom = 25;
constexpr int kInputLineRoom = 20;

CUnicodeString GetSpeakerPrefix(const PendingSpeaker& speaker)
{
    if (speaker.kind == SpeakerKind::Label)
        return GetClilocString(kYouSee);
    return speaker.kind == SpeakerKind::Speech && !speaker.name.empty() ? UniStrFromAscii(speaker.name + ": ") : u"";
}

} // namespace

Ticks GetBarkDuration(std::size_t characters)
{
    const SpeechSettings& settings = SpeechSettings::Get();
    // With scaling on and a modifier of 100, 20 characters last 4000 ms, while 5 come to 1000 and
    // are raised to 2000.
    const std::int64_t time =
        settings.scaleBarkTimes ? kTimePerCharacter * static_cast<std::int64_t>(characters) : kUnscaledTime;
    // Only whole hundreds of the percentage count.
    return static_cast<Ticks>(std::clamp(time * (settings.barkTimeModifier / 100), kShortestTime, kLongestTime));
}

void JournalBark(const OverheadText& text)
{
    PendingSpeaker& speaker = Journal::Get().speaker;
    if (text.font != kUnjournalledFont) {
        const CUnicodeString line = GetSpeakerPrefix(speaker) + text.text;
        if (text.wide)
            AddUnicodeSystemMessage(line, text.hue);
        else
            AddSystemMessage(UniStrToAscii(line), text.hue);
    }
    // Done for font 8 as well, or the name would end up before the next text.
    speaker = {};
}

Rect GetBarkBox(const Rect& view)
{
    return {view.left, std::max(view.top, kMenuBarRoom), view.right, view.bottom - kInputLineRoom};
}

std::vector<Point> StackBarks(std::span<const Size> barks, Point anchor, const Rect& box)
{
    std::size_t kept = 0;
    int total = 0;
    // The newest bark is kept even when it alone is taller than the box.
    while (kept < barks.size() && (kept == 0 || total + barks[kept].height <= box.Height()))
        total += barks[kept++].height;

    std::vector<Point> places;
    // `y` starts as the lower edge of the pile, and the upper limit wins. In a box from 25 to 400
    // with the anchor at 60, two barks of height 20 start from 65 and lie at 45 and 25.
    int y = std::max(std::min(anchor.y, box.bottom), box.top + total);
    for (const Size bark : barks.first(kept)) {
        y -= bark.height;
        places.push_back({std::max(std::min(anchor.x - bark.width / 2, box.right - bark.width), box.left), y});
    }
    return places;
}
