// The game window: the part of the program's window that shows the world.
#pragma once

#include "settings/display_settings.h"

inline Size GetGameWindowSize()
{
    return GameWindowPlacement::Get().gameWindowSize;
}

/// Anything but 800 x 600 gives 640 x 480. The world view follows at its next frame.
inline void SetGameWindowSize(Size size)
{
    GameWindowPlacement::Get().gameWindowSize = size == kLargeGameWindow ? kLargeGameWindow : kSmallGameWindow;
}

/// Where its top left corner lies in the program's window.
inline Point GetGameWindowOffset()
{
    return GameWindowPlacement::Get().gameWindowOffset;
}

inline void SetGameWindowOffset(Point offset)
{
    GameWindowPlacement::Get().gameWindowOffset = offset;
}

inline Rect GetGameWindowRect()
{
    return Rect::At(GetGameWindowOffset(), GetGameWindowSize());
}

/// The place in the program's window for a box at a point of the game window, moved so that all of it is inside.
inline Point KeepInsideGameWindow(Point at, Size box)
{
    const Size view = GetGameWindowSize();
    return GetGameWindowOffset() + Point{std::max(std::min(at.x, view.width - box.width), 0),
                                         std::max(std::min(at.y, view.height - box.height), 0)};
}
