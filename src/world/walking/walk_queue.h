// The player's own steps: asked for, shown at once, and kept until the server has acknowledged them.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "world/objects/player_steps.h"

#include <optional>
#include <vector>

enum class Pace { Walk, Run, ByCursor };

/// Where the player will stand once every queued step is acknowledged.
TilePos GetQueuedPosition();
/// Which way the player will face then.
int GetQueuedFacing();

void ResetWalkQueue();

// Input names directions by screen octant, see `DirectionOfOctant`.

/// For a held mouse button: ends following, and asks for a step unless one is still waiting to be shown.
void WalkTowards(int octant, Pace pace = Pace::ByCursor);
/// For a direction key. A first press always asks; a repeat behaves as the mouse does.
void WalkByKey(int octant, bool run, bool isRepeat);
/// Queues and sends the step if the world allows it. A refused step in a new direction still turns the player.
void RequestWalkStep(int octant, Pace pace);
/// Turns the player and never moves it.
void RequestTurn(int octant);

/// Moves the view centre. An unknown or early sequence number means that we are out of step.
void ConfirmWalkStep(std::uint8_t sequence);
/// Forgets every step. The player goes to where the server put it, or else to the view centre.
void RestartWalking(std::optional<TilePos> position = std::nullopt);
/// A step that the server takes for the player.
void ApplyServerStep(int direction);
