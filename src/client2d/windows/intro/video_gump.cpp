/*
 * Plays the intro video over the game area and then hands over to the login. Input and drawing
 * only set done_, and the next Update does the closing, so a skipped, finished or unplayable video
 * takes the same way out through OnClose. The music setting is switched off only if the video
 * opened, and EndVideo restores it.
 */
#include "client2d/windows/intro/video_gump.h"

#include "audio/intro_video.h"
#include "audio/music/music.h"
#include "client2d/ui/gump_manager.h"
#include "data/file_manager.h"
#include "data/string_table.h"
#include "pixels/unicode_text.h"
#include "seam/login_ui.h"
#include "settings/game_window.h"

namespace {

constexpr Size kVideoSize{320, 160};
constexpr Rect kDoubledVideoArea = Rect::At({0, 54}, {640, 320});

constexpr Point kSubtitlePlace{40, 400};
constexpr int kFirstSubtitledFrame = 127;
/// The table's times count frames, from this many before the video's first.
constexpr int kSubtitleTimeOffset = 554;

const CUnicodeString* FindSubtitle(int frame)
{
    const CStringTable* subtitles = FindStringTable("intro");
    int index = 0;
    // Frame 127 is the first to be looked up, as time 127 + 554 = 681. Without the table, or
    // before that frame, there is no subtitle.
    return subtitles && frame >= kFirstSubtitledFrame ? subtitles->GetStringForTime(frame + kSubtitleTimeOffset, index)
                                                      : nullptr;
}

} // namespace

CVideoGump::CVideoGump() : CGump({}, GetGameWindowSize())
{
    hitShape = HitShape::Rectangle;
    inGameArea = true;
    closable = false;
}

// Covers destruction without OnClose: the video is closed and the music setting restored, but no
// login window opens.
CVideoGump::~CVideoGump()
{
    EndVideo();
}

void CVideoGump::OnOpened()
{
    SetGumpFocus(*this);
    playing_ = OpenIntroVideo(GetDataFilePath("music/intro.bik"), kVideoSize, true);
    done_ = !playing_;
    if (playing_) {
        savedMusicEnabled_ = IsMusicEnabled();
        SetMusicEnabled(false);
    }
}

void CVideoGump::Update()
{
    const Size area = GetGameWindowSize();
    // The doubled picture needs 640 by 374 pixels, so a smaller game area ends the video too.
    if (done_ || area.width < kDoubledVideoArea.right || area.height < kDoubledVideoArea.bottom) {
        Close();
        return;
    }
    SetSize(area);
    BringToFront(true);
    if (!HasFocus())
        SetGumpFocus(*this);
}

void CVideoGump::Draw(Surface target)
{
    target.Fill(LocalRect(), kTransparent);
    if (!done_)
        done_ = !ShowIntroVideoFrame(target, kDoubledVideoArea.Origin());
}

void CVideoGump::EndVideo()
{
    // Both OnClose and the destructor come here; the flag makes the second call do nothing, so the
    // saved setting is written back once.
    if (!playing_)
        return;
    playing_ = false;
    CloseIntroVideo();
    SetMusicEnabled(savedMusicEnabled_);
}

void CVideoGump::OnClose()
{
    // Must precede PlayMusic, because the music setting is off until the video has ended.
    EndVideo();
    StopMusic();
    PlayMusic(kLoginSong);
    KillGumpFocus();
    LoginUi::Get().OpenLoginGump();
}

void CIntroVideoGump::Draw(Surface target)
{
    CVideoGump::Draw(target);
    // The base class has just drawn the frame, so the subtitle lies on top of it.
    if (const CUnicodeString* subtitle = IsIntroVideoOpen() ? FindSubtitle(GetIntroVideoFrame()) : nullptr) {
        const ScopedUnicodeFont font(0);
        DrawUnicodeTextWrapped(target.Clipped(Rect::At({}, GumpManager::kLoginScreen)), kSubtitlePlace, *subtitle,
                               kWhite, Width() - 2 * kSubtitlePlace.x, true);
    }
}
