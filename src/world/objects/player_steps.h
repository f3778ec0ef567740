// The player's own steps as they are shown: those asked for, the one being shown, and whether more may be asked for.
// The player's mobile sorts and faces by them; the walk queue (world/walking/walk_queue.h) fills them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton.h"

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
