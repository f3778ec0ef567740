// How far the program is on its way out.
#pragma once

#include <optional>

struct ExitState {
    /// Set once the loop is to end, with the program's exit code.
    std::optional<int> code;
    /// The shutdown has begun.
    bool exiting = false;
    /// The window has been closed or an end asked for.
    bool quitting = false;
    /// The window is closing: in the world it waits for the server to let go.
    bool closing = false;
    /// The player's files were saved in this pass of the loop, or before a logout that still waits for the server.
    bool savedOnTheWayOut = false;

    bool IsQuitting() const { return quitting || exiting; }
};
