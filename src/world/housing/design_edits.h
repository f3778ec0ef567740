// What a design command does to the house, worked out here as the server will. Places are offsets from the house.
#pragma once

#include "world/objects/multi_records.h"

class CItem;

/// Adds the piece, `lift` higher than its record says, in the place of whatever of its kind stands within `span` above.
void ApplyLocalPlacement(const CItem& house, const MultiComponentRecord& piece, int span, int lift = 0);
/// Removes the piece, and with a step the whole staircase. On the first storey, bare floor takes a floor's place.
void ApplyLocalErase(const CItem& house, const MultiComponentRecord& piece);
