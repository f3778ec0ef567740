// The steps from the login window to the world, in the order in which the windows take them.
#pragma once

#include "net/requests/login_requests.h"
#include "platform/socket.h"

constexpr const char* kNoLoginServerText = "Couldn't connect to Kestral Online.  Please try again in a few moments.";

/// Starts the session. Tries the configured login servers in turn, from a random one, and blocks while it does.
/// True at once when the game connection is open already.
bool ConnectToLoginServer();
void StartAccountLogin(std::string_view account, std::string_view password, std::uint8_t nextLoginKey);

/// The pump calls this after a relay, for the current record.
void ConnectToGameServer(Endpoint server);

void EnterWorld(std::string_view characterName, int slot);
void CreateCharacter(const NewCharacter& character);

/// The work of the login-complete packet: reads the character's settings and opens the game view.
void EnterGameWorld();

/// Clears the session and game-login flags and closes the game connection, without a "Connection lost".
void EndSession();

/// The player leaves the world; every other object, the waiting steps, the update range and a death fade are forgotten.
void ClearWorld();
/// When a world is entered or left: `ClearWorld`, and back to the first facet and season.
void ResetWorldState();
/// Of the session and of the player's mobile.
void SetPlayerSerial(Serial serial);
