/*
 * Draws land either as a flat diamond, copied row by row, or as triangles that sample a square
 * texture and darken it. Both ways clip first and then write straight into the surface, so the
 * clip arithmetic is what keeps them inside it. GetLandPixels and GetLandTexture give an empty
 * result when a record is too short, and the drawing loops rely on that check. A caller must
 * therefore not pass an empty texture to RasterizeLandTriangle.
 */
#include "render2d/views/land_drawing.h"

#include "data/records.h"
#include "pixels/colour.h"
#include "render2d/projection.h"

namespace {

// The stored widths of a 44-row diamond added up: 2, 4 and so on to 44, then 44 back down to 2.
constexpr int kLandTilePixels = 1012;

struct LandRow {
    int first; ///< Index into the record.
    int left;
    int width;
};

/// The rows of the lower half lose a pixel at each end, which makes neighbouring diamonds fit exactly.
constexpr auto kLandRows = [] {
    // `stored` advances by the full width because the record also holds the trimmed pixels. With
    // 44 rows, row 21 starts at left 0 with 44 pixels; row 22 starts at index 507 and left 1 with
    // 42. The last row is left with none.
    std::array<LandRow, kTileSize> rows{};
    for (int row = 0, stored = 0; row < kTileSize; ++row) {
        const int width = 2 * std::min(row + 1, kTileSize - row);
        const int trim = row < kHalfTile ? 0 : 1;
        rows[row] = {stored + trim, kHalfTile - width / 2 + trim, width - 2 * trim};
        stored += width;
    }
    return rows;
}();

PixelRun GetLandPixels(int graphic)
{
    const PixelRun pixels(GetLandArt(graphic).data);
    return pixels.Count() >= kLandTilePixels ? pixels : PixelRun();
}

/// In blocks, the last of which overlaps. Knowing how short a row is, the compiler would pick a slow string move.
void CopyLandRow(PixelRun row, Pixel* destination)
{
    constexpr int kBlock = 8;
    if (row.Count() < kBlock)
        return row.CopyTo(destination);
    // A row of 42 pixels is copied in blocks at 0, 8, 16, 24 and 32, then one at 34 that ends
    // exactly with the row. A row shorter than a block has no room for this and was copied above.
    const int last = row.Count() - kBlock;
    for (int i = 0; i < last; i += kBlock)
        row.Part(i, kBlock).CopyTo(destination + i);
    row.Part(last, kBlock).CopyTo(destination + last);
}

constexpr int kFractionBits = 12;

/// A point on a triangle, in fixed point.
struct Sample {
    int x;
    int u;
    int v;
    int darkness;
};

/// Worked out for each row afresh, so that it does not matter at which row the clip lets drawing start.
Sample SampleEdge(const LandVertex& top, const LandVertex& bottom, int y)
{
    // The edge must not be level, or this divides by zero. For an edge from y 10 to 14, y 11 gives
    // a share of 1024, a quarter of 4096, and an x going from 0 to 8 becomes 8192, which is 2.
    const int share = ((y - top.at.y) << kFractionBits) / (bottom.at.y - top.at.y);
    const auto between = [share](int from, int to) { return (from << kFractionBits) + (to - from) * share; };
    return {between(top.at.x, bottom.at.x), between(top.texel.x, bottom.texel.x), between(top.texel.y, bottom.texel.y),
            between(top.darkness, bottom.darkness)};
}

template <bool kGrey>
void DrawSpan(Surface target, int y, const Sample& from, const Sample& to, LandTexture texture)
{
    const int left = from.x >> kFractionBits;
    // The right end is left out, so two triangles that share an edge do not both draw its pixels.
    const int right = to.x >> kFractionBits;
    const int first = std::max(left, target.Clip().left);
    const int count = std::min(right, target.Clip().right) - first;
    if (count <= 0)
        return;
    // The steps round towards zero, so no sample passes the far end, which lies inside the texture.
    const int length = right - left + 1;
    const int du = (to.u - from.u) / length;
    const int dv = (to.v - from.v) / length;
    const int dDarkness = (to.darkness - from.darkness) / length;
    // Skips the samples of the pixels cut off at the left: with a left of -3 and a clip from 0, it
    // starts three steps in.
    int u = from.u + du * (first - left);
    int v = from.v + dv * (first - left);
    int darkness = from.darkness + dDarkness * (first - left);
    Pixel* const pixels = target.Address({first, y});
    for (int i = 0; i < count; ++i, u += du, v += dv, darkness += dDarkness) {
        const Pixel texel = texture.texels[(v >> kFractionBits) * texture.side + (u >> kFractionBits)];
        pixels[i] = DarkenPixel(kGrey ? ToGrey(texel) : texel, darkness >> kFractionBits);
    }
}

} // namespace

