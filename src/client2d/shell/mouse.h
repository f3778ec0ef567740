// Hands the mouse to the gumps, and asks the server for help on what it rests on.
#pragma once

#include "platform/input.h"

void OnMouseButton(const MouseButtonEvent& event);
void OnMouseWheel(int steps);

/// Once a frame.
void ProcessMouse();
