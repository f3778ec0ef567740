// How far the player has come on the way into the world. The time of the current tick is in tick_clock.h.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"

struct SessionState : Singleton<SessionState> {
    bool active = false;       ///< The session flag: from the attempt to reach a login server until it ends.
    bool gameLogin = false;    ///< The lists now come from a game server, not from the login server.
    bool loggedIn = false;     ///< The server has confirmed the login (0x1B) or changed servers (0x76).
    bool inWorld = false;      ///< The login is complete (0x55) and the game view is open.
    bool shuttingDown = false; ///< The program is closing, so a closed socket is no news.

    Serial playerSerial = 0;
};

inline bool IsLoggedIn()
{
    return SessionState::Get().loggedIn;
}

inline bool IsInWorld()
{
    return SessionState::Get().inWorld;
}

inline Serial GetPlayerSerial()
{
    return SessionState::Get().playerSerial;
}
