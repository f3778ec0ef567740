// The journal, the party and the chat windows.
#include "sample_data/gumps/kit.h"

namespace {

// The triangle fills the lower right half of the square, for a grip in a window's bottom right
// corner.
Painting PaintGrip()
{
    Painting grip({14, 14});
    return grip.Fill(PolygonOutline({{13, 1}, {13, 13}, {1, 13}}), kBrass);
}

void AddChatGumps(SampleData& data)
{
    constexpr Size kTitleButton{18, 18};
    constexpr Size kIcon{36, 36};
    // A list of pictures takes consecutive ids from the one given. A button has three looks, so
    // 23050 also fills 23051 and 23052, and the next button starts at 23053.
    data.AddGumps({
        {23060, PaintFrame(Finish::Panel)},
        {23050, PaintButtons(kTitleButton, "–")},
        {23053, PaintButtons(kTitleButton, "✕", kRuby)},
        {23056, PaintGrip()},
        {23020, Paintings{PaintIcon(kIcon, "✎"), PaintIcon(kIcon, "❝"), PaintIcon(kIcon, "⚑", kEmerald),
                          PaintIcon(kIcon, "★", kRuby), PaintIcon(kIcon, "✉")}},
        {23030, PaintButtons({100, 24}, "")},
        {23033, PaintButtons({64, 22}, "")},
        {23100, PaintFrame(Finish::DarkField, 4)},
    });
}

const SampleContent kContent(AddChatGumps);

} // namespace
