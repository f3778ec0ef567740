// The ways out of a session. When the server keeps the player's settings, they are uploaded first and the work is
// finished by a second call, once the server has confirmed the logout. Neither asks the player anything.
#pragma once

/// Saves the desktop and ends the program.
void QuitClient();
/// Saves the desktop, leaves every server and opens the main menu.
void ReturnToLoginScreen();

/// Says goodbye on every connection and closes it. Nothing is reported as lost.
void DisconnectFromServers();
/// Forgets the shard and the character, and opens the main menu.
void ReturnToFirstScreen();
