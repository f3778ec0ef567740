// The options window with its macro and filter pages, and the help window.
#include "sample_data/gumps/kit.h"

namespace {

/// The three looks of a button in the order in which its numbers run.
Paintings Ordered(const Paintings& looks, std::initializer_list<ButtonLook> order)
{
    Paintings ordered;
    // The enumerators index `looks`, which must therefore hold normal, hovered and pressed in that
    // order. `order` names the look for each number in turn: for "Apply" at 238, the hovered look
    // gets 238, the normal one 239 and the pressed one 240.
    for (const ButtonLook look : order)
        ordered.push_back(looks[look]);
    return ordered;
}

Paintings PressedSecond(const Paintings& looks)
{
    return Ordered(looks, {kNormalLook, kPressedLook, kHoveredLook});
}

/// The current page's tab, then the same at rest.
Paintings PaintTabs(std::string_view glyph, std::string_view name)
{
    // The symbol's label is 39 wide at 4 and the name's 43 wide at 2, so both are centred in 47
    // pixels. A new width has to change all of these.
    constexpr Size kTab{47, 62};
    Paintings tabs;
    // Ruby marks the current page and must come first: 217 is the open "Sound" tab and 218 the one
    // at rest.
    for (const Rgba colour : {kRuby, kSlate}) {
        Painting tab = PaintButton(kTab, "", kNormalLook, colour);
        tab.Draw({4, 6}, PaintLabel({39, 34}, glyph)).Draw({2, 41}, PaintLabel({43, 14}, name));
        tabs.push_back(tab);
    }
    return tabs;
}

/// A list's field, then the rules under the lines that are in use.
Paintings PaintRuledList()
{
    constexpr Size kList{164, 95};
    // Has the same size as the field but stays empty apart from the rules, so it lines up when
    // laid over the field at the same place.
    Painting rules(kList);
    for (const int y : {20, 37, 55, 72})
        rules.Fill(Rect{6, y, kList.width - 22, y + 1}, kBrass);
    return {PaintPanel(kList, Finish::Field), rules};
}

Paintings PaintSwitches()
{
    const Paintings boxes = PaintCheckBoxes(24);
    // The two states of the box, each followed by a lighter version of itself.
    return {boxes[0], boxes[0].Lit(1.15f), boxes[1], boxes[1].Lit(1.15f)};
}

Painting PaintSwatchRim()
{
    Painting rim({19, 16});
    // Both strokes follow the same outline, so the thin ink line has to come second or the brass
    // would cover it. The middle stays empty.
    return rim.Stroke(BoxOutline(rim.Bounds()), 2, kBrass).Stroke(BoxOutline(rim.Bounds()), 1, kInk);
}

void AddOptionsGumps(SampleData& data)
{
    constexpr Size kMainButton{82, 24};
    // Wider than high, so `PaintTrack` paints it upright and turns it. Its pieces for 213 to 215
    // are 12, 24 and 12 pixels wide.
    const Painting track = PaintTrack({96, 12});
    // The button sets differ in the order of their looks, so each names its own. Copying a line
    // for a new button means checking which look belongs to its first number.
    data.AddGumps({
        {202, Paintings{PaintBackground({42, 8}), PaintBackground({43, 8})}}, // Only their widths count.
        {212, PaintSwatchRim()},
        {213, Paintings{track.Cropped({0, 0, 12, 12}), track.Cropped({12, 0, 36, 12}), track.Cropped({84, 0, 96, 12})}},
        {216, PaintThumb({12, 12})},
        {217, PaintTabs("♫", "Sound")},
        {219, PaintTabs("?", "Tips")},
        {223, PaintTabs("✉", "Chat")},
        {225, PaintTabs("⚙", "Play")},
        {227, PaintTabs("☀", "View")},
        {229, PaintTabs("⚔", "Combat")},
        {231, PaintTabs("✎", "Speech")},
        {234, PaintTabs("⊘", "Filter")},
        {236, PaintTabs("⌨", "Macros")},
        {238, Ordered(PaintButtons(kMainButton, "Apply"), {kHoveredLook, kNormalLook, kPressedLook})},
        {241, Ordered(PaintButtons(kMainButton, "Cancel", kRuby), {kPressedLook, kHoveredLook, kNormalLook})},
        {244, Ordered(PaintButtons(kMainButton, "Defaults"), {kPressedLook, kHoveredLook, kNormalLook})},
        {247, Ordered(PaintButtons(kMainButton, "Okay", kEmerald), {kHoveredLook, kPressedLook, kNormalLook})},
        {2151, PaintSwitches()},
        {2431, PaintRuledList()},
        {2433, PaintRuledList()},
        {2440, PaintPanel({150, 24}, Finish::Field)},
        {2450, PressedSecond(PaintButtons({66, 22}, "Okay", kEmerald))},
        {2453, Ordered(PaintButtons({66, 22}, "Cancel", kRuby), {kHoveredLook, kPressedLook, kNormalLook})},
        {2460, PressedSecond(PaintButtons({50, 18}, "Add"))},
        {2463, PressedSecond(PaintButtons({65, 18}, "Delete"))},
        {2466, PressedSecond(PaintButtons({81, 18}, "Previous"))},
        {2469, PressedSecond(PaintButtons({60, 18}, "Next"))},
        {2472, PressedSecond(PaintButtons({24, 24}, "✎"))},
        {5000, Paintings(2, PaintIcon({24, 24}, "⚙"))}, // Without these the window does not open.
    });
}

const SampleContent kContent(AddOptionsGumps);

} // namespace
