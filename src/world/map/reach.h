// What the player can reach and see, and how high things stand, from the land and the objects around it.
#pragma once

#include "base/geometry.h"

class CDrawable;
class CTileObject;

/// Within 3 tiles of the view centre and in the player's line of sight.
bool IsObjectReachable(const CTileObject& object);
bool IsPlaceReachable(TilePos place);
/// Within the player's update range of the view centre.
bool IsInUpdateRange(const CDrawable& object);
/// The highest top among the tile's land and visible objects.
int GetTopZAt(TilePoint tile);