void DrawFlatLandTile(Surface target, Point at, int graphic, bool grey)
{
    // Only the low 15 bits choose the picture. A missing or short one is replaced by graphic 0,
    // and without that nothing is drawn.
    PixelRun pixels = GetLandPixels(graphic & 0x7FFF);
    if (pixels.Count() == 0)
        pixels = GetLandPixels(0);
    if (pixels.Count() == 0)
        return;
    // Moves the clip into the tile's own coordinates, which also keeps y a valid index into
    // kLandRows. For a tile at x 100 and a clip from 110, the visible part starts at 10.
    const Rect visible = target.Clip().Moved(-at).Intersect({0, 0, kTileSize, kTileSize});
    for (int y = visible.top; y < visible.bottom; ++y) {
        const LandRow& row = kLandRows[y];
        const int first = std::max(row.left, visible.left);
        const int count = std::min(row.left + row.width, visible.right) - first;
        if (count <= 0)
            continue;
        Pixel* const destination = target.Address(at + Point{first, y});
        CopyLandRow(pixels.Part(row.first + first - row.left, count), destination);
        if (grey)
            std::transform(destination, destination + count, destination, ToGrey);
    }
}

bool IsInLandDiamond(Point offset)
{
    // Sum and difference of the coordinates run along the diamond's sides, so two range checks do
    // for four edges. In a tile of 44, the point 22,22 gives 44 and 43 and is inside; 0,0 gives 0
    // and is outside.
    const auto inside = [](int along) { return along > 20 && along < 66; };
    return inside(offset.x + offset.y) && inside(offset.y - offset.x + kTileSize - 1);
}

LandTexture GetLandTexture(int id)
{
    constexpr int kTextureCount = 0x4000;
    if (id <= 0 || id >= kTextureCount)
        return {};
    const MulRecord record = GetMulRecord(DataFile::TextureIndex, DataFile::Texture, id);
    // The record needs at least 4096 texels for a side of 64, or 16384 for one of 128.
    const LandTexture texture{PixelRun(record.data), record.extra == 0 ? 64 : 128};
    return texture.texels.Count() >= texture.side * texture.side ? texture : LandTexture{};
}

void RasterizeLandTriangle(Surface target, const LandTexture& texture, std::array<LandVertex, 3> vertices, bool grey)
{
    // Sorted by height, the edge from top to bottom spans every row, and the other side bends at
    // the middle vertex. That vertex may lie left or right, hence the swap below. Level edges are
    // never sampled: with top and middle at one height, y is never above the middle, and with all
    // three level the loop does not run.
    std::ranges::sort(vertices, {}, [](const LandVertex& vertex) { return vertex.at.y; });
    const auto& [top, middle, bottom] = vertices;
    const int end = std::min(bottom.at.y, target.Clip().bottom);
    for (int y = std::max(top.at.y, target.Clip().top); y < end; ++y) {
        Sample from = SampleEdge(top, bottom, y);
        Sample to = y < middle.at.y ? SampleEdge(top, middle, y) : SampleEdge(middle, bottom, y);
        if (to.x < from.x)
            std::swap(from, to);
        if (grey)
            DrawSpan<true>(target, y, from, to, texture);
        else
            DrawSpan<false>(target, y, from, to, texture);
    }
}
