// How far the program is on its way out, and the rules of the way out.
#pragma once

#include <functional>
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

    /// The end in good order, with exit code 0 after this pass. The player's files are saved first, unless the way
    /// out of the world has just done so: a second save would only write the same files again.
    void RequestEnd(const std::function<void()>& saveFiles)
    {
        if (!savedOnTheWayOut)
            saveFiles();
        closing = true;
        quitting = true;
        code = 0;
    }

    /// The window's close. In the world it is a quit request: the desktop is saved and the servers are left, and
    /// where the server keeps the settings the quit ends the program once the server has let go. Out of the world it
    /// is the end.
    void OnWindowClosed(bool inWorld, const std::function<void()>& quitWorld, const std::function<void()>& end)
    {
        quitting = true;
        if (inWorld) {
            closing = true;
            quitWorld();
        } else {
            end();
        }
    }
};
