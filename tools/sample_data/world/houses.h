// The houses of the town, with what stands in them.
#pragma once

#include "sample_data/formats/map_files.h"

void BuildHouses(MapFileWriter& map);
/// Whether the tile lies within `margin` tiles of a house.
bool IsNearHouse(Point tile, int margin);
