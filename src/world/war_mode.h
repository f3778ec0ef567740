// Peace and war. The player asks, and the mode changes when the server answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/singleton.h"

struct WarMode : Singleton<WarMode> {
    std::optional<bool> requested; ///< What the server has yet to confirm.
    /// From the server's last war mode packet; they go back to it with each request.
    std::array<std::uint8_t, 3> extraBytes{};
};

/// Asks for war or peace; without a value, for the opposite of the present mode.
void ToggleWarMode(std::optional<bool> war = std::nullopt);
void ApplyServerWarMode(bool war);
