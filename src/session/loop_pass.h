// One pass of a program's loop: the core's steps in it, around the window's events that each program answers itself.
#pragma once

#include <optional>

#include "platform/input.h"

/// What the program's pacing finds due in this pass. A late tick has fallen two intervals or more behind.
enum class TickDue { Nothing, Tick, LateTick };

/// What the loop asks of the program in each pass.
class LoopSide {
public:
    virtual ~LoopSide() = default;

    /// The program's own work before the pass; true when the player object's serial is to follow the session's in
    /// this pass.
    virtual bool BeginPass() = 0;
    virtual std::optional<InputEvent> PollEvent() = 0;
    /// The program's answer to an event, after the core's input state has taken it.
    virtual void HandleEvent(const InputEvent& event) = 0;
    /// True once the program is to end.
    virtual bool IsEnding() const = 0;
    /// A screen of the program's own that takes the rest of this pass in place of the network and the tick.
    virtual bool TakesRestOfPass() { return false; }
    virtual TickDue DueTick() = 0;
};

enum class PassOutcome {
    /// An event ended the program: nothing after it ran.
    Ended,
    /// The program's own screen took the rest of the pass.
    Taken,
    /// The network, the sound and the tick ran.
    Ran,
};

/// The player's serial and the server-kept files; every event, each followed by a step of the sound's fade and the
/// translation server; then the network, the sound (with one more fade step) and the due ticks. A late tick is
/// preceded by one that does not draw where frame skipping is on.
PassOutcome RunLoopPass(Input& input, LoopSide& side);
