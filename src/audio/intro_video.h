// The one video that can be open at a time, played by the clock with its sound.
#pragma once

#include <memory>
#include <string_view>

#include "base/singleton.h"
#include "pixels/surface.h"

class VideoFile;

struct IntroVideo : Singleton<IntroVideo> {
    IntroVideo();
    ~IntroVideo();

    std::unique_ptr<VideoFile> file;
    PixelBuffer picture;
    int scale = 1;
    int frame = 0; ///< How many have been decoded.
    Ticks start = 0;
    bool finished = false;
};

/// The picture is brought to `size`, and shown twice as large when `doubled`. False when a video is open already or
/// the file cannot be played. Without a sound device it plays silently.
[[nodiscard]] bool OpenIntroVideo(std::string_view path, Size size, bool doubled);
/// Draws the frame that is due; the first call starts the clock. False when there is none: the video is over or closed.
bool ShowIntroVideoFrame(Surface target, Point at);
/// Counted from 1.
int GetIntroVideoFrame();
bool IsIntroVideoOpen();
void CloseIntroVideo();
