/*
 * Plays a video by the clock, not by the number of frames drawn. Opening fills the one shared
 * IntroVideo, each call to show decodes what is due and copies the picture to the target, and
 * closing drops the file. A finished video still counts as open until it is closed.
 */
#include "audio/intro_video.h"

#include "audio/sound/sound_effects.h"
#include "platform/clock.h"
#include "platform/media/video_file.h"

namespace {

/// Frames that we were too late for are decoded but never seen, so that the picture keeps up with the sound.
void DecodeDueFrames(IntroVideo& video)
{
    // Time runs from the first picture shown, not from the opening.
    if (video.frame == 0)
        video.start = GetTimeMs();
    // At 15 frames a second, 100 ms give 1.5: frames 0 and 1 are decoded and `frame` is left at 2.
    const double due = (GetTimeMs() - video.start) * video.file->FramesPerSecond() / 1000;
    for (; !video.finished && video.frame <= due; ++video.frame)
        video.finished = !video.file->DecodeFrame(video.picture.View().Address({}));
}

} // namespace

IntroVideo::IntroVideo() = default;
IntroVideo::~IntroVideo() = default;

bool OpenIntroVideo(std::string_view path, Size size, bool doubled)
{
    IntroVideo& video = IntroVideo::Get();
    if (video.file)
        return false;
    video.picture.Reset(size);
    video.file = VideoFile::Open(path, video.picture.GetSize(), SoundState::Get().mixer);
    video.scale = doubled ? 2 : 1;
    video.frame = 0;
    video.finished = false;
    return IsIntroVideoOpen();
}

bool ShowIntroVideoFrame(Surface target, Point at)
{
    IntroVideo& video = IntroVideo::Get();
    if (!video.file)
        return false;
    DecodeDueFrames(video);
    if (video.finished)
        return false;

    const Surface picture = video.picture.View();
    const Size size = video.picture.GetSize();
    // The source pixel is reckoned from `at`, not from the clipped edge, so a picture partly off
    // the target is cut, not shifted. At scale 2, columns 4 and 5 both show source column 2.
    const Rect area = Rect::At(at, {size.width * video.scale, size.height * video.scale}).Intersect(target.Clip());
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* from = picture.Address({0, (y - at.y) / video.scale});
        Pixel* to = target.Address({area.left, y});
        for (int x = area.left; x < area.right; ++x)
            *to++ = from[(x - at.x) / video.scale];
    }
    return true;
}

int GetIntroVideoFrame()
{
    return IntroVideo::Get().frame;
}

bool IsIntroVideoOpen()
{
    return IntroVideo::Get().file != nullptr;
}

void CloseIntroVideo()
{
    IntroVideo::Get().file.reset();
}
