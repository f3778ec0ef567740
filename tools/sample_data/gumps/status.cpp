// The status window and bar, gauges and locks.
#include "sample_data/gumps/kit.h"

namespace {

constexpr Size kBar{156, 50};

Painting PaintStatusWindow()
{
    Painting window = PaintTitledPanel({330, 226}, "");
    return window.Fill(Rect{16, 104, 314, 105}, kBrass.Faded(0.6f));
}

Painting PaintWarRim()
{
    Painting rim(kBar);
    return rim.Stroke(BoxOutline(rim.Bounds(), 4), 3, kRuby * 1.2f);
}

/// Repeats sideways, and is as high as the highest gauge.
Painting PaintFilling(Rgba colour)
{
    Painting filling({8, 18});
    return filling.Shade([colour](Spot at) { return colour * Mix(1.3f, 0.65f, at.y / 18); });
}

void AddStatusGumps(SampleData& data)
{
    constexpr Size kLock{15, 15};
    data.AddGumps({
        {41000, Paintings{PaintStatusWindow(), PaintPanel(kBar), PaintWarRim()}},
        {41011, Paintings{PaintFilling(kRuby), PaintFilling(kSapphire), PaintFilling(kEmerald),
                          PaintFilling(Rgb(0xD8C83A)), PaintFilling(Rgb(0xC8842C))}},
        {41020, WithoutHover(PaintButtons(kLock, "▲", kEmerald))},
        {41022, WithoutHover(PaintButtons(kLock, "▼", kRuby))},
        {41024, WithoutHover(PaintButtons(kLock, "■", kSlate))},
    });
}

const SampleContent kContent(AddStatusGumps);

} // namespace
