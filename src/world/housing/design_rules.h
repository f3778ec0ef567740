// Where the design tools may build. Places are offsets from the house, on the player's level.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"

bool CanPlacePiece(GraphicId graphic, TilePoint offset);
bool CanPlaceStaircase(int multiId, TilePoint offset);
bool CanPlaceStairPiece(TilePoint offset);
