// The pictures of the 3D program's health bars over mobiles: a frame, and the bar that fills it from the left. Both are
// grey, so that the hue they are drawn in gives their colour.
#include "sample_data/gumps/kit.h"
#include "sample_data/sample_data.h"

namespace {

constexpr Rgba kLightGrey = Rgb(0xD0D0D0);
constexpr Rgba kDarkGrey = Rgb(0x505050);

void AddStatusArt(SampleData& data)
{
    constexpr Size kFrame{36, 8};
    Painting frame(kFrame, kDarkGrey);
    Painting bar({34, 8}, kLightGrey);
    data.AddGumps({{4200, frame}, {4201, bar}});
}

const SampleContent kContent(AddStatusArt);

} // namespace
