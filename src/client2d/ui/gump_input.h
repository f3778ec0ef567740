// Hands the mouse and the keyboard to the gumps. Points are on the screen.
#pragma once

#include "client2d/ui/gump.h"

/// A press goes to the gump with the capture, else to the one under the point, which gets the capture.
/// Gives that gump; null when there is none.
CGump* RouteLeftDown(Point at);
CGump* RouteRightDown(Point at);
/// A release goes to the gump with the capture and ends the capture, unless the gump `holdsCapture`, the handler gave
/// the capture to another gump, or the other button is still down.
void RouteLeftUp(Point at);
void RouteRightUp(Point at);
void RouteMouseWheel(Point at, int notches);
/// Once a frame: dragging, hovering and idling.
void RouteMouseTick(Point at);

/// Puts the middle of the window under the mouse, whose button is down, and lets the drag go on with it.
void CarryWithMouse(CGump& window);

/// A character or a `GumpKey` for the gump with the focus. False when there is none.
bool RouteChar(char16_t code);
/// True when the gump with the focus takes the raw key, which then means nothing else.
bool RouteKeyDown(int virtualKey, int scanCode);
