#include "client2d/view/views/land_drawing.h"

#include "data/records.h"
#include "pixels/colour.h"
#include "world/map/projection.h"

namespace {

constexpr int kLandTilePixels = 1012;

struct LandRow {
    int first; ///< Index into the record.
    int left;
    int width;
};

/// The rows of the lower half lose a pixel at each end, which makes neighbouring diamonds fit exactly.
constexpr auto kLandRows = [] {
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
    const int last = row.Count() - kBlock;
    for (int i = 0; i < last; i += kBlock)
        row.Part(i, kBlock).CopyTo(destination + i);
    row.Part(last, kBlock).CopyTo(destination + last);
}

constexpr int kFractionBits = 12;
constexpr int kOne = 1 << kFractionBits;

/// A point on a triangle, in fixed point.
struct Sample {
    int x;
    int u;
    int v;
    int darkness;
};

/// Steps down one side of a triangle, a row at a time.
class Edge {
public:
    Edge(const LandVertex& top, const LandVertex& bottom) : top_(top.at.y)
    {
        const int rows = std::max(bottom.at.y - top.at.y, 1);
        const auto step = [rows](int from, int to) { return (to - from) * kOne / rows; };
        start_ = {top.at.x * kOne, top.texel.x * kOne, top.texel.y * kOne, top.darkness * kOne};
        step_ = {step(top.at.x, bottom.at.x), step(top.texel.x, bottom.texel.x), step(top.texel.y, bottom.texel.y),
                 step(top.darkness, bottom.darkness)};
    }

    /// Worked out for each row afresh, so that it does not matter at which row the clip lets drawing start.
    Sample At(int y) const
    {
        const int rows = y - top_;
        return {start_.x + rows * step_.x, start_.u + rows * step_.u, start_.v + rows * step_.v,
                start_.darkness + rows * step_.darkness};
    }

private:
    int top_;
    Sample start_;
    Sample step_;
};

template <bool kGrey>
void DrawSpan(Surface target, int y, const Sample& from, const Sample& to, LandTexture texture)
{
    const int left = from.x >> kFractionBits;
    const int right = to.x >> kFractionBits;
    const int first = std::max(left, target.Clip().left);
    const int count = std::min(right, target.Clip().right) - first;
    if (count <= 0)
        return;
    const int share = kOne / (right - left + 1);
    const auto step = [share](int start, int end) {
        return static_cast<int>(std::int64_t{end - start} * share >> kFractionBits);
    };
    const int du = step(from.u, to.u);
    const int dv = step(from.v, to.v);
    const int dDarkness = step(from.darkness, to.darkness);
    int u = from.u + du * (first - left);
    int v = from.v + dv * (first - left);
    int darkness = from.darkness + dDarkness * (first - left);
    // A falling step rounds down, so that a span that ends on the texture's first column or row may step a hair
    // beyond it. The mask keeps such a sample inside the texture.
    const int last = texture.side * texture.side - 1;
    Pixel* const pixels = target.Address({first, y});
    for (int i = 0; i < count; ++i, u += du, v += dv, darkness += dDarkness) {
        const Pixel texel = texture.texels[((v >> kFractionBits) * texture.side + (u >> kFractionBits)) & last];
        pixels[i] = DarkenPixel(kGrey ? ToGrey(texel) : texel, darkness >> kFractionBits);
    }
}

} // namespace

void DrawFlatLandTile(Surface target, Point at, int graphic, bool grey)
{
    PixelRun pixels = GetLandPixels(graphic & 0x7FFF);
    if (pixels.Count() == 0)
        pixels = GetLandPixels(0);
    if (pixels.Count() == 0)
        return;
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
    const auto inside = [](int along) { return along > 20 && along < 66; };
    return inside(offset.x + offset.y) && inside(offset.y - offset.x + kTileSize - 1);
}

LandTexture GetLandTexture(int id)
{
    constexpr int kTextureCount = 0x4000;
    if (id <= 0 || id >= kTextureCount)
        return {};
    const MulRecord record = GetMulRecord(DataFile::TextureIndex, DataFile::Texture, id);
    const LandTexture texture{PixelRun(record.data), record.extra == 0 ? 64 : 128};
    return texture.texels.Count() >= texture.side * texture.side ? texture : LandTexture{};
}

void RasterizeLandTriangle(Surface target, const LandTexture& texture, std::array<LandVertex, 3> vertices, bool grey)
{
    std::ranges::sort(vertices, {}, [](const LandVertex& vertex) { return vertex.at.y; });
    const auto& [top, middle, bottom] = vertices;
    const Edge longSide(top, bottom);
    const Edge upperSide(top, middle);
    const Edge lowerSide(middle, bottom);
    const int end = std::min(bottom.at.y, target.Clip().bottom);
    for (int y = std::max(top.at.y, target.Clip().top); y < end; ++y) {
        Sample from = longSide.At(y);
        Sample to = y < middle.at.y ? upperSide.At(y) : lowerSide.At(y);
        if (to.x < from.x)
            std::swap(from, to);
        if (grey)
            DrawSpan<true>(target, y, from, to, texture);
        else
            DrawSpan<false>(target, y, from, to, texture);
    }
}
