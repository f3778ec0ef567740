// Who gets a key: war mode, a field that records keys, a macro, the focused gump or the speech line.
#pragma once

#include "platform/input.h"

void OnKeyDown(const KeyEvent& event);
void OnKeyUp(const KeyEvent& event);

/// A typed character. The codes -1 to -8 are the eight walking keys.
void HandleCharInput(char16_t code);

/// Types the clipboard's text, as much of it as suits the place that has the keyboard.
void PasteClipboardText();
