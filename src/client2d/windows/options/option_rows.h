// How the rows of the options window look, and what a click on one does. Places are in that window.
#pragma once

#include "client2d/ui/gump_font.h"
#include "session/options/options_script.h"

constexpr GumpFont kOptionFont = GumpFont::Unicode(0, 0x0842);
constexpr int kOptionRowLeft = 70;

int GetOptionRowHeight(const OptionRow& row);
void DrawOptionRow(Surface canvas, const OptionRow& row, int top);

enum class RowClick {
    Missed,
    Done,
    Follows,  ///< The row wants the mouse for as long as it is dragged.
    WantsHue, ///< Open the hue picker, and give its answer to `SetRowHue`.
};

RowClick ClickOptionRow(OptionRow& row, Point at, int top);
void SetRowHue(OptionRow& row, HueId hue);
