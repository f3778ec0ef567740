// The commands of the main window, and the keys that give them.
#pragma once

#include <optional>

#include "platform/keys.h"

enum class WindowCommand {
    Close = 40001,
    OpenOptions = 40004,
    ToggleMusic = 40073,
    ToggleSound = 40074,
    ToggleFullScreen = 40089,
    ToggleWarMode = 40115,
    OpenSpellbook = 40116,
    OpenRadar = 40120,
    ToggleObscenityFilter = 40124,
    RequestHelp = 40140,
    ToggleFootsteps = 40143,
};

/// One that needs the world does nothing outside it.
void RunCommand(WindowCommand command);

std::optional<WindowCommand> FindAccelerator(Key key, KeyModifiers modifiers);
