// The materials of the sample world. Their patterns repeat with the map's tiles.
#pragma once

#include "sample_data/paint/sculpture.h"

float MottledPattern(Spot at);
float GrainPattern(Spot at);
float PlankPattern(Spot at);
float AshlarPattern(Spot at);
float BrickPattern(Spot at);
float FlagstonePattern(Spot at);
float ShinglePattern(Spot at);
float LeafPattern(Spot at);
float FoldPattern(Spot at);

constexpr Stuff kOak{Rgb(0xA87840), GrainPattern};
constexpr Stuff kDarkOak{Rgb(0x684428), GrainPattern};
constexpr Stuff kPlanks{Rgb(0xB48850), PlankPattern};
constexpr Stuff kRock{Rgb(0xA09C94), MottledPattern};
constexpr Stuff kAshlar{Rgb(0xBCB6A8), AshlarPattern};
constexpr Stuff kHide{Rgb(0x96602F), MottledPattern};
constexpr Stuff kLinen{Rgb(0xF4ECD4)};
// Null means no pattern, which Shade tests before calling it. The third value is the gloss, the
// largest share of Grey(1) that the highlight mixes in.
constexpr Stuff kIron{Rgb(0x484C58), nullptr, 0.3f};
constexpr Stuff kSteel{Rgb(0xC4D0E0), nullptr, 0.8f};
constexpr Stuff kGoldLeaf{Rgb(0xF4C040), nullptr, 0.6f};

constexpr Stuff Glowing(Rgba colour)
{
    // With `glows` set, Shade returns the colour before it applies sunlight, overhang, rim or
    // gloss.
    return {colour, nullptr, 0, true};
}
