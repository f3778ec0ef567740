// Full screen for the system's windows of both programs: a request that only a window manager carries out.
#pragma once

struct SDL_Window;

/// Asks for the window to fill its screen and waits briefly for it to. False, with the window put back as it was,
/// where it does not come to fill the screen, as happens without a window manager: the system would still call the
/// window full screen and give it a picture of the screen's size, of which only a corner would show.
bool EnterSystemFullScreen(SDL_Window& window);
