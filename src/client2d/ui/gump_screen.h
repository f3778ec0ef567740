// Composes a frame: the host's backdrop, the windows over it, and a tooltip. The world's own pixels are never touched.
#pragma once

#include "base/singleton.h"
#include "client2d/ui/gump.h"

class TooltipGump;

struct GumpScreen : Singleton<GumpScreen> {
    GumpScreen();
    ~GumpScreen();

    PixelBuffer pixels;

    WeakHandle<CGump> tooltipSource; ///< What the mouse rests on, since when, and what that says.
    Ticks tooltipSince = 0;
    CUnicodeString tooltipText;
    std::unique_ptr<TooltipGump> tooltip; ///< Not one of the windows: it never takes the mouse.
};

/// Gives the screen a new size and moves the game view back inside it. True when the view had to move.
bool RecreateGumpDC(Size screen);

/// Draws the whole screen. May be called from a handler, to show a message before something slow.
void DrawAllGumps(bool present = true);
void PresentGumpArea();
