/*
 * Moves each mobile's current action on by frames and takes the mobile out of the shared animating
 * set when the action ends. StepAnimations counts passes and calls AdvanceAnimationFrame, which
 * steps in the playing direction until no frame, repeat or bounce is left. RemoveFromAnimatingSet
 * then ends the action and, after a death, hands over to the corpse links.
 */
#include "world/objects/action_animation.h"

#include <utility>

#include "world/objects/world_objects.h"

namespace {

/// Both are false when the action is over.
bool StepBackward(ActionPlayback& action)
{
    if (action.frame != 0 && action.frame <= action.frameCount) {
        --action.frame;
    } else if (action.repeatIndex != 0) {
        --action.repeatIndex;
        action.frame = action.frameCount - 1;
    } else if (action.bounce) {
        action.backward = action.bounce = false;
        ++action.frame;
    } else {
        return false;
    }
    return true;
}

bool StepForward(ActionPlayback& action)
{
    // With 4 frames and repeatCount 2, frames 0 to 3 play twice before the bounce is considered. A
    // repeatCount of 0 is compared as -1, which repeatIndex never equals, so the action goes on
    // until something removes the mobile.
    if (action.frame < action.frameCount - 1) {
        ++action.frame;
    } else if (action.repeatIndex != action.repeatCount - 1) {
        ++action.repeatIndex;
        action.frame = 0;
    } else if (action.bounce) {
        // repeatIndex stays at the last run, so the way back plays as many runs as the way out.
        // Clearing bounce makes this the only turn.
        action.backward = true;
        action.bounce = false;
        --action.frame;
    } else {
        return false;
    }
    return true;
}

bool IsInAnimatingSet(const CMobile& mobile)
{
    const auto& animating = WorldObjects::Get().animating;
    return std::ranges::find(animating, &mobile) != animating.end();
}

} // namespace

void AddToAnimatingSet(CMobile& mobile)
{
    if (!IsInAnimatingSet(mobile))
        WorldObjects::Get().animating.push_back(&mobile);
}

bool RemoveFromAnimatingSet(CMobile& mobile, bool keepMobile)
{
    // The flag is cleared at once, so a second call for the same mobile does not count as another
    // death.
    const bool died = std::exchange(mobile.dying, false) && !mobile.IsPlayer();
    // Out of the set before the view hears of it, since a sequence may start the mobile's next action at once.
    if (std::erase(WorldObjects::Get().animating, &mobile) != 0) {
        mobile.action.running = false;
        mobile.RefreshInGrid();
        if (ObjectView* view = mobile.FindView())
            view->OnActionEnded();
    }
    if (!died)
        return false;

    // The link is ended with the mobile kept, because the release below belongs to this function.
    // After a true result without keepMobile, the caller must not touch the mobile again.
    RemoveCorpseLink(0, mobile.GetSerial(), true);
    if (!keepMobile)
        mobile.Release();
    return true;
}

void StepAnimations()
{
    const auto& animating = WorldObjects::Get().animating;
    // Works on a copy of weak handles, since an ending action erases from the set and may release
    // mobiles. Each one is checked again for being alive and still in the set when its turn comes.
    for (const WeakHandle<CMobile>& mobile : std::vector<WeakHandle<CMobile>>(animating.begin(), animating.end())) {
        if (mobile && IsInAnimatingSet(*mobile) && mobile->action.passes++ > mobile->action.delay)
            AdvanceAnimationFrame(*mobile);
    }
}

void AdvanceAnimationFrame(CMobile& mobile)
{
    ActionPlayback& action = mobile.action;
    action.passes = 0;
    if (action.backward ? StepBackward(action) : StepForward(action))
        mobile.RefreshInGrid();
    else
        RemoveFromAnimatingSet(mobile, false);
}
