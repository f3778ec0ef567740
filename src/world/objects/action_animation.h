// Actions that mobiles play at their own pace, such as an attack, a gesture or a death.
#pragma once

#include <cstdint>

class CMobile;

struct ActionAnimation {
    std::uint16_t action = 0;
    std::uint16_t frameCount = 0;
    std::uint16_t delay = 0;       ///< A frame lasts delay + 2 passes.
    std::uint16_t repeatCount = 1; ///< 0 runs until it is stopped.
    bool backward = false;
    bool bounce = false; ///< After the last run, turn back once.
};

struct ActionPlayback : ActionAnimation {
    bool running = false;
    bool secondVariant = false; ///< Tossed at the start, for a body that has two animations for the action.
    std::uint16_t frame = 0;
    std::uint16_t repeatIndex = 0;
    std::uint16_t passes = 0; ///< Since the frame last changed.
};

void AddToAnimatingSet(CMobile& mobile);
/// Ends the action. True when it was another mobile's death: unless kept, that mobile is then released.
bool RemoveFromAnimatingSet(CMobile& mobile, bool keepMobile);
/// One pass of the tick's animation group.
void StepAnimations();
void AdvanceAnimationFrame(CMobile& mobile);
