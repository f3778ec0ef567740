// Owns the state of session/. Making one registers the common packet handlers and joins the session to the pump.
#pragma once

#include "chat/speech_queue.h"
#include "session/game_tick.h"
#include "session/login/login_data.h"

/// Needs a `NetModule` for as long as it lives.
struct SessionModule {
    SessionModule();

    TickSchedule ticks;
    SpeechQueue speech;
    LoginData login;
};
