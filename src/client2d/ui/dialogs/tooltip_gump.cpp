/*
 * Measures the wrapped text once, when built, and paints it inside a one-pixel border.
 */
#include "client2d/ui/dialogs/tooltip_gump.h"

#include "settings/help_settings.h"

namespace {

constexpr int kWrapWidth = 200;
constexpr int kPadding = 4;
constexpr Pixel kBorder = Rgb555(20, 17, 9);
constexpr Pixel kBackground = Rgb555(2, 2, 3);

} // namespace

TooltipGump::TooltipGump(Point at, CUnicodeString text)
    : CGump(at), text_(std::move(text)),
      font_(
          GumpFont::Unicode(HelpSettings::Get().toolTipFont, static_cast<Pixel>(HelpSettings::Get().toolTipTextColor)))
{
    opaque = true;
    hitShape = HitShape::None;
    // Has to wrap at the same width as `Paint`, or the text would not fit its box. Text of 120 by
    // 30 gives a box of 128 by 38.
    SetSize(Rect::At({}, font_.MeasureWrapped(text_, kWrapWidth)).Grown(kPadding).GetSize());
}

void TooltipGump::Paint(Surface canvas)
{
    canvas.Fill(LocalRect(), kBorder);
    canvas.Fill(LocalRect().Grown(-1), kBackground);
    font_.DrawWrapped(canvas, {kPadding, kPadding}, text_, kWrapWidth);
}
