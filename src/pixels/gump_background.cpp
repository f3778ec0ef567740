/*
 * Paints frames, bars and strips of any size by repeating small gump pictures between corner or
 * end pieces. The pieces of one set have successive art numbers, so the enum and the pair table
 * hold offsets from a base. Frames and horizontal bars share one tiling routine, which cuts its
 * copies at both the wanted area and the surface's clip. A frame lays its edges and middle first
 * and then, if asked, puts decorations at random places on top. The highlight instead changes
 * pixels already drawn, so it has to come after them.
 */
#include "pixels/gump_background.h"

#include <cstdlib>

#include "platform/random.h"

namespace {

// The order is that of the art: piece i is loaded from base + i, so kBottomRight is base + 8.
// kPieceCount must stay last to give the number of pieces.
enum FramePiece { kTopLeft, kTop, kTopRight, kLeft, kMiddle, kRight, kBottomLeft, kBottom, kBottomRight, kPieceCount };

/// Two pieces, `first` and the next, that lie somewhere along one edge of a frame.
struct DecorationPair {
    // An offset from the frame's base. The second piece is the next one, so 11 stands for 11 and
    // 12.
    int first;
    bool horizontal;
    // The bottom edge when horizontal, the right edge otherwise.
    bool farSide;
};

constexpr DecorationPair kDecorationPairs[] = {
    {11, true, false}, {17, true, true}, {13, false, false}, {15, false, true}};
constexpr int kDecorationGap = 10;
constexpr int kPlainEdgeLength = 80;
/// On some edges no second place is far enough from the first.
constexpr int kDecorationTries = 32;

void Tile(Surface target, const Rect& area, const GumpImage& image, const PixelOp& op = CopyPixelRowTransparent())
{
    const Size step = image.GetSize();
    const Surface inside = target.Clipped(area);
    const Rect& visible = inside.Clip();
    // An empty picture would give a step of zero, on which the remainders below would divide and
    // the loops would not advance.
    if (step.IsEmpty() || visible.IsEmpty())
        return;
    // Only the copies that can be seen: the area may be as large as a server likes.
    const Point first{visible.left - (visible.left - area.left) % step.width,
                      visible.top - (visible.top - area.top) % step.height};
    // The start is moved back to a whole number of steps from the area's corner, so the pattern
    // does not shift with the clip. With area.left 0, visible.left 130 and a step of 50, the first
    // copy is at 130 - 30 = 100.
    for (int y = first.y; y < visible.bottom; y += step.height)
        for (int x = first.x; x < visible.right; x += step.width)
            DrawGumpImage(inside, {x, y}, image, op);
}

void Decorate(Surface target, const Rect& area, GumpArtId base, const DecorationPair& pair)
{
    const GumpImage first = GetGumpImage(base + pair.first);
    const GumpImage second = GetGumpImage(base + pair.first + 1);
    const auto length = [&](Size size) { return pair.horizontal ? size.width : size.height; };
    // Everything is measured along the edge: widths for the top and bottom, heights for the sides.
    const int edge = length(area.GetSize());
    if (first.GetSize().IsEmpty() || second.GetSize().IsEmpty() ||
        edge <= length(first.GetSize()) + length(second.GetSize()) + kPlainEdgeLength)
        return;

    // Keeps the gap free at both ends. With an edge of 200 and a piece of 30, the place is 10 +
    // RandomInt(150). The length test above keeps that argument above zero.
    const auto choose = [&](const GumpImage& piece) {
        return kDecorationGap + RandomInt(edge - length(piece.GetSize()) - 2 * kDecorationGap);
    };
    const auto draw = [&](const GumpImage& piece, int along) {
        const Size size = piece.GetSize();
        const Point at = pair.horizontal ? Point{along, pair.farSide ? area.Height() - size.height : 0}
                                         : Point{pair.farSide ? area.Width() - size.width : 0, along};
        DrawGumpImage(target, area.Origin() + at, piece, CopyPixelRow());
    };
    const int firstAt = choose(first);
    draw(first, firstAt);
    // Draws again until the two starts are at least the first piece's length and a gap apart. When
    // no try succeeds, the first piece stands alone.
    for (int tries = 0; tries < kDecorationTries; ++tries)
        if (const int secondAt = choose(second);
            std::abs(secondAt - firstAt) >= length(first.GetSize()) + kDecorationGap)
            return draw(second, secondAt);
}

constexpr Pixel Lightened(Pixel pixel)
{
    // Fifteen in each of the three five-bit channels. As a mask it removes the bit that the shift
    // pushes into the neighbouring channel; as a summand it adds half of white. A channel reaches
    // at most 15 + 15 = 30, so nothing carries over: 0 becomes 0x3DEF and 0x7FFF becomes 0x7BDE.
    constexpr Pixel kHalfWhite = 0x3DEF;
    return static_cast<Pixel>((pixel >> 1 & kHalfWhite) + kHalfWhite);
}

} // namespace

void TileGumpArtRect(Surface target, const Rect& area, GumpArtId art, const PixelOp& op)
{
    Tile(target, area, GetGumpImage(art), op);
}

void TileGumpArt(Surface target, GumpArtId art)
{
    TileGumpArtRect(target, target.Clip(), art);
}

