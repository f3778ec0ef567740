// The program's side of the seam: everything through which the core reaches a window, and the windows' shared state.
#pragma once

#include "gumps/chat/chat_windows.h"
#include "gumps/desktop/desktop_module.h"
#include "gumps/game/commerce/commerce_windows.h"
#include "gumps/game/documents/document_windows.h"
#include "gumps/game/housing/house_toolbar.h"
#include "gumps/game/hud/hud_windows.h"
#include "gumps/game/items/object_windows.h"
#include "gumps/game/questions/question_windows.h"
#include "gumps/game/status/status_windows.h"
#include "gumps/game/view/world_action_windows.h"
#include "gumps/login/login_windows.h"
#include "gumps/mahjong/mahjong_windows.h"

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
};
