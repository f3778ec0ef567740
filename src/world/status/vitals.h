// Hit points, mana and stamina, and the player's three stats, as the server reports them.
#pragma once

#include <array>

/// Hit points, mana or stamina.
struct Vital {
    int current = 0;
    int maximum = 0;

    bool operator==(const Vital&) const = default;
};

/// Strength, dexterity and intelligence.
using PlayerStats = std::array<int, 3>;
