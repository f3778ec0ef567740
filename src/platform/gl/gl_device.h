// The drawing device on an OpenGL 3.3 core context that is current on this thread. Its fixed stages, light and
// alpha test are done by one small shader program; textures keep their texels in memory and reach the card when
// they are next drawn after a change.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render_device.h"

class GlRenderDevice : public RenderDevice {
public:
    /// The window lost what it showed: the next frame is shown even where it is the same as the one before.
    virtual void ShowAgain() = 0;
};

/// Makes the device for the context that is current. Frames go into `framebuffer`; for 0, the window's, they are
/// kept in one of the device's own and `present` shows them, except a frame that is the same as the one shown
/// before, which is there already. Null, with the reason in `failure`, when the context cannot run the device's
/// shaders.
std::unique_ptr<GlRenderDevice> MakeGlDevice(Size target, unsigned framebuffer, std::function<void()> present,
                                             std::string& failure);
