// `kretd`'s window and device on OpenGL 3.3 core.
#pragma once

#include <memory>
#include <string>

#include "platform/frame_host.h"

/// A real window made by SDL2; its device is made by `StartRenderer`.
std::unique_ptr<FrameHost> OpenGlWindowHost();

/// A device that draws into a framebuffer of its own and needs no display, for benchmarks and picture tests. Null,
/// with the reason in `failure`, where the system gives no such context.
std::unique_ptr<FrameHost> OpenOffscreenGlHost(Size size, std::string& failure);
