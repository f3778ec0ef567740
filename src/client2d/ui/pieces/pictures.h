// Things to look at. Each leaves the mouse to its parent, so a window is dragged and closed by them too.
#pragma once

#include "client2d/ui/controls/control.h"
#include "client2d/ui/gump_font.h"

/// One piece of gump art.
class CPictureGump : public CControl {
public:
    CPictureGump(Point at, GumpArtId artId, HueId hue = 0);
    void SetHue(HueId hue);

protected:
    void Paint(Surface canvas) override;

private:
    HueId hue_;
};

/// A nine-piece frame of any size.
class CPanelGump : public CControl {
public:
    CPanelGump(Point at, Size size, GumpArtId base);

protected:
    void Paint(Surface canvas) override;

private:
    GumpArtId base_;
};

/// An item, as it looks in the world.
class CItemPictureGump : public CControl {
public:
    CItemPictureGump(Point at, GraphicId graphic, HueId hue = 0);
    void SetItem(GraphicId graphic, HueId hue = 0);

protected:
    void Paint(Surface canvas) override;

private:
    GraphicId graphic_ = 0;
    HueId hue_ = 0;
};

/// Pixels that somebody else has drawn.
class CDumbGump : public CControl {
public:
    CDumbGump(Point at, PixelBuffer pixels);

protected:
    void Paint(Surface canvas) override;

private:
    PixelBuffer pixels_;
};

struct LabelLayout {
    int width = 0;         ///< 0: one line as wide as its text. Else it wraps at this width.
    bool centred = false;  ///< Within `width`.
    bool cut = false;      ///< One line that ends in "..." instead of wrapping.
    bool outlined = false; ///< A black edge, which moves the text by a pixel.
};

/// A text that takes the size it needs.
class CLabelGump : public CControl {
public:
    CLabelGump(Point at, CUnicodeString text, GumpFont font, LabelLayout layout = {});
    CLabelGump(Point at, std::string_view text, GumpFont font, LabelLayout layout = {});

    const CUnicodeString& Text() const { return text_; }
    /// Costs nothing when the text is the same.
    void SetText(CUnicodeString text);
    void SetText(std::string_view text) { SetText(UniStrFromAscii(text)); }
    void SetFont(GumpFont font);

    /// Only a label with a tooltip takes the mouse, so one may lie on a button.
    bool HitTest(Point at) override { return tooltip != kNoTooltip && LocalRect().Contains(at); }

protected:
    void Paint(Surface canvas) override;

private:
    void FitToText();

    CUnicodeString text_;
    GumpFont font_;
    LabelLayout layout_;
};
