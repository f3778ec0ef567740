// The state of the window system. Make it after the game's core, whose data and settings it reads.
#pragma once

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/ui/gump_screen.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/ui/name_bars.h"
#include "client2d/ui/server_gump_positions.h"
#include "client2d/ui/tooltip_text.h"

struct GumpModule {
    WorldShown worldShown;
    Cursor cursor;
    GumpRegistry registry;
    TooltipTexts tooltips;
    NameBars nameBars;
    ServerGumpPositions serverGumpPositions;
    HtmlViews htmlViews;
    GumpScreen screen;
    GumpManager manager; ///< Last, so that the windows go before everything that they use.
};
