// How a window family joins kretd. The shell calls each family's registration function once, before the interface
// reads its definitions: it puts the family's gump classes, keywords, callbacks and desktop openers into the
// interface's registry, and names the owners of the core's topics that the family keeps. The shell makes those
// owners once the definitions are read, and lets them go again before the interface goes.
#pragma once

#include <functional>

#include "base/family_registration.h"
#include "base/ids.h"

struct DesktopRecord;
struct InterfaceRegistry;

/// What the shell answers for the families' windows.
struct KretdShellAnswers {
    /// What the program does to leave, for a logout that quits.
    std::function<void()> quit;
    /// The shell's list of kept window states, which the desktop file fills too.
    std::function<void(const DesktopRecord& window)> storeDesktopState;
    std::function<bool(Serial serial, DesktopRecord& window)> restoreDesktopState;
};

using WindowFamilyRegistration = FamilyRegistration<InterfaceRegistry, KretdShellAnswers>;
