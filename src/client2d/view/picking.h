// What lies under a point of the game view.
#pragma once

#include "base/geometry.h"

class CDrawable;
class CLandTile;

struct PickOptions {
    bool ignoreLand = false;
    bool byRectangle = false; ///< Anywhere in an object's rectangle counts, not only its pixels.
};

/// The topmost object with a pixel there, or null. Worn things count as their wearer; effects, and what the
/// transparency circle fades, are passed over.
CDrawable* PickObjectAtPoint(Point point, PickOptions options = {});

/// Of the land tiles whose rectangle holds the point, the one whose middle is nearest; null when there is none.
CLandTile* PickLandTileAtPoint(Point point);
