// Which objects shine into the view, where, and in what colour.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ids.h"

struct SceneLook;

enum class LightColour : std::uint8_t {
    White,
    Green,
    Blue,
    Violet,
    Orange,
    Ember,
    Red,
    BrightYellow, ///< No graphic has it so far.
    Yellow,
    DimYellow,
    DimWhite,
    Mono, ///< Every light, while coloured lighting is off.
};

struct Light {
    Rect area; ///< In world pixels; it has the size of the shape.
    int shape = 0;
    LightColour colour = LightColour::White;

    bool operator==(const Light&) const = default;
};

LightColour GetLightColour(GraphicId graphic);

/// Replaces the contents of `lights`. By day there are none.
void CollectLights(const SceneLook& look, std::vector<Light>& lights);

/// Queues the area of every light that has come, gone, moved or been shut in.
void InvalidateLightChanges(const std::vector<Light>& before, const std::vector<Light>& now);
