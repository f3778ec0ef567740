// Why a program will not start or go on, and the one place where that is shown to the player.
#pragma once

#include <functional>
#include <string>

/// Thrown by the start-up checks and steps of either program.
struct StartRefusal {
    std::string text;
    std::string caption;
    int exitCode = 1;
};

/// Runs a program's start and loop and gives its exit code. A refusal, a fatal report or running out of memory is
/// shown in a box by the time the window has gone, so the box is never hidden behind a full screen.
int RunShowingRefusals(const std::function<int()>& startAndRun);
