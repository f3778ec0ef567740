// The player's own steps: asked for, shown at once, and kept until the server has acknowledged them.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

#include <optional>
#include <vector>

constexpr std::size_t kMaxQueuedSteps = 4;

struct WalkStep {
    int direction = 0;
    int facingBefore = 0;
    int z = 0; ///< Where the step ends.
    std::uint8_t sequence = 0;
    bool acknowledged = false;
    bool running = false;
    bool falls = false;

    /// A step in a new direction only turns the player.
    bool IsMove() const { return direction == facingBefore; }
};

struct Fall {
    int startZ = 0;
    int endZ = 0;
};

struct WalkState : Singleton<WalkState> {
    std::vector<WalkStep> queue;
    /// The next step to show. Those before it have been shown and wait for their acknowledgement.
    std::size_t position = 0;
    std::uint8_t nextSequence = 0;
    int unacknowledged = 0;
    std::int64_t lastRequestSeconds = 0; ///< By the tick's clock.

    bool blocked = false;    ///< Out of step: nothing is asked for until the server says where the player is.
    bool resyncSent = false; ///< Cleared only by the server's player update.
    bool waitForAcknowledgement = false; ///< While the server makes the player follow someone.

    // The step being shown. The player's mobile holds its frame counter, offset and drawing height.
    int framesElapsed = 0;
    int framesPerStep = 1;
    std::optional<Fall> fall;

    /// Kept up to date by the program's mouse code: far from the player means run.
    bool cursorIsFar = false;

    /// Null when every queued step has been shown.
    const WalkStep* CurrentStep() const { return position < queue.size() ? &queue[position] : nullptr; }
};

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
