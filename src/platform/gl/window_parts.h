// Showing only the parts of a frame that changed, in a window that Mesa's software renderer draws.
#pragma once

#include <functional>
#include <span>

#include "base/geometry.h"

struct SDL_Window;

/// Shows rectangles of a window's back buffer, rows counted from the top, and leaves the back buffer as it was.
using PartsShower = std::function<void(std::span<const Rect>)>;

/// For `window`, whose context is current and whose back buffer is `height` rows tall: where Mesa's software
/// renderer draws it through GLX and can copy a rectangle of the back buffer to the window, that copy; elsewhere
/// none, and the window is shown by swapping its buffers. The software renderer's swap sends every pixel of the
/// window to the display, where the copy sends those of the rectangles.
PartsShower ShowPartsOfWindow(SDL_Window& window, int height);
