// The arrow with which the server points the player at a place.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"

/// The direction from one point to another in 256ths of a turn: 0 is towards smaller y, 64 towards larger x.
int GetAngleIndex(TilePoint from, TilePoint to);

/// Which of its eight pictures points from the player to the tile.
GumpArtId GetQuestArrowArt(TilePoint tile);

enum class PointerButton : std::uint8_t { Left, Right };
void SendPointerGumpClick(PointerButton button);
