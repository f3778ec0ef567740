// What the windows of status, skills and magic have in common.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_font.h"

// On a dark panel.
constexpr GumpFont kCaptionFont = GumpFont::Unicode(1, Rgb555(25, 21, 13));
constexpr GumpFont kValueFont = GumpFont::Unicode(1);

/// The button that shows whether a stat or a skill may rise (0), may fall (1) or is locked (2).
ButtonArts GetLockArts(int lock);
void AddMinimizeButton(CGump& window, Point at, GumpArtId minimizedArt);
/// An invisible child to hold others.
CGump& AddHolder(CGump& parent, Rect area);
/// A press holds on to the gump that it began on, so that must not be replaced meanwhile.
bool IsMouseHeldWithin(const CGump& gump);
