// The frames, fields, buttons and scroll bars that all windows share.
#include "sample_data/gumps/kit.h"

namespace {

constexpr int kBarWidth = 16;
constexpr Size kDialogButton{64, 22};

/// Normal, pressed, hovered: the order in which some buttons have their pictures.
Paintings PressedFirst(Paintings three)
{
    std::swap(three[kHoveredLook], three[kPressedLook]);
    return three;
}

Painting PaintTriangle(Pointing pointing)
{
    Painting triangle({9, 9});
    triangle.Fill(PolygonOutline({{0, 7}, {4.5f, 1}, {9, 7}}), kInk);
    return triangle.Turned(static_cast<int>(pointing));
}

/// A drop-down list: its top, three middle pieces and its bottom.
Paintings PaintStrip(int width)
{
    const Painting whole = PaintPanel({width, 60}, Finish::Field);
    Paintings pieces;
    for (const auto& [top, bottom] : {std::pair{0, 9}, {9, 23}, {23, 37}, {37, 51}, {51, 60}})
        pieces.push_back(whole.Cropped({0, top, width, bottom}));
    return pieces;
}

/// The left and the right end of a highlight bar. Only their shapes count.
Paintings PaintHighlightEnds()
{
    Painting bar({8, 14});
    bar.Fill(BoxOutline(bar.Bounds(), 4), kIvory);
    return {bar.Cropped({0, 0, 4, 14}), bar.Cropped({4, 0, 8, 14})};
}

Painting PaintBrassLine()
{
    Painting line({32, 3}, kBrass);
    return line.Fill(Rect{0, 2, 32, 3}, kLeather);
}

/// The piece of its bottom edge is also the help window's search field, so it is long and deep.
Paintings PaintScrollFrame()
{
    Paintings pieces = PaintFrame(Finish::Parchment, 22);
    Painting& edge = pieces[7];
    Painting longEdge({8 * edge.GetSize().width, edge.GetSize().height});
    for (int x = 0; x < longEdge.GetSize().width; x += edge.GetSize().width)
        longEdge.Draw({x, 0}, edge);
    edge = longEdge;
    return pieces;
}

void AddControlGumps(SampleData& data)
{
    data.AddGumps({
        {210, PaintCheckBoxes()},
        {250, WithoutHover(PaintArrows({kBarWidth, 20}, Pointing::Up))},
        {252, WithoutHover(PaintArrows({kBarWidth, 20}, Pointing::Down))},
        {254, PaintThumb({kBarWidth, 20})},
        {255, Paintings(3, PaintTrack({kBarWidth, 24}))},
        {1150, PaintButtons(kDialogButton, "Cancel", kRuby)},
        {1153, PaintButtons(kDialogButton, "OK", kEmerald)},

        // The shard list's badges and sort buttons.
        {2360, Paintings{PaintGem(9, kSapphire), PaintGem(9, kEmerald), PaintGem(9, kRuby)}},
        {2363, PressedFirst(PaintButtons({100, 22}, "Time zone", kSapphire))},
        {2366, PressedFirst(PaintButtons({100, 22}, "Load", kEmerald))},
        {2369, PressedFirst(PaintButtons({100, 22}, "Connection", kRuby))},

        // Fields and their drop-down lists.
        {2435, Paintings{PaintTriangle(Pointing::Up), PaintTriangle(Pointing::Up).Lit(1.4f)}},
        {2437, Paintings{PaintTriangle(Pointing::Down), PaintTriangle(Pointing::Down).Lit(1.4f)}},
        {2443, PaintPanel({64, 24}, Finish::Field)},
        {2444, PaintPanel({64, 24}, Finish::Field).Lit(1.1f)},
        {2445, PaintPanel({118, 22}, Finish::Field)},
        {2446, PaintPanel({132, 22}, Finish::Field)},
        {2485, PaintStrip(170)},
        {5009, PaintTriangle(Pointing::Down)},
        {5109, PaintHighlightEnds()},

        // The thin borders and small buttons of the chat windows.
        {2700, PaintBrassLine()},
        {2701, PaintBrassLine().Turned(3)},
        {2708, WithoutHover(PaintButtons({18, 18}, "✕", kRuby))},
        {2714, WithoutHover(PaintButtons({18, 18}, "✓", kEmerald))},

        {3000, PaintFrame(Finish::Field, 4)},
        {3500, PaintScrollFrame()},
    });
}

const SampleContent kContent(AddControlGumps);

} // namespace
