// The gestures that the player can ask for by name: each gesture id with the number of its localized name.
#pragma once

#include <vector>

#include "base/text.h"

struct GestureRow {
    int message; ///< 0 for a gesture without a name.
    int gesture;
};

/// The localized name of the gesture (the last row's, should several have the id), or empty.
CUnicodeString GetGestureName(int gesture);
/// The first gesture whose name is not empty and equals `name`, letters A to Z in any case; -1 for none.
int FindGestureByName(const CUnicodeString& name);
/// Sends the request for the named gesture; false, sending nothing, when no gesture has the name.
bool PlayGestureByName(const CUnicodeString& name);
/// The names that the gesture list shows, in table order: those rows with a message whose text is not empty.
std::vector<CUnicodeString> GestureListNames();
