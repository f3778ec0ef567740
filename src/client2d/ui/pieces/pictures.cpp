/*
 * Shows pictures, frames, items, ready pixels and text as controls that are not opaque. Setters
 * store the new state, take a new size where it can change, and ask for a redraw; `Paint` draws
 * from the stored state alone. Labels are measured in `FitToText` and drawn later with the same
 * layout.
 */
#include "client2d/ui/pieces/pictures.h"

#include "pixels/art.h"
#include "pixels/gump_background.h"

CPictureGump::CPictureGump(Point at, GumpArtId artId, HueId hue) : CControl(at), hue_(hue)
{
    opaque = false;
    SetArt(artId);
}

void CPictureGump::SetHue(HueId hue)
{
    hue_ = hue;
    Redraw();
}

void CPictureGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, Art(), KeyedHueOp(hue_));
}

CPanelGump::CPanelGump(Point at, Size size, GumpArtId base) : CControl(at, size), base_(base)
{
    opaque = false;
}

void CPanelGump::Paint(Surface canvas)
{
    DrawGumpArtFrame(canvas, base_);
}

CItemPictureGump::CItemPictureGump(Point at, GraphicId graphic, HueId hue) : CControl(at)
{
    opaque = false;
    SetItem(graphic, hue);
}

void CItemPictureGump::SetItem(GraphicId graphic, HueId hue)
{
    graphic_ = graphic;
    hue_ = hue;
    SetSize(GetArtImage(graphic).GetSize());
    Redraw();
}

void CItemPictureGump::Paint(Surface canvas)
{
    BlitArt(canvas, {}, GetArtImage(graphic_), KeyedHueOp(hue_));
}

// The base is built before the members, so the size is read here before the buffer is moved from.
CDumbGump::CDumbGump(Point at, PixelBuffer pixels) : CControl(at, pixels.GetSize()), pixels_(std::move(pixels))
{
    opaque = false;
}

void CDumbGump::Paint(Surface canvas)
{
    canvas.Copy({}, pixels_.View());
}

CLabelGump::CLabelGump(Point at, CUnicodeString text, GumpFont font, LabelLayout layout)
    : CControl(at), text_(std::move(text)), font_(font), layout_(layout)
{
    opaque = false;
    FitToText();
}

CLabelGump::CLabelGump(Point at, std::string_view text, GumpFont font, LabelLayout layout)
    : CLabelGump(at, UniStrFromAscii(text), font, layout)
{
}

void CLabelGump::SetText(CUnicodeString text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    FitToText();
}

void CLabelGump::SetFont(GumpFont font)
{
    font_ = font;
    FitToText();
}

void CLabelGump::FitToText()
{
    Size size{layout_.width != 0 ? layout_.width : font_.Width(text_), font_.LineHeight()};
    if (layout_.width != 0 && !layout_.cut)
        size.height = std::max(size.height, font_.MeasureWrapped(text_, size.width).height);
    // One pixel on each side: a 50 by 12 text in an outlined label of width 0 makes the control 52
    // by 14.
    const int edges = layout_.outlined ? 2 : 0;
    SetSize({size.width + edges, size.height + edges});
    Redraw();
}

void CLabelGump::Paint(Surface canvas)
{
    // Takes off the edges that `FitToText` added, so the text is drawn in the width it was
    // measured for.
    const Rect area = LocalRect().Grown(layout_.outlined ? -1 : 0);
    // A 30 pixel text centred in 100 starts 35 pixels in. One that is too wide gives a negative
    // value, which is raised to 0 so that its beginning stays visible.
    const int spare = area.Width() - font_.Width(text_);
    if (layout_.width == 0 || layout_.cut)
        font_.DrawCut(canvas.Clipped(area), area.Origin() + Point{layout_.centred ? std::max(spare / 2, 0) : 0, 0},
                      text_);
    else
        font_.DrawWrapped(canvas, area.Origin(), text_, area.Width(), layout_.centred);
    if (layout_.outlined)
        OutlineTextPixels(canvas);
}
