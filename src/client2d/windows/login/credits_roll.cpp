/*
 * Rolls the credit lines up over a backdrop, one pixel per frame period, while songs play in turn.
 * The constructor measures the lines once; `Step` then turns elapsed time into `scroll_`, and
 * `Paint` places the lines from it. Input only sets `done_`, which the next `Step` acts on.
 */
#include "client2d/windows/login/credits_roll.h"

#include "audio/music/music.h"
#include "client2d/ui/gump_font.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_screen.h"
#include "pixels/gump_art.h"
#include "platform/clock.h"

namespace {

constexpr GumpArtId kBackdropArt = 1280;
// Negative, so the first line starts 30 pixels below the bottom edge.
constexpr int kFirstScroll = -30;
constexpr Ticks kFramePeriod = 33; ///< For one pixel.
constexpr Ticks kLongestSleep = 20;

GumpFont FontOf(const CreditLine& line)
{
    return GumpFont::Unicode(line.style.font, line.style.colour);
}

} // namespace

CCreditsRoll::CCreditsRoll(Credits credits)
    : CGump({}, GumpManager::kLoginScreen), credits_(std::move(credits)), scroll_(kFirstScroll), lastFrame_(GetTimeMs())
{
    hitShape = HitShape::Rectangle;
    opaque = true;
    closable = false;
    for (const CreditLine& line : credits_.lines) {
        lineSizes_.push_back({FontOf(line).Width(line.text), FontOf(line).LineHeight()});
        totalHeight_ += lineSizes_.back().height;
    }
}

void CCreditsRoll::OnOpened()
{
    SetModalGump(*this);
    SetGumpFocus(*this);
    PlayNextSong();
}

void CCreditsRoll::OnClose()
{
    StopMusic();
}

bool CCreditsRoll::OnKeyDown(int, int)
{
    done_ = true;
    return true;
}

void CCreditsRoll::PlayNextSong()
{
    // A song that has ended is still the current one, which would not be started again.
    StopMusic();
    // The empty check comes first because the modulo would divide by zero. If no song starts,
    // `songPlaying_` stays false and `Step` does not try again.
    songPlaying_ = !credits_.songs.empty() && PlayMusic(credits_.songs[nextSong_++ % credits_.songs.size()], true) &&
                   IsMusicPlaying();
}

void CCreditsRoll::Step()
{
    if (done_ || scroll_ >= totalHeight_ + Height()) {
        Close();
        return;
    }
    if (songPlaying_ && !IsMusicPlaying())
        PlayNextSong();

    const Ticks elapsed = GetTimeMs() - lastFrame_;
    if (elapsed < kFramePeriod) {
        SleepMs(std::min(kFramePeriod - elapsed, kLongestSleep));
        return;
    }
    const Ticks frames = elapsed / kFramePeriod;
    // Only whole frames are taken off, so the rest counts towards the next one: after 100 ms it
    // scrolls 3 pixels, advances by 99 and keeps 1 ms.
    lastFrame_ += frames * kFramePeriod;
    scroll_ += static_cast<int>(frames);
    Redraw();
    DrawAllGumps();
}

void CCreditsRoll::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, kBackdropArt);
    int y = Height() - scroll_;
    // Stops at the first line below the screen; lines wholly above the top are passed over but
    // still add their height.
    for (std::size_t i = 0; i < lineSizes_.size() && y < Height(); y += lineSizes_[i++].height) {
        if (y + lineSizes_[i].height > 0)
            FontOf(credits_.lines[i]).Draw(canvas, {(Width() - lineSizes_[i].width) / 2, y}, credits_.lines[i].text);
    }
}

void ShowCredits()
{
    if (Credits credits = LoadCredits(); !credits.lines.empty())
        OpenGump<CCreditsRoll>(std::move(credits));
}
