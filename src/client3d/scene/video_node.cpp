/*
 * Plays the one open video by writing its due frame into the locked back buffer, outside the
 * scene's own drawing. Open settles whether there is anything to play and how large it appears.
 * Render then clears the target, has the frame drawn into a buffer cut to the visible area, and
 * converts that into the target's layout.
 */
#include "client3d/scene/video_node.h"

#include <cstring>

#include "audio/intro_video.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texel_formats.h"

namespace {

/// Copies the frame's pixels, placed on the screen by `frame`'s clip, into the locked target in its own layout.
void CopyToTarget(Surface frame, const LockedPixels& target)
{
    const Rect area = frame.Clip();
    const int bytes = BytesPerTexel(target.format);
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* from = frame.Address({area.left, y});
        auto* to = static_cast<std::uint8_t*>(target.bits) + std::ptrdiff_t{y} * target.pitch +
                   std::ptrdiff_t{area.left} * bytes;
        // Forcing the alpha to full makes each pixel opaque, whatever its 1555 alpha bit says.
        for (int x = area.left; x < area.right; ++x, to += bytes)
            WriteTexel(to, PackTexel(UnpackTexel(*from++, PixelFormat::Argb1555) | 0xFF000000U, target.format),
                       target.format);
    }
}

} // namespace

CVideoNode::~CVideoNode()
{
    if (open_)
        CloseIntroVideo();
}

bool CVideoNode::Open(std::string_view path, Size size, bool doubled)
{
    open_ = OpenIntroVideo(path, size, doubled);
    finished_ = !open_;
    const int scale = doubled ? 2 : 1;
    shownSize_ = {size.width * scale, size.height * scale};
    return open_;
}

void CVideoNode::Render(SceneContext& context)
{
    if (!open_ || finished_)
        return;
    EndSceneIfBegun();
    RenderDevice& device = context.Device();
    const LockedPixels target = device.LockBackBuffer();
    if (target.bits != nullptr) {
        std::memset(target.bits, 0,
                    static_cast<std::size_t>(target.size.height) * static_cast<std::size_t>(target.pitch));
        // Only the visible part gets a buffer: a 640 by 480 picture at x = -10 on a target of that
        // size leaves an area 630 wide.
        const Rect area = Rect::At(destination, shownSize_).Intersect({0, 0, target.size.width, target.size.height});
        if (frame_.GetSize() != area.GetSize())
            frame_.Reset(area.GetSize());
        // The frame is drawn in screen coordinates, so that only the part on the screen is copied.
        const Surface onScreen = area.IsEmpty() ? Surface() : frame_.View().WithOrigin({-area.left, -area.top});
        // Asked even when the picture lies wholly off the screen, because this result is what ends
        // the video.
        finished_ = !ShowIntroVideoFrame(onScreen, destination);
        if (!finished_ && !area.IsEmpty())
            CopyToTarget(onScreen, target);
    }
    device.UnlockBackBuffer();
    // The scene was closed for the lock, and nodes drawn after this one need it open again.
    BeginSceneOnce();
}
