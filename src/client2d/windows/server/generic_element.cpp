/*
 * Paints a single element of a server-described window and finds the element under a point. Draw
 * handles one element and leaves its children to the caller, while ElementAt descends into them
 * itself. Coordinates are the window's throughout, so clipping to the canvas decides how much of
 * an element is worked on. Item graphics pass through SubstituteItem before they are drawn.
 */
#include "client2d/windows/server/generic_element.h"

#include "client2d/ui/html/html_view.h"
#include "data/def_tables.h"
#include "data/hues.h"
#include "pixels/art.h"
#include "pixels/colour.h"
#include "pixels/gump_background.h"
#include "pixels/unicode_text.h"

namespace {

using Kind = GenericGumpElement::Kind;

constexpr int kFirstStaticArt = 0x4000;
constexpr int kTextIntensity = 30;
constexpr Pixel kLabelBorder = 0x7FC0;
constexpr int kMaxButtonItemHue = 60'000;
constexpr int kOverflowItemHue = 2;

/// Pictures and texts name an entry of the hue table, where items name a hue.
int AsHueIndex(int hue)
{
    return hue >= 0 && hue < kHueCount ? hue : 0;
}

void DrawItem(Surface target, Point at, GenericGumpElement::Item item)
{
    // Item hues count from 1: hue 1 takes entry 0 of the hue table, and 0 or less leaves the
    // picture's own colours.
    BlitArt(target, at, GetArtImage(item.graphic),
            item.hue > 0 ? HuePixelRowTransparent(item.hue - 1) : CopyPixelRowTransparent());
}

void DrawArt(Surface canvas, const GenericGumpElement& element)
{
    DrawGumpArt(canvas, element.area.Origin(), element.on ? element.onArt : element.art,
                element.hue != 0 ? HuePixelRowTransparent(AsHueIndex(element.hue)) : CopyPixelRowTransparent());
    if (!element.item)
        return;
    GenericGumpElement::Item item = SubstituteItem(*element.item);
    if (item.hue > kMaxButtonItemHue)
        item.hue = kOverflowItemHue;
    const Rect& area = element.area;
    // The item's place counts from the button's corner, and the item is cut off one pixel short of
    // the button's right and lower edges.
    DrawItem(canvas.Clipped({area.left, area.top, area.right - 1, area.bottom - 1}), area.Origin() + item.at, item);
}

CUnicodeString Cropped(const CUnicodeString& text, int width)
{
    // Room for the dots is set aside first, so text and dots together keep to the width.
    const int fitting = GetUnicodeCharsFitting(text, width - GetUnicodeTextWidth(u"..."));
    return text.substr(0, static_cast<std::size_t>(fitting)) + u"...";
}

void DarkenBehindLabel(Surface box)
{
    // The outermost ring of pixels becomes the border; the pixels inside keep their picture at
    // half brightness.
    const Rect inside = box.Clip().Grown(-1);
    for (int y = box.Clip().top; y < box.Clip().bottom; ++y) {
        for (int x = box.Clip().left; x < box.Clip().right; ++x)
            box.Set({x, y}, HalvePixel(inside.Contains({x, y}) ? box.Get({x, y}) : kLabelBorder));
    }
}

void DrawText(Surface canvas, const GenericGumpElement& element)
{
    const Rect seen = canvas.Clipped(element.area).Clip();
    if (seen.IsEmpty())
        return;
    const PixelBuffer image(seen.GetSize());
    // The buffer covers just the visible part, so the text may start outside it: an area at x -10
    // on a canvas from 0 gives -10 - 0 + 1 = -9. The added pixel leaves room for the outline.
    const Point at = element.area.Origin() - seen.Origin() + Point{1, 1};
    // GetHue counts from 1, hence the added one after AsHueIndex.
    const Pixel colour = GetHue(AsHueIndex(element.hue) + 1).colours[kTextIntensity];
    const int width = element.area.Width();

    if (element.kind == Kind::CroppedText && GetUnicodeTextWidth(element.text) > width)
        DrawUnicodeText(image.View(), at, Cropped(element.text, width), colour);
    else
        DrawUnicodeTextWrapped(image.View(), at, element.on ? element.text + u'_' : element.text, colour, width);
    OutlineTextPixels(image.View());

    // Darkening has to come before the text is copied, or it would dim the letters too.
    if (element.kind == Kind::Label)
        DarkenBehindLabel(canvas.Clipped(seen));
    canvas.CopyTransparent(seen.Origin(), image.View());
}

void ClearEverySecondPixel(Surface canvas, const Rect& area)
{
    const Rect seen = canvas.Clipped(area).Clip();
    for (int y = seen.top; y < seen.bottom; ++y) {
        // Ties the pattern to the area's corner instead of the visible part. With the area at x -3
        // and the canvas from 0, the top row starts at (0 + 3 + 0) % 2 = 1, an even distance from
        // the corner.
        for (int x = seen.left + (seen.left - area.left + y - area.top) % 2; x < seen.right; x += 2)
            *canvas.Address({x, y}) = kTransparent;
    }
}

} // namespace

GenericGumpElement* GenericGumpElement::ElementAt(Point at)
{
    // Children are searched from last to first, since later ones are painted over earlier ones,
    // and before the element itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (GenericGumpElement* found = (*child)->IsOnShownPage() ? (*child)->ElementAt(at) : nullptr)
            return found;
    }
    return area.Contains(at) && (view == nullptr || view->HitTest(at - area.Origin())) ? this : nullptr;
}

void GenericGumpElement::Draw(Surface canvas) const
{
    switch (kind) {
    case Kind::Picture:
    case Kind::Virtue:
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::Radio:
        DrawArt(canvas, *this);
        break;
    case Kind::ItemPicture:
        DrawItem(canvas.Clipped(area), area.Origin(), SubstituteItem(item.value_or(Item{})));
        break;
    case Kind::Frame:
        DrawGumpArtFrameRect(canvas, area, art);
        break;
    case Kind::Text:
    case Kind::CroppedText:
    case Kind::TextEntry:
    case Kind::Label:
        DrawText(canvas, *this);
        break;
    case Kind::Checkered:
        ClearEverySecondPixel(canvas, area);
        break;
    case Kind::TiledPicture:
        TileGumpArtRect(canvas, area, art);
        break;
    // A group has no look of its own, and rich text is painted by its child gump.
    case Kind::Group:
    case Kind::Html:
        break;
    }
}

GenericGumpElement::Item SubstituteItem(GenericGumpElement::Item item)
{
    const CDefTable& table = CDefTables::Get().art;
    // The table is keyed by art number, with items starting at 0x4000, so graphic 5 is looked up
    // as 0x4005 and the offset is taken off the result again. An entry with value 0 keeps the hue
    // that was asked for.
    const int art = (item.graphic & 0xFFFF) + kFirstStaticArt;
    if (const DefEntry* entry = table.Find(art))
        return {table.Resolve(art) - kFirstStaticArt, entry->value != 0 ? entry->value : item.hue, item.at};
    return item;
}
