/*
 * Keeps the line that the player is typing and shows it at the foot of the game view. Keys and
 * characters change text_, and UpdateDisplay hands the result to the gump, with the marker
 * replaced by the mode's prefix and in the hue of that kind of speech. The gump also counts its
 * own draws for the frame rate. Outside the world, keys and characters are ignored.
 */
#include "client2d/windows/chat/speech_input_line.h"

#include <utility>

#include "chat/input_line.h"
#include "chat/outgoing_speech.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/chat/bark_gump.h"
#include "net/session_state.h"
#include "net/tick_clock.h"
#include "platform/clock.h"
#include "settings/display_settings.h"
#include "settings/game_window.h"
#include "world/walking/walk_queue.h"

namespace {

constexpr int kLineHeight = 20;
constexpr int kMargin = 5;
constexpr Ticks kSecond = 1000;

/// By octant, clockwise from the top of the screen.
constexpr Key kWalkingKeys[] = {Key::Up,   Key::PageUp, Key::Right, Key::PageDown,
                                Key::Down, Key::End,    Key::Left,  Key::Home};

} // namespace

CSystemTextGump::CSystemTextGump()
{
    hitShape = HitShape::None;
    // Being permanent, it is passed over by CloseTransientGumps. It stays hidden until Update
    // finds the player in the world.
    inGameArea = permanent = true;
    closable = visible = false;
}

void CSystemTextGump::SetText(CUnicodeString text, HueId hue)
{
    text_ = std::move(text);
    hue_ = hue;
    Redraw();
}

void CSystemTextGump::Update()
{
    visible = IsInWorld();
    const Size view = GetGameWindowSize();
    MoveTo({0, view.height - kLineHeight});
    SetSize({view.width, kLineHeight});
    CountFrameRate();
}

void CSystemTextGump::CountFrameRate()
{
    const Ticks elapsed = GetElapsedTicks(GetTimeMs(), countingSince_);
    if (elapsed < kSecond)
        return;
    // Half of the elapsed time is added to round to the nearest: 62 frames in 1020 ms give 62510 /
    // 1020 = 61, where plain division would give 60. The exchange restarts the count for the next
    // span.
    const Ticks rate = (static_cast<Ticks>(std::exchange(frames_, 0)) * kSecond + elapsed / 2) / elapsed;
    countingSince_ += elapsed;
    frameRate_ = DisplaySettings::Get().frameCounter ? UniStrFromAscii(Format("%u fps", rate)) : u"";
    Redraw();
}

void CSystemTextGump::Paint(Surface canvas)
{
    const GumpFont counterFont = GetWideTextFont(0);
    const int counterLeft = Width() - kMargin - counterFont.Width(frameRate_);
    counterFont.Draw(canvas, {counterLeft, 1}, frameRate_);

    const GumpFont font = GetWideTextFont(hue_);
    std::u16string_view shown = text_;
    // Drops characters from the front until the rest fits to the left of the frame counter, so the
    // caret at the end stays in view.
    while (!shown.empty() && font.Width(shown) > counterLeft - 2 * kMargin)
        shown.remove_prefix(1);
    font.Draw(canvas, {kMargin, 1}, shown);
    OutlineTextPixels(canvas);
}

void CSystemTextGump::Draw(Surface target)
{
    ++frames_;
    CGump::Draw(target);
}

CSpeechInputLine::CSpeechInputLine()
{
    // The caret depends on the focus, so the line is shown anew when that changes. Find is asked
    // at each call instead of capturing this, so a call without a line does nothing.
    GumpManager::Get().onFocusChanged = [] {
        if (CSpeechInputLine* line = Find())
            line->UpdateDisplay();
    };
}

bool CSpeechInputLine::OnKey(const KeyEvent& event)
{
    const Key* key = std::ranges::find(kWalkingKeys, event.key);
    if (!IsInWorld() || key == std::end(kWalkingKeys))
        return false;
    if (!event.modifiers.alt) {
        // The place in kWalkingKeys is the direction: Up is 0, Right is 2 and Home is 7.
        WalkByKey(static_cast<int>(key - kWalkingKeys), event.modifiers.ctrl, event.repeat);
        return true;
    }
    if (event.key != Key::Up && event.key != Key::Down)
        return false;
    LineHistory& history = InputLine::Get().history;
    if (const auto line = event.key == Key::Up ? history.RecallPrevious() : history.RecallNext())
        SetText(*line);
    // The key counts as used even when the history has no line to give; the text then stays as it
    // was.
    return true;
}

void CSpeechInputLine::OnChar(char16_t code)
{
    if (!IsInWorld())
        return;
    // The line is emptied before SendInputLine runs, so text that is put into it during the call
    // is not wiped afterwards.
    if (code == kGumpKeyEnter)
        SendInputLine(std::exchange(text_, {}));
    else if (code == kGumpKeyBackspace && !text_.empty())
        text_.pop_back();
    else if (IsTypedCharacter(code) && text_.size() < kMaxLength)
        text_ += code;
    UpdateDisplay();
}

bool CSpeechInputLine::IsInEntryMode() const
{
    return ReadLineMode(text_).markerLength != 0;
}

void CSpeechInputLine::SetText(CUnicodeString text)
{
    text_ = std::move(text);
    UpdateDisplay();
}

void CSpeechInputLine::UpdateDisplay()
{
    if (!IsInWorld())
        return;
    // Opened when first needed, and again if the gump has gone, since the weak handle is then
    // empty.
    if (!display_)
        display_ = &OpenGump<CSystemTextGump>();
    const LineMode mode = ReadLineMode(text_);
    const char16_t* caret = GumpManager::Get().focus ? u"" : u"_";
    display_->SetText(mode.prefix + text_.substr(mode.markerLength) + caret, GetSpeechHue(mode.type));
}
