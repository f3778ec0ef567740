/*
 * Plays a video over the whole screen as an element that is drawn exclusively, then hands control
 * to the next step of the start. The constructor takes the keyboard, opens the video and turns the
 * music off; from then on Draw drives everything, showing a frame or, once `done` is set, closing
 * the element. OnClosing undoes what the constructor took and passes `nextStep` to StartStep3D,
 * which opens the next video or the login, so the steps chain through closing. The intro adds
 * subtitles that are looked up by frame number.
 */
#include "client3d/windows/intro/start_videos.h"

#include "audio/intro_video.h"
#include "audio/music/music.h"
#include "client3d/ui/interface_manager.h"
#include "data/file_manager.h"
#include "data/string_table.h"
#include "pixels/unicode_text.h"
#include "platform/clock.h"
#include "seam/login_ui.h"

namespace {

constexpr int kPictureWidth = 640;
constexpr int kSubtitleWidth = 400;
constexpr int kSubtitleHeight = 54;
constexpr int kSubtitleFromBottom = 74;
constexpr Pixel kCaptionColour = 0xFFFF;
constexpr char16_t kStudioCaption[] = u"Kestral Online Studios";

// Here `pictureHeight` only centres the picture vertically, while `size` is what the video node is
// opened with.
struct Sequence {
    std::string_view prefix;
    Size size;
    int pictureHeight;
    bool caption;
};

constexpr Sequence kSequences[] = {
    {"intro", {320, 160}, 374, false},
    {"nglogo", {320, 240}, 480, false},
    {"hlxlogo", {320, 240}, 480, true},
};

const Sequence* FindSequence(std::string_view name)
{
    for (const Sequence& sequence : kSequences)
        if (name.starts_with(sequence.prefix))
            return &sequence;
    return nullptr;
}

std::unique_ptr<CDecorationBlank> MakeCaption()
{
    // The strip is placed relative to the picture, at rows 455 to 474 of 480; the constructor adds
    // the picture's corner afterwards.
    auto strip = std::make_unique<CDecorationBlank>(0, 455, kPictureWidth, 20);
    const ScopedUnicodeFont font;
    const Surface pixels = strip->Pixels().Clipped({0, 0, kPictureWidth, 20});
    SelectUnicodeFont(1);
    DrawUnicodeTextWrapped(pixels, {190, 5}, kStudioCaption, kCaptionColour, 440);
    SelectUnicodeFont(2);
    DrawUnicodeTextWrapped(pixels, {230, 2}, u"TM", kCaptionColour, 40);
    DrawUnicodeTextWrapped(pixels, {410, 2}, u"TM", kCaptionColour, 40);
    strip->Invalidate();
    return strip;
}

} // namespace

CLogoVideo::CLogoVideo(std::string_view sequence, int next, bool canSkip)
    : nextStep(next), savedMusicEnabled(IsMusicEnabled()), skippable(canSkip)
{
    drawn = true;
    const Size screen = Host().ScreenSize();
    width = screen.width;
    height = screen.height;
    keys.Take(this);
    SetContainer(nullptr);
    SetExclusiveDrawElement(this);
    scene_.SetViewportFront(0, 0, screen.width, screen.height);

    // Made before the name is looked up, because ShowVideo uses the node without a null check,
    // also for an unknown name.
    videoNode = std::make_unique<CVideoNode>();
    const Sequence* known = FindSequence(sequence);
    if (known == nullptr)
        return;
    // On an 800 by 600 screen the intro, 374 high, starts at (80, 113).
    const Point pictureAt{(screen.width - kPictureWidth) / 2, (screen.height - known->pictureHeight) / 2};
    if (known->caption) {
        CDecorationBlank* strip = Adopt(MakeCaption());
        strip->x += pictureAt.x;
        strip->y += pictureAt.y;
        caption = strip;
        captionFirstFrame = 85;
        captionLastFrame = 145;
    }
    videoNode->destination = pictureAt;
    playing = videoNode->Open(GetDataFilePath("music/" + std::string(sequence)), known->size, true);
    // A file that does not open counts as finished: the first Draw closes the element and the next
    // step still follows.
    done = !playing;
    if (playing)
        SetMusicEnabled(false);
}

