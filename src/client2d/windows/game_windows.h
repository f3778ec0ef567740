// The program's side of the seam: everything through which the core reaches a window, and the windows' shared state.
#pragma once

#include "client2d/windows/chat/chat_windows.h"
#include "client2d/windows/desktop/desktop_module.h"
#include "client2d/windows/game/commerce/commerce_windows.h"
#include "client2d/windows/game/documents/document_windows.h"
#include "client2d/windows/game/housing/house_toolbar.h"
#include "client2d/windows/game/hud/hud_windows.h"
#include "client2d/windows/game/items/object_windows.h"
#include "client2d/windows/game/questions/question_windows.h"
#include "client2d/windows/game/status/status_windows.h"
#include "client2d/windows/game/view/world_action_windows.h"
#include "client2d/windows/login/login_windows.h"
#include "client2d/windows/mahjong/mahjong_windows.h"
#include "client2d/windows/server/generic_gump.h"

/// Make it after the `GumpModule`. A member's constructor registers its windows with the `GumpRegistry`.
struct GameWindows {
    DesktopModule desktop;
    ChatWindows chat;
    LoginWindows login;
    WorldActionWindows worldActions;
    MahjongWindows mahjong;
    HouseToolbarUi houseToolbar;
    ObjectWindows objectWindows;
    DocumentWindows documents;
    QuestionWindows questions;
    HudWindows hud;
    StatusWindows statusWindows;
    CommerceWindows commerce;
    GumpServerGumpUi serverGumps;
};
