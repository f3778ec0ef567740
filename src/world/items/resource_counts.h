// What a container holds of the resources that a counter shows: reagents, coins, bandages, arrows, ores and the like,
// each kind of resource summed on one line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/ids.h"

class CContainer;

struct ResourceKind {
    GraphicId graphic = 0;
    int hue = -1;       ///< -1 matches any hue.
    MessageId name = 0; ///< Localized.
    int category = 0;   ///< Kinds that share it are counted together.
};

/// The kinds in the order in which a counter lists them.
std::span<const ResourceKind> GetResourceKinds();
/// The first kind that the item's graphic and hue match, as an index of `GetResourceKinds`.
std::optional<std::size_t> FindResourceKind(GraphicId graphic, HueId hue);

struct ResourceCount {
    /// The kind matched by the first item of its category in the container's order; it gives the line its look.
    std::size_t kind = 0;
    int category = 0;
    std::int64_t amount = 0;
};

/// The items directly in the container, one line a category, in the order of their kinds.
std::vector<ResourceCount> CountResources(const CContainer& container);
