// Owns the state of session/. Making one registers the common packet handlers and joins the session to the pump.
#pragma once

#include "chat/chat_module.h"
#include "mahjong/mahjong_module.h"
#include "session/creation/creation.h"
#include "session/desktop/desktop.h"
#include "session/desktop/server_config_files.h"
#include "session/game_tick.h"
#include "session/help/help.h"
#include "session/login/credits.h"
#include "session/login/login_data.h"
#include "session/macros/macro_runner.h"
#include "session/startup/system_survey.h"

/// Needs a `NetModule` for as long as it lives.
struct SessionModule {
    SessionModule();

    TickSchedule ticks;
    ChatModule chat;
    MahjongModule mahjong;
    LoginData login;
    CreationValues creation;
    CreditDefaults creditDefaults;
    CServerConfigFiles serverConfig;
    SystemSurvey survey;
    Macros macros;
    MacroRunner macroRunner;
    Desktop desktop;
    Help help;
};
