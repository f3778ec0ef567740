/*
 * Paints a bar that is filled in the ratio of a current to a maximum value. The setters store what
 * they get and ask for a redraw, and `Paint` works out the filled width anew.
 */
#include "client2d/windows/game/status/gauge_gump.h"

#include <algorithm>

#include "client2d/ui/gump_font.h"
#include "pixels/gump_background.h"

namespace {

constexpr Pixel kGrooveColour = Rgb555(4, 4, 6);
constexpr int kHeightForNumbers = 14;

} // namespace

GaugeColour GetHealthColour(const CMobile* mobile)
{
    // Attribute 1 is tested first, so a mobile that has both is green.
    if (mobile != nullptr && mobile->statusAttributes.contains(1))
        return GaugeColour::Green;
    return mobile != nullptr && mobile->statusAttributes.contains(2) ? GaugeColour::Yellow : GaugeColour::Red;
}

CGaugeGump::CGaugeGump(Point at, Size size, GaugeColour colour) : CControl(at, size), colour_(colour) {}

void CGaugeGump::SetValue(Vital value)
{
    value_ = value;
    Redraw();
}

void CGaugeGump::SetColour(GaugeColour colour)
{
    colour_ = colour;
    Redraw();
}

int CGaugeGump::FilledWidth() const
{
    // A maximum of zero must not reach the division below.
    if (value_.current <= 0 || value_.maximum <= 0)
        return 0;
    const int room = Width() - 2;
    // In a gauge 102 wide there is room for 100: 50 of 200 fill 25, 1 of 500 rounds down to 0 and
    // is raised to 1, and a value above the maximum stops at 100.
    return std::clamp(room * value_.current / value_.maximum, 1, room);
}

void CGaugeGump::Paint(Surface canvas)
{
    const Rect inside = LocalRect().Grown(-1);
    canvas.Fill(inside, kGrooveColour);
    const Rect filled = Rect::At(inside.Origin(), {FilledWidth(), Height() - 2});
    TileGumpArt(canvas.Clipped(filled), static_cast<GumpArtId>(colour_));
    if (Height() < kHeightForNumbers)
        return;
    const GumpFont font = GumpFont::Ascii(3, 0);
    const CUnicodeString numbers = UniStrFromAscii(Format("%d / %d", value_.current, value_.maximum));
    font.Draw(canvas, {(Width() - font.Width(numbers)) / 2, (Height() - font.LineHeight()) / 2}, numbers);
}
