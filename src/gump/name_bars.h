// The name bars that hang over every object in view while Ctrl and Shift are held.
#pragma once

#include <map>

#include "base/singleton.h"
#include "gump/gump.h"

struct NameBars : Singleton<NameBars> {
    /// Where an object is drawn, relative to the game view; empty when it is not. Supplied by the program.
    std::function<Rect(Serial)> objectRect;

    std::map<Serial, WeakHandle<CGump>> bars;
    bool shown = false;
};

/// Opens or closes them all when `show` changes.
void UpdateNameBars(bool show);
/// Null once that bar has closed.
CGump* GetNameBar(Serial object);
/// For a bar that is to stay when the others go. Does nothing unless it is the object's bar.
void UnregisterNameBar(Serial object, const CGump& bar);
