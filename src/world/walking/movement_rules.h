// Where the player may step, judged from what the grid holds.
#pragma once

#include "base/geometry.h"

#include <optional>

/// The height at which the player, coming from height `to.z`, would land on that tile; none when it cannot enter.
std::optional<int> CanStepTo(TilePos to, int direction);
/// The same from the tile that is left. A diagonal also needs both tiles beside it to be free.
std::optional<int> CanStepFrom(TilePos from, int direction);

struct ResolvedStep {
    int direction = 0;
    std::optional<int> z; ///< None when the way is barred, which leaves a turn at most.
};

/// Tests the step that would follow the queued ones. A barred diagonal gives way to a free side.
ResolvedStep ResolveStep(int direction);
