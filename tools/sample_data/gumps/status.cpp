// Status, the target, skills and buffs.
#include "sample_data/gumps/kit.h"

namespace {

// Shared by the bar's panel and its war rim, so that the rim fits exactly over the panel.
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
    // The shade depends on the row alone, so copies join sideways without a seam. It runs from 1.3
    // times the colour at the top to 0.65 at the bottom.
    return filling.Shade([colour](Spot at) { return colour * Mix(1.3f, 0.65f, at.y / 18); });
}

Painting PaintTargetStatus()
{
    return PaintPanel({180, 46}).Draw({7, 11}, PaintLabel({24, 24}, "◎", kRuby * 1.3f));
}

/// Grey, to be hued.
Paintings PaintBrackets()
{
    Painting left({12, 44});
    // The strokes stay one pixel inside the picture, which leaves room for the dark outline.
    left.Fill(Rect{1, 1, 4, 43}, Grey(1)).Fill(Rect{1, 1, 11, 4}, Grey(1)).Fill(Rect{1, 40, 11, 43}, Grey(1));
    left = left.Outlined(Grey(0.1f));
    // The bracket looks the same upside down, so a half turn yields its mirror image, the right
    // one.
    return {left, left.Turned(2)};
}

Paintings PaintBuffHandles()
{
    // The order left, up, right, down settles the ids, 41030 to 41033.
    Paintings handles;
    for (const char* arrow : {"◂", "▴", "▸", "▾"})
        handles.push_back(Painting({30, 30}).DrawCentred(PaintButton({22, 22}, arrow, kNormalLook, kSlate)));
    return handles;
}

Painting PaintGrip()
{
    Painting grip({40, 5});
    return grip.Emboss(BoxOutline(grip.Bounds(), 2), kBrass, 1);
}

void AddStatusGumps(SampleData& data)
{
    constexpr Size kLock{15, 15};
    // A list takes consecutive ids from its first: the five fillings run from 41011 to 41015. The
    // lock buttons are two apart, so they need WithoutHover, and 41089 is a single PaintButton
    // because the arrows begin at 41090.
    data.AddGumps({
        {41000, Paintings{PaintStatusWindow(), PaintPanel(kBar), PaintWarRim(), PaintTargetStatus()}},
        {41004, PaintBrackets()},
        {41011, Paintings{PaintFilling(kRuby), PaintFilling(kSapphire), PaintFilling(kEmerald),
                          PaintFilling(Rgb(0xD8C83A)), PaintFilling(Rgb(0xC8842C))}},
        {41020, WithoutHover(PaintButtons(kLock, "▲", kEmerald))},
        {41022, WithoutHover(PaintButtons(kLock, "▼", kRuby))},
        {41024, WithoutHover(PaintButtons(kLock, "■", kSlate))},
        {41026, WithoutHover(PaintButtons(kLock, "–", kSlate))},
        {41030, PaintBuffHandles()},
        {41040, Paintings{PaintTitledPanel({190, 86}, "Fighting style"), PaintIcon({40, 40}, "⚔", kSlate)}},
        {41050, PaintPanel({88, 44})},
        {41076, PaintButtons({100, 22}, "New group")},
        {41089, PaintButton({70, 26}, "Skills", kNormalLook, kSlate)},
        {41090, WithoutHover(PaintArrows(kLock, Pointing::Right))},
        {41092, WithoutHover(PaintArrows(kLock, Pointing::Down))},
        {41094, WithoutHover(PaintButtons(kLock, "✕", kSlate))},
        {41096, Paintings{PaintGem(13, kSapphire), PaintGem(13, kSapphire * 0.6f), PaintGrip()}},
        {41200, PaintFrame(Finish::Panel)},
    });
}

const SampleContent kContent(AddStatusGumps);

} // namespace
