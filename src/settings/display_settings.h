// The window or screen that the game is shown in.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <string>

#include "base/geometry.h"

constexpr Size kSmallGameWindow{640, 480};
constexpr Size kLargeGameWindow{800, 600};

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct DisplaySettings {
    /// The one program-wide copy, which `Settings` holds.
    static DisplaySettings& Get();

    bool fullScreen = false;
    std::string fullScreenRes = "640x480";
    std::string gamePlayWindowSize = "640x480"; ///< The size in use is `gameWindowSize`.
    bool allowWindowResize = true;
    bool pageFlip = true;
    bool gdiFullScreen = false;
    bool use565 = false;
    bool frameCounter = false;
    bool frameSkipping = false;
    bool reduceFramerate = false;
    bool mouseThread = true;
    bool showIntroAnim = false;
};

/// Where the game window is and how large, which follows from `gamePlayWindowSize` and the program's window. See
/// game_window.h.
struct GameWindowPlacement {
    static GameWindowPlacement& Get();
    /// Null while nobody owns the settings.
    static GameWindowPlacement* Find();

    Size gameWindowSize = kSmallGameWindow;
    Point gameWindowOffset;
};
