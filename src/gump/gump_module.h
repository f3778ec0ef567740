// The state of the window system. Make it after the game's core, whose data and settings it reads.
#pragma once

#include "gump/dialogs/popup_help.h"
#include "gump/gump_manager.h"
#include "gump/gump_registry.h"
#include "gump/gump_screen.h"
#include "gump/html/html_view.h"
#include "gump/name_bars.h"
#include "gump/server/generic_gump.h"
#include "gump/server_gump_positions.h"
#include "gump/tooltip_text.h"

struct GumpModule {
    Cursor cursor;
    GumpRegistry registry;
    TooltipTexts tooltips;
    NameBars nameBars;
    ServerGumpPositions serverGumpPositions;
    GumpServerGumpUi serverGumpUi;
    HtmlViews htmlViews;
    PopupHelp popupHelp;
    GumpScreen screen;
    GumpManager manager; ///< Last, so that the windows go before everything that they use.
};
