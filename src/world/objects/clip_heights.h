// The heights from which the picture leaves things out, so that the player stays in sight under a roof or below the
// land. The map sets them as the player moves; each object asks them whether it is culled.
#pragma once

#include <optional>

#include "base/singleton.h"

/// The clip height while nothing is above the player.
constexpr int kNoRoofZ = 127;

struct ClipHeights : Singleton<ClipHeights> {
    /// Set while the land rises above the player's head: nothing higher than this is drawn.
    std::optional<int> undergroundClipZ;
    /// Statics, items and mobiles from this height up are lifted off, see `ComputeRoofClipZ`.
    int staticClipZ = kNoRoofZ;
};
