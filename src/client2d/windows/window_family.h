// How a window family joins client. The shell calls each family's registration function once, after the window
// system is made: it names the owners of the core's topics that the family keeps, whose constructors register the
// family's windows with the `GumpRegistry`. The shell makes them in the order of its table and lets them go in the
// reverse one.
#pragma once

#include "base/family_registration.h"
#include "client2d/ui/gump.h"

struct GumpRegistry;

/// What the shell answers for the families' windows.
struct ClientShellAnswers {
    /// Types the clipboard's text into the focused field, for the macros.
    GumpAction pasteClipboard;
};

using WindowFamilyRegistration = FamilyRegistration<GumpRegistry, ClientShellAnswers>;
