/*
 * Plays one macro at a time from a copy of its actions, at most one action per call of
 * `StepMacro`. Delays and target waits hold back the next action, and starting a macro clears
 * both, though it does not replace one still running.
 */
#include "session/macros/macro_runner.h"

#include "net/session_state.h"
#include "world/objects/target_mode.h"

namespace {

constexpr int kMaxFailures = 10;
constexpr int kLongestTargetWait = 100;

bool ExecuteMacroAction(const MacroAction& action)
{
    const MacroActionInfo* info = FindMacroAction(action.type);
    // Reported as done, so that an action that cannot run here is passed over instead of tried
    // again.
    if (info == nullptr || info->run == nullptr || (!IsInWorld() && !info->outsideTheWorld))
        return true;
    return info->run(action);
}

} // namespace

void StartMacro(std::size_t number)
{
    MacroRunner& runner = MacroRunner::Get();
    // Either way nothing is to wait: a spell cast by hand, or a last action, may have left a wait behind.
    runner.delaySteps = runner.targetWaitSteps = 0;
    if (runner.remaining.empty() && number < Macros::Get().list.size()) {
        runner.remaining = Macros::Get().list[number].actions;
        runner.failures = 0;
    }
}

bool StartMacroForKey(Key key, KeyModifiers modifiers)
{
    const std::vector<Macro>& list = Macros::Get().list;
    for (std::size_t number = 0; number < list.size() && key != Key::None; ++number) {
        if (list[number].key == key && list[number].modifiers == modifiers) {
            StartMacro(number);
            return true;
        }
    }
    return false;
}

void StopMacro()
{
    MacroRunner::Get().remaining.clear();
}

void StepMacro()
{
    MacroRunner& runner = MacroRunner::Get();
    if (runner.armWaitSteps > 0)
        --runner.armWaitSteps;
    if (runner.delaySteps > 0) {
        --runner.delaySteps;
        return;
    }
    if (runner.remaining.empty())
        return;
    if (runner.targetWaitSteps > 0) {
        runner.targetWaitSteps = IsTargetMode() ? 0 : runner.targetWaitSteps - 1;
        return;
    }

    // Runs a copy, and tests for empty again afterwards, because an action may clear the list it
    // came from.
    const bool done = ExecuteMacroAction(MacroAction(runner.remaining.front()));
    if (done && !runner.remaining.empty())
        runner.remaining.erase(runner.remaining.begin());
    // Failures add up over the whole macro.
    if (!done && ++runner.failures > kMaxFailures)
        StopMacro();
}

void SetMacroWaitForTarget()
{
    MacroRunner::Get().targetWaitSteps = kLongestTargetWait;
}
