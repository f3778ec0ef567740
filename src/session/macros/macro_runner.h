// Runs one macro at a time, one action in each logic step of the game tick.
#pragma once

#include "base/ids.h"
#include "session/macros/macro.h"

struct MacroRunner : Singleton<MacroRunner> {
    /// A copy, so that the macros can be edited or reloaded meanwhile. Empty while none runs.
    std::vector<MacroAction> remaining;
    int failures = 0;
    int delaySteps = 0;
    int targetWaitSteps = 0;

    std::optional<int> lastSkill;
    int armWaitSteps = 0;
    Serial disarmedLeft = 0; ///< What each hand last put into the backpack.
    Serial disarmedRight = 0;
};

/// While a macro runs, any number only ends its waiting.
void StartMacro(std::size_t number);
/// Starts the first macro on that key. False when there is none.
bool StartMacroForKey(Key key, KeyModifiers modifiers);
void StopMacro();
void StepMacro();

/// The running macro goes on once a target cursor is up, or after 100 steps.
void SetMacroWaitForTarget();