void DrawGumpArtFrameRect(Surface target, const Rect& area, GumpArtId base, FrameDecorations decorations)
{
    GumpImage pieces[kPieceCount];
    for (int i = 0; i < kPieceCount; ++i)
        pieces[i] = GetGumpImage(base + i);
    const auto w = [&](FramePiece piece) { return pieces[piece].GetSize().width; };
    const auto h = [&](FramePiece piece) { return pieces[piece].GetSize().height; };
    // From here on coordinates count from the area's corner, while drawing stays clipped to the
    // area.
    const Surface frame = target.Clipped(area).WithOrigin(area.Origin());
    const auto [width, height] = area.GetSize();
    const auto corner = [&](FramePiece piece, Point at) {
        DrawGumpImage(frame, at, pieces[piece], CopyPixelRowTransparent());
    };

    corner(kTopLeft, {});
    // Without a top piece the first picture is the whole background, and neither the other pieces
    // nor decorations are drawn.
    if (w(kTop) == 0)
        return;
    Tile(frame, {w(kTopLeft), 0, width - w(kTopRight), h(kTop)}, pieces[kTop]);
    corner(kTopRight, {width - w(kTopRight), 0});
    Tile(frame, {0, h(kTopLeft), w(kLeft), height - h(kBottomLeft)}, pieces[kLeft]);
    corner(kBottomLeft, {0, height - h(kBottomLeft)});
    Tile(frame, {width - w(kRight), h(kTopRight), width, height - h(kBottomRight)}, pieces[kRight]);
    corner(kBottomRight, {width - w(kBottomRight), height - h(kBottomRight)});
    Tile(frame, {w(kBottomLeft), height - h(kBottom), width - w(kBottomRight), height}, pieces[kBottom]);
    // The middle is bounded by the edge pieces, not the corners, and comes last, so it also covers
    // the part of a larger corner that reaches inward.
    Tile(frame, {w(kLeft), h(kTop), width - w(kRight), height - h(kBottom)}, pieces[kMiddle]);

    if (decorations == FrameDecorations::Random)
        for (const DecorationPair& pair : kDecorationPairs)
            Decorate(target, area, base, pair);
}

void DrawGumpArtFrame(Surface target, GumpArtId base, FrameDecorations decorations)
{
    DrawGumpArtFrameRect(target, target.Clip(), base, decorations);
}

void FillGumpArtBar(Surface target, GumpArtId base)
{
    const Size left = GetGumpArtSize(base);
    const Size middle = GetGumpArtSize(base + 1);
    const Size right = GetGumpArtSize(base + 2);
    // All three pieces are needed; a bar with one missing is not drawn at all.
    if (left.IsEmpty() || middle.IsEmpty() || right.IsEmpty())
        return;
    const Rect& bar = target.Clip();
    DrawGumpArt(target, bar.Origin(), base);
    TileGumpArtRect(target, {bar.left + left.width, bar.top, bar.right - right.width, bar.top + middle.height},
                    base + 1);
    DrawGumpArt(target, {bar.right - right.width, bar.top}, base + 2);
}

void FillGumpArtStrip(Surface target, const Rect& area, GumpArtId base, int middlePieces)
{
    // With three middle pieces the top is base, the middles are base + 1 to base + 3, and the
    // bottom is base + 4.
    const GumpArtId bottomArt = base + middlePieces + 1;
    const int top = area.top + GetGumpArtSize(base).height;
    const int bottom = area.bottom - GetGumpArtSize(bottomArt).height;
    DrawGumpArt(target, area.Origin(), base);
    // The test of middlePieces comes before the first remainder, so a count of zero leaves just
    // the two ends.
    for (int y = top, piece = 0; y < bottom && middlePieces > 0; piece = (piece + 1) % middlePieces) {
        DrawGumpArtClipped(target, {area.left, top, area.right, bottom}, {area.left, y}, base + 1 + piece);
        // A middle piece without height still moves down by one, or the loop might never end.
        y += std::max(GetGumpArtSize(base + 1 + piece).height, 1);
    }
    DrawGumpArt(target, {area.left, bottom}, bottomArt);
}

void HighlightGumpArtBar(Surface target, Point at, int width, GumpArtId base)
{
    const Size left = GetGumpArtSize(base);
    // Where the right end begins, counted from `at`. With a width of 100 and an end 10 wide this
    // is 90, so x = 93 reads column 3 of that picture.
    const int rightEnd = width - GetGumpArtSize(base + 1).width;
    const Surface bar = target.Clipped(Rect::At(at, {width, left.height})).WithOrigin(at);
    // Going through the clip, not the full width, touches just the visible pixels; x and y still
    // count from `at`, as the art lookups need.
    for (int y = bar.Clip().top; y < bar.Clip().bottom; ++y) {
        for (int x = bar.Clip().left; x < bar.Clip().right; ++x) {
            const bool inside = x < left.width  ? GetGumpArtPixel(base, {x, y}) != kTransparent
                                : x >= rightEnd ? GetGumpArtPixel(base + 1, {x - rightEnd, y}) != kTransparent
                                                : true;
            if (inside)
                bar.Set({x, y}, Lightened(bar.Get({x, y})));
        }
    }
}