void CLogoVideo::Skip()
{
    if (skippable)
        done = true;
}

void CLogoVideo::OnLeftClick(int /*px*/, int /*py*/)
{
    Skip();
}

void CLogoVideo::OnMiddleClick(int /*px*/, int /*py*/)
{
    Skip();
}

bool CLogoVideo::OnRightClick(int /*px*/, int /*py*/)
{
    Skip();
    return skippable;
}

bool CLogoVideo::OnKey(int /*code*/)
{
    Skip();
    return true;
}

void CLogoVideo::ShowVideo()
{
    // Overwriting `done` loses no skip, since Draw returns before this call once it is set. A
    // video that finishes here closes at the next Draw.
    done = videoNode->IsFinished();
    if (!done && Interface().display != nullptr) {
        scene_.AttachObject(videoNode.get());
        Interface().display->ShowScene(scene_);
    }
    if (CDecorationBlank* strip = caption.Get()) {
        const int frame = GetIntroVideoFrame();
        // Both bounds are exclusive: with 85 and 145 the caption is up for frames 86 to 144.
        if (captionFirstFrame < frame && frame < captionLastFrame)
            strip->Show();
        else
            strip->Hide();
    }
}

void CLogoVideo::Draw(const std::optional<Rect>& clip)
{
    if (done) {
        CloseElement(this);
        return;
    }
    ShowVideo();
    OnFrameShown();
    CElement::Draw(clip);
}

void CLogoVideo::OnClosing()
{
    videoNode.reset();
    playing = false;
    keys.GiveBack(this);
    // Also when the whole interface closes with the video: the music is the player's again.
    SetMusicEnabled(savedMusicEnabled);
    // While the program quits, no further window is opened.
    if (Host().IsQuitting())
        return;
    StartStep3D(nextStep);
}

CIntroVideo::CIntroVideo(int next, bool canSkip) : CLogoVideo("intro.bik", next, canSkip)
{
    // Without a video there is no subtitle element, and OnFrameShown then finds an empty handle
    // and does nothing.
    if (!playing)
        return;
    const Size screen = Host().ScreenSize();
    auto lines =
        std::make_unique<CTextArea>(0, (screen.width - kSubtitleWidth) / 2, screen.height - kSubtitleFromBottom,
                                    kSubtitleWidth, kSubtitleHeight, kCaptionColour, TextFlag::kCentred);
    lines->SetFont(0);
    subtitle = Adopt(std::move(lines));
    LoadStringTable("intro");
}

void CIntroVideo::OnFrameShown()
{
    if (CTextArea* lines = subtitle.Get()) {
        const int frame = GetIntroVideoFrame();
        const CStringTable* table = FindStringTable("intro");
        int index = 0;
        // Frame 127, the first with a subtitle, asks the table for time 127 + 554 = 681.
        const CUnicodeString* line = table != nullptr && frame >= kFirstSubtitledFrame
                                         ? table->GetStringForTime(frame + kSubtitleTimeOffset, index)
                                         : nullptr;
        const CUnicodeString shown = line != nullptr ? *line : CUnicodeString();
        if (lines->GetText() != shown)
            lines->SetDisplayText(shown);
    }
}

void CIntroVideo::OnClosing()
{
    if (CTextArea* lines = subtitle.Get())
        CloseElement(lines);
    // Last, because the base class starts the next step.
    CLogoVideo::OnClosing();
}

// `kNothing` and unknown steps do nothing, which suits a video replayed over the login.
void StartStep3D(int step)
{
    switch (step) {
    case StartStep::kLogoThenIntro:
        OpenOnDesktop<CLogoVideo>("hlxlogo.bik", StartStep::kIntroThenLogin, false);
        break;
    case StartStep::kIntroThenLogin:
        OpenOnDesktop<CIntroVideo>(StartStep::kLogin, true);
        break;
    case StartStep::kLogin:
        if (LoginUi* login = LoginUi::Find())
            login->OpenLoginGump();
        break;
    case StartStep::kLogoThenLogin:
        OpenOnDesktop<CLogoVideo>("hlxlogo.bik", StartStep::kLogin, false);
        break;
    default:
        break;
    }
}
