/*
 * Finds out whether rectangles of the back buffer can be copied to an X11 window, and if so
 * returns a function that copies them.
 */
#include "platform/gl/window_parts.h"

#include <cstring>

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

namespace {

bool DrawnBySoftware()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer != nullptr &&
           (std::strstr(renderer, "llvmpipe") != nullptr || std::strstr(renderer, "softpipe") != nullptr);
}

} // namespace

PartsShower ShowPartsOfWindow(SDL_Window& window, int height)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in beforehand.
    SDL_VERSION(&info.version);
    if (!DrawnBySoftware() || SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return {};
    Display* display = info.info.x11.display;
    // The context may be one made through EGL, of which GLX knows nothing.
    if (display == nullptr || !epoxy_has_glx(display) || glXGetCurrentContext() == nullptr ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return {};
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (drawable == 0)
        return {};
    // GLX wants the rectangle's lower left corner: with `height` 480, a part whose bottom is 100
    // starts at row 380. The display and drawable must outlive this function.
    return [display, drawable, height](std::span<const Rect> parts) {
        // The window's rows are counted from the bottom.
        for (const Rect& part : parts)
            glXCopySubBufferMESA(display, drawable, part.left, height - part.bottom, part.Width(), part.Height());
    };
}
