// Decodes a video file, whose format is told by its content and not by its name.
#pragma once

#include <memory>
#include <string_view>

#include "base/geometry.h"
#include "base/ids.h"

class Mixer;

class VideoFile {
public:
    /// Null when the file holds no video that we can decode. Frames are scaled to `size`. The sound track plays into
    /// the mixer, if there is one, from the first frame on.
    static std::unique_ptr<VideoFile> Open(std::string_view path, Size size, Mixer* mixer);

    virtual ~VideoFile() = default;

    virtual double FramesPerSecond() const = 0;
    /// Writes the next frame, row after row without gaps. False after the last.
    virtual bool DecodeFrame(Pixel* pixels) = 0;
};
