// Text logs inside the thin border of the chat windows.
#pragma once

#include "client2d/ui/controls/text_log.h"

constexpr GumpArtId kHorizontalBorderArt = 2700;
constexpr GumpArtId kVerticalBorderArt = 2701;

/// The width of the left and right borders and the height of the top and bottom ones.
Size GetBorderThickness();
/// All round the surface.
void DrawTiledBorder(Surface canvas);

/// A border, a scroll bar on the left and a log.
class CBorderedLog : public CControl {
public:
    CBorderedLog(Point at, TextLogOptions options);

    CTextLogControl& Log() const { return log_; }
    /// Also scrolls to the top.
    void Resize(Size size);
    /// Takes that place and size, and scrolls to the end.
    void ShowNewestIn(const Rect& bounds);

protected:
    void Paint(Surface canvas) override { DrawTiledBorder(canvas); }

private:
    CTextLogControl& log_;
    CScrollBarControl& bar_;
};

/// A pop-up menu inside its parent. A right click closes it; a click on a line leaves that to `onChosen`.
class CListControl : public CBorderedLog {
public:
    /// `background` as in `TextLogOptions`.
    CListControl(Point at, std::span<const CUnicodeString> labels, int background);

    /// After the parent has shrunk.
    void FitToParent();

    void OnRButtonUp(Point) override { Close(); }

    std::function<void(const CUnicodeString& label)> onChosen;

protected:
    void OnOpened() override { FitToParent(); }
};
