/*
 * Builds passive pictures from a window's definition and paints them into their own buffers. The
 * keyword functions read their arguments from the scanner, evaluate the geometry through the build
 * context and attach the new element; the registry ties each function to its word. Apart from the
 * blank surface, a constructor fixes the geometry, creates the buffer and then calls Refresh,
 * which can run again later to repaint from the current fields. The status bar also holds a range
 * and repaints when a "set:" message brings new numbers.
 */
#include "client3d/ui/decorations.h"

#include <algorithm>
#include <cstdio>

#include "client3d/ui/interface_defs.h"
#include "pixels/gump_art.h"

namespace {

void Decoration(BuildContext& c, DefScanner& a)
{
    const int elementId = a.Int();
    // Tokens are taken in separate declarators, which run left to right. Inside the call below the
    // order of arguments is unspecified, so reading them there could swap x and y.
    const CUnicodeString xs = a.Token(), ys = a.Token();
    const int art = a.Int();
    if (CElement* made = c.Attach(std::make_unique<CDecoration>(c.Expr(xs), c.Expr(ys), art, 0)))
        made->id = elementId;
}

void DecorationId(BuildContext& c, DefScanner& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    // The id is the element's before it is attached, so that the window's OnChildAdded knows it.
    auto blank = std::make_unique<CDecorationBlank>(c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs));
    blank->id = elementId;
    c.Attach(std::move(blank));
}

void TiledDecoration(BuildContext& c, DefScanner& a)
{
    const int art = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    c.Attach(std::make_unique<CTiledDecoration>(c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), art));
}

void SizableDecoration(BuildContext& c, DefScanner& a)
{
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    CSizableDecoration::Arts arts{};
    for (GumpArtId& art : arts)
        art = a.Int();
    c.Attach(std::make_unique<CSizableDecoration>(c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), arts));
}

void StatusBar(BuildContext& c, DefScanner& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token();
    const int background = a.Int(), atBarX = a.Int(), atBarY = a.Int(), bar = a.Int();
    c.Attach(std::make_unique<CStatusBar>(elementId, c.Expr(xs), c.Expr(ys), background, atBarX, atBarY, bar));
}

/// Nearest-neighbour: the art fills `area` of the target whatever its own size.
void DrawStretched(Surface target, const Rect& area, GumpArtId art)
{
    const Size size = GetGumpArtSize(art);
    // The area's sides are divisors below, so an empty area must not get past here; art without a
    // size has no pixel to sample.
    if (area.IsEmpty() || size.width <= 0 || size.height <= 0)
        return;
    const Rect clipped = area.Intersect(target.Clip());
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        // Scaling counts from the uncut area, so clipping does not shift the picture. With art 10
        // high over an area 40 high, the row 25 below the top takes art row 25 * 10 / 40 = 6.
        const int artY = (y - area.top) * size.height / area.Height();
        for (int x = clipped.left; x < clipped.right; ++x) {
            const Pixel pixel = GetGumpArtPixel(art, {(x - area.left) * size.width / area.Width(), artY});
            if (pixel != 0)
                *target.Address({x, y}) = static_cast<Pixel>(pixel | 0x8000);
        }
    }
}

} // namespace

void CDecorationBase::OnLeftUp(int px, int py)
{
    // The point is moved into the parent's coordinates: a release at (3, 4) on a picture at (10,
    // 20) reaches the parent as (13, 24).
    if (Parent())
        Parent()->OnLeftUp(px + x, py + y);
}

CDecoration::CDecoration(int atX, int atY, GumpArtId art, HueId artHue) : hue(artHue), artId(art)
{
    description = "element: decoration";
    const Size size = art != 0 ? GetGumpArtSize(art) : Size{};
    x = atX;
    y = atY;
    width = size.width;
    height = size.height;
    CreateBuffer();
    Refresh();
}

// Paints at the size the constructor took from the art; giving artId another value later does not
// resize the element.
void CDecoration::Refresh()
{
    if (artId == 0)
        return;
    ClearBuffer();
    DrawGumpArt(artId, 0, 0, false, hue, 0, 0);
}

CDecorationBlank::CDecorationBlank(int atX, int atY, int w, int h)
{
    description = "element: decoration blank";
    x = atX;
    y = atY;
    width = w;
    height = h;
    CreateBuffer();
}

CTiledDecoration::CTiledDecoration(int atX, int atY, int w, int h, GumpArtId art) : artId(art)
{
    description = "element : decoration base";
    x = atX;
    y = atY;
    width = w;
    height = h;
    CreateBuffer();
    Refresh();
}

void CTiledDecoration::Refresh()
{
    ClearBuffer();
    if (artId != 0)
        DrawGumpArt(artId, 0, 0, true, 0, 0, 0);
}

CSizableDecoration::CSizableDecoration(int atX, int atY, int w, int h, const Arts& pieceArts) : arts(pieceArts)
{
    description = "element : decoration base";
    x = atX;
    y = atY;
    width = w;
    height = h;
    CreateBuffer();
    Refresh();
}

