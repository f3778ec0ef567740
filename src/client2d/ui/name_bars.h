// The name bars that hang over every object in view while Ctrl and Shift are held.
#pragma once

#include <map>

#include "base/singleton.h"
#include "client2d/ui/gump.h"

struct NameBars : Singleton<NameBars> {
    /// Where an object is drawn, relative to the game view; empty when it is not. Supplied by the program.
    std::function<Rect(Serial)> objectRect;
    /// The objects that may have a bar, in the world's order. Supplied by the program.
    std::function<std::vector<Serial>()> candidates;

    std::map<Serial, WeakHandle<CGump>> bars;
    bool shown = false;
};

/// Opens or closes them all when `show` changes.
void UpdateNameBars(bool show);
/// Null once that bar has closed.
CGump* GetNameBar(Serial object);
/// The place on the screen for a bar of that size; none while the object is out of view.
std::optional<Point> PlaceNameBar(Serial object, Size bar);
