// The owners of the desktop family's topics: the macros' windows, the house builder and the mahjong board.
#pragma once

#include "client3d/windows/desktop/macro_windows.h"
#include "client3d/windows/game/housing/house_builder.h"
#include "client3d/windows/mahjong/mahjong_board.h"

struct KretdDesktopFamily {
    KretdMacroWindows macros;
    KretdHouseDesigner houseDesigner;
    KretdMahjongBoard mahjong;
};