// Corner sizes come from the first and last piece alone, and the others are stretched to fit. In a
// 100 x 60 element with a first piece of 10 x 8 and a last of 12 x 9, the middle is 78 x 43 and
// starts at (10, 8).
std::array<Rect, 9> CSizableDecoration::PieceRects() const
{
    const auto sizeOf = [](GumpArtId art) { return art != 0 ? GetGumpArtSize(art) : Size{}; };
    const int w = GetWidth(), h = GetHeight();
    const Size first = sizeOf(arts[0]), last = sizeOf(arts[8]);
    const int w1 = first.width, h1 = first.height, w9 = last.width, h9 = last.height;
    const int middleW = w - w1 - w9, middleH = h - h1 - h9;
    struct Piece {
        bool shown;
        Rect at;
    };
    // Narrow elements lose the middle first. At width 20 with side pieces 10 and 12 wide, 20 > 22
    // fails and the middle column goes, while the left (20 > 12) and right (20 > 0) columns stay.
    // Height works the same way.
    const Piece pieces[9] = {
        {w > w9 && h > h9, Rect::At({0, 0}, {w1, h1})},
        {w > w1 + w9 && h > h9, Rect::At({w1, 0}, {middleW, h1})},
        {w > 0 && h > h9, Rect::At({w - w9, 0}, {w9, h1})},
        {w > w9 && h > h1 + h9, Rect::At({0, h1}, {w1, middleH})},
        {w > w1 + w9 && h > h1 + h9, Rect::At({w1, h1}, {middleW, middleH})},
        {w > 0 && h > h1 + h9, Rect::At({w - w9, h1}, {w9, middleH})},
        {w > w9 && h > 0, Rect::At({0, h - h9}, {w1, h9})},
        {w > w1 + w9 && h > 0, Rect::At({w1, h - h9}, {middleW, h9})},
        {w > 0 && h > 0, Rect::At({w - w9, h - h9}, {w9, h9})},
    };
    std::array<Rect, 9> rects{};
    // A piece left out keeps its default empty rectangle, which DrawStretched passes over.
    for (std::size_t n = 0; n < rects.size(); ++n)
        if (arts[n] != 0 && pieces[n].shown)
            rects[n] = pieces[n].at;
    return rects;
}

void CSizableDecoration::Refresh()
{
    ClearBuffer();
    // ReleaseBuffers may have freed the pixels since the last paint; CreateBuffer brings them back
    // zeroed.
    if (Buffer().IsEmpty())
        CreateBuffer();
    const std::array<Rect, 9> rects = PieceRects();
    for (std::size_t n = 0; n < rects.size(); ++n)
        DrawStretched(Pixels(), rects[n], arts[n]);
    // DrawStretched writes pixels directly, so the redraw has to be requested here.
    drawn = false;
    Invalidate();
}

bool CSizableDecoration::HitTest(int px, int py, bool /*force*/)
{
    // The whole rectangle counts, transparent pixels included.
    return px >= 0 && px < width && py >= 0 && py < height;
}

CStatusBar::CStatusBar(int elementId, int atX, int atY, GumpArtId background, int atBarX, int atBarY, GumpArtId bar)
    : backgroundArt(background), barArt(bar), barX(atBarX), barY(atBarY)
{
    description = "element: status bar";
    id = elementId;
    x = atX;
    y = atY;
    min = 0;
    value = 1;
    max = 1;
    const Size back = GetGumpArtSize(background);
    const Size barSize = GetGumpArtSize(bar);
    // Leaves room for a bar that runs past its background: a background 100 wide and a bar 60 wide
    // at barX 50 give 110.
    width = std::max(back.width, barX + barSize.width);
    height = std::max(back.height, barY + barSize.height);
    CreateBuffer();
    Refresh();
}

void CStatusBar::Refresh()
{
    const Size barSize = GetGumpArtSize(barArt);
    // Multiplying before dividing keeps the fraction: value 30 of 100 with a bar 60 wide at barX 5
    // ends at 30 * 60 / 100 + 5 = 23. A max of 0 shows no bar.
    const int right = max != 0 ? value * barSize.width / max + barX : barX;
    ClearBuffer();
    if (Buffer().IsEmpty())
        CreateBuffer();
    ::DrawGumpArt(Pixels(), {0, 0}, backgroundArt);
    ::DrawGumpArtClipped(Pixels(), Rect{barX, barY, right, barY + barSize.height}, {barX, barY}, barArt);
    drawn = false;
    Invalidate();
}

bool CStatusBar::RouteMessage(CElement* sender, std::string_view message, CElement* from)
{
    int newMin = 0, newValue = 0, newMax = 0;
    if (message.starts_with("set:") &&
        std::sscanf(std::string(message).c_str(), "set:%d:%d:%d", &newMin, &newValue, &newMax) == 3) {
        // Limits go in before the value because each setter clamps: with the old range 0 to 1, a
        // value of 50 set first would be cut to 1.
        SetMin(newMin);
        SetMax(newMax);
        SetValue(newValue);
        // The bar's length depends on max too, and the setters repaint only when the value itself
        // changes.
        Refresh();
        return true;
    }
    return CElement::RouteMessage(sender, message, from);
}

void RegisterDecorationKeywords(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"decoration", Decoration);
    registry.AddKeyword(u"decorationid", DecorationId);
    registry.AddKeyword(u"tileddecoration", TiledDecoration);
    registry.AddKeyword(u"sizabledecoration", SizableDecoration);
    registry.AddKeyword(u"statusbar", StatusBar);
}
