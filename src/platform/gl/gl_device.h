// The drawing device on an OpenGL 3.3 core context that is current on this thread. Its fixed stages, light and
// alpha test are done by one small shader program; textures keep their texels in memory and reach the card when
// they are next drawn after a change.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render_device.h"

/// What a shown frame cost the device in calls to the card.
struct GlFrameCounts {
    int draws = 0;           ///< Draw calls.
    int programSwitches = 0; ///< Changes of the shader program.
    int stateChanges = 0;    ///< Draws that went out with some state other than the draw before them had.
    int textureChanges = 0;  ///< Textures bound to a unit that held another.
    int uploads = 0;         ///< Vertex and index buffers filled.
    int leftOut = 0;         ///< Draws left out of a kept frame, being covered by a picture after them.
    long drawnPixels = 0;    ///< Of a kept frame, the pixels drawn: those of the parts that changed, or all of them.
    int sentByDepth = 0;     ///< Of a kept frame, the pictures sent from the last to the first by their depth.
};

class GlRenderDevice : public RenderDevice {
public:
    /// The counts of the last frame that was shown.
    virtual GlFrameCounts GetLastFrameCounts() const = 0;
    /// The last frame shown, 8 bits of red, green and blue a pixel, row by row from the top; for comparing
    /// pictures to the bit.
    virtual std::vector<std::uint8_t> ReadShownFrame() = 0;

    /// The window lost what it showed: the next frame is shown even where it is the same as the one before.
    virtual void ShowAgain() = 0;
    /// Frames are then shown by `show`, which shows the given rectangles of the window's back buffer (rows from the
    /// top) and leaves the back buffer as it was: of a frame whose changes are known, only the parts that changed
    /// are copied into the back buffer and shown. Without it, each frame is copied whole and `present` shows it.
    virtual void ShowInParts(std::function<void(std::span<const Rect>)> show) = 0;
};

/// Makes the device for the context that is current. Frames go into `framebuffer`; for 0, the window's, they are
/// kept in one of the device's own and `present` shows them, except a frame that is the same as the one shown
/// before, which is there already. Null, with the reason in `failure`, when the context cannot run the device's
/// shaders.
std::unique_ptr<GlRenderDevice> MakeGlDevice(Size target, unsigned framebuffer, std::function<void()> present,
                                             std::string& failure);
