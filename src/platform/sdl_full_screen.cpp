#include "platform/sdl_full_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "base/geometry.h"

namespace {

/// What a window manager takes to make a window fill the screen, with room to spare on a busy machine.
constexpr Uint32 kLongestWaitMs = 500;
constexpr Uint32 kLookEveryMs = 10;

/// Only X tells the window's own size apart from the size the system believes it to have.
bool FillsScreen(SDL_Window& window, Size screen)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    XSync(display, False);
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth) == 0)
        return true;
    return static_cast<int>(width) >= screen.width && static_cast<int>(height) >= screen.height;
}

} // namespace

bool EnterSystemFullScreen(SDL_Window& window)
{
    if (SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(&window), &mode) != 0)
        return true;
    const Size screen{mode.w, mode.h};
    for (Uint32 waited = 0; waited < kLongestWaitMs; waited += kLookEveryMs) {
        if (FillsScreen(window, screen))
            return true;
        SDL_PumpEvents();
        SDL_Delay(kLookEveryMs);
    }
    if (FillsScreen(window, screen))
        return true;
    SDL_SetWindowFullscreen(&window, 0);
    return false;
}
