// How far the player has come on the way into the world, and the time of the current tick.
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

    // Sampled once at the start of each game tick.
    Ticks tickTimeMs = 0;
    std::int64_t tickTimeSeconds = 0;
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

inline Ticks GetTickTimeMs()
{
    return SessionState::Get().tickTimeMs;
}

/// Calendar time, in seconds since 1970.
inline std::int64_t GetTickTimeSeconds()
{
    return SessionState::Get().tickTimeSeconds;
}

/// Right across the wrap of the counter too.
constexpr Ticks GetElapsedTicks(Ticks later, Ticks earlier)
{
    return later - earlier;
}
