// The pictures of the 3D program's status windows: the health bars over mobiles (a frame, and the bar that fills it
// from the left, both grey so that the hue they are drawn in gives their colour; the bar leaves the frame's top and
// bottom rows and its right end showing) and the small buttons of the skills.
#include "sample_data/gumps/kit.h"
#include "sample_data/sample_data.h"

namespace {

constexpr Rgba kLightGrey = Rgb(0xD0D0D0);

void AddStatusArt(SampleData& data)
{
    constexpr Size kFrame{36, 8};
    const Painting frame(kFrame, kLightGrey);
    Painting bar({34, 8});
    bar.Fill(Rect::At({0, 1}, {34, 6}), kLightGrey);
    constexpr Size kSmallButton{16, 16};
    data.AddGumps({
        {4200, frame},
        {4201, bar},
        // The skills window: use a skill; a group's header open and closed; delete the group.
        {40100, PaintButton(kSmallButton, "•", kNormalLook, kEmerald)},
        {40103, PaintButton(kSmallButton, "–", kNormalLook, kSlate)},
        {40104, PaintButton(kSmallButton, "+", kNormalLook, kSlate)},
        {40105, PaintButton(kSmallButton, "×", kNormalLook, kRuby)},
    });
}

const SampleContent kContent(AddStatusArt);

} // namespace
