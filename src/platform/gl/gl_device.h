// The drawing device on an OpenGL 3.3 core context that is current on this thread. Its fixed stages, light and
// alpha test are done by one small shader program; textures keep their texels in memory and reach the card when
// they are next drawn after a change.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render_device.h"

/// Makes the device for the context that is current. Frames go into `framebuffer` (0 is the window's); `present`
/// shows them. Null, with the reason in `failure`, when the context cannot run the device's shaders.
std::unique_ptr<RenderDevice> MakeGlDevice(Size target, unsigned framebuffer, std::function<void()> present,
                                           std::string& failure);
