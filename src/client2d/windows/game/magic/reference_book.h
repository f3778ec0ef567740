// An open book whose pages the client writes itself: an index, and then a page or two for each entry.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_font.h"
#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"

class CReferenceBookGump : public CWindowGump, public DesktopWindow {
public:
    /// Shows the two pages that it is one of. Pages count from 0.
    void GoToPage(int wanted);
    int LeftPage() const { return leftPage_; }
    /// Writes the pages anew before the next frame.
    void Refresh() { outdated_ = true; }

    void Update() override;
    void OnMouseWheel(Point, int notches) override { GoToPage(LeftPage() - 2 * notches); }
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    static constexpr GumpFont kHeadingFont = GumpFont::Unicode(0, Rgb555(15, 3, 2));
    static constexpr GumpFont kInkFont = GumpFont::Unicode(1, Rgb555(5, 4, 2));
    static constexpr GumpFont kNoteFont = GumpFont::Unicode(1, Rgb555(4, 7, 16));
    static constexpr int kFirstLine = 28;
    static constexpr int kLineHeight = 18;

    /// The book that is minimized shows the art after `cover`.
    CReferenceBookGump(Point at, GumpArtId cover, DesktopKind bookKind);

    virtual int PageCount() const = 0;
    virtual void WritePage(int number, CGump& sheet) = 0;

    static void AddHeading(CGump& sheet, const CUnicodeString& text);
    /// Gives the y below the text.
    static int AddText(CGump& sheet, int y, const CUnicodeString& text, GumpFont font = kInkFont);
    /// A line of an index, which turns to a page when it is clicked.
    void AddLink(CGump& sheet, int line, const CUnicodeString& text, int target, bool marked);

private:
    void WritePages();

    DesktopKind bookKind_;
    CGump& pages_;
    CButtonGump& back_;
    CButtonGump& forth_;
    int leftPage_ = 0;
    bool outdated_ = true;
};
