// Land of one family of graphics is shown with a border, which the map files do not store.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"

bool IsEdgeLandGraphic(int graphic);
/// The plants that take `kEdgeLandTint` when they stand on such land.
bool IsTintedStaticGraphic(int graphic);
constexpr HueId kEdgeLandTint = 1153;
/// Whether a static of the map takes that hue at this tile.
bool IsTintedStaticAt(int graphic, TilePoint tile);

/// The graphic to show at a tile: the map's own, or the piece of border that suits its neighbours.
GraphicId GetBorderedLandGraphic(TilePoint tile);
