// The sheet with a heading on which boards, messages, tips and the server's questions are written.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_font.h"
#include "client2d/ui/window_gump.h"

constexpr GumpArtId kParchmentFrameArt = 27100;
constexpr Pixel kInkColour = Rgb555(6, 4, 3);
constexpr GumpFont kInkFont = GumpFont::Unicode(1, kInkColour);
constexpr GumpFont kHeadingFont = GumpFont::Unicode(5, Rgb555(14, 4, 3));

/// Everything on it is plain text, never markup: much of it was written by other players.
class CParchmentWindow : public CWindowGump {
protected:
    static constexpr int kMargin = 20;

    /// Adds its content from `ContentTop` down, then calls `EndAt`.
    CParchmentWindow(Point at, int width, CUnicodeString heading);

    int ContentTop() const { return contentTop_; }
    int ContentWidth() const { return Width() - 2 * kMargin; }
    /// Ends the sheet below `contentBottom` with a row of buttons, given from right to left.
    void EndAt(int contentBottom, const std::vector<std::pair<ButtonArts, GumpAction>>& buttons);

    void Paint(Surface canvas) override;

private:
    int contentTop_;
};
