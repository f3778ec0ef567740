// Asks the server to explain the object on which the mouse rests.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

struct PopupHelpTimer : Singleton<PopupHelpTimer> {
    enum class State { Idle, Resting, Asked, Showing };

    State state = State::Idle;
    Serial object = 0;
    Point restingAt;
    Ticks since = 0;
};

/// The item or mobile that the gump under the mouse shows there, or 0.
Serial GetObjectUnderMouse();

void UpdatePopupHelp();
