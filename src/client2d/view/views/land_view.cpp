/*
 * Paints land and works out the screen box it takes up. A flat tile is one diamond placed at the
 * origin of its stored box, so UpdateScreenRect has to run before Draw and HitTest. A sloping tile
 * has its four corners projected one by one, each at its own height, and is painted as textured
 * triangles between them. Both kinds resolve the graphic through the substitution tables first and
 * paint nothing when the result is kInvisibleLand.
 */
#include "client2d/view/views/land_view.h"

#include "client2d/view/frame/scene_look.h"
#include "client2d/view/views/land_drawing.h"
#include "data/def_tables.h"
#include "data/tile_data.h"
#include "world/map/projection.h"
#include "world/objects/clip_heights.h"

namespace {

constexpr int kInvisibleLand = 2;

/// From the top corner of a tile at height 0.
constexpr Point kCorners[] = {{0, 0}, {22, 22}, {0, 44}, {-22, 22}};
/// The same, pushed out a little so that a slope meets all its neighbours without a crack.
constexpr Point kVertices[] = {{0, -1}, {24, 22}, {1, 45}, {-22, 22}};
constexpr Point kTextureCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

bool IsGreyed(const CLandTile& land, const SceneLook& look)
{
    return look.playerIsDead || look.IsOutOfRange(land);
}

Point GetCorner(const CStretchedLandTile& land, const Point (&offsets)[4], int corner)
{
    return GetTileTop({land.x, land.y, land.cornerZ[corner]}) + offsets[corner];
}

Rect GetBounds(const CStretchedLandTile& land, const Point (&offsets)[4])
{
    const Point points[] = {GetCorner(land, offsets, 0), GetCorner(land, offsets, 1), GetCorner(land, offsets, 2),
                            GetCorner(land, offsets, 3)};
    // Any corner may be the highest or lowest on a slope, so top and bottom are searched for,
    // while left and right come from corners 3 and 1. At equal heights kCorners give x from -22 to
    // 22 and y from 0 to 44, counted from the top corner.
    const auto [highest, lowest] = std::ranges::minmax(points, {}, &Point::y);
    return {points[3].x, highest.y, points[1].x, lowest.y};
}

} // namespace

void LandView::UpdateScreenRect()
{
    SetRect(Rect::At(GetTileTop(land_.Position()) - Point{kHalfTile, 0}, {kTileSize, kTileSize}));
}

void LandView::Draw(Surface target, const SceneLook& look) const
{
    const int graphic = CDefTables::Get().art.Resolve(land_.graphic);
    if (graphic != kInvisibleLand)
        DrawFlatLandTile(target, GetScreenRect().Origin(), graphic, IsGreyed(land_, look));
}

bool LandView::HitTest(Point point, const SceneLook&) const
{
    const std::optional<int> clipZ = ClipHeights::Get().undergroundClipZ;
    // A tile exactly at the clip height can still be hit: with a clip of 10, land at 10 counts and
    // land at 11 does not.
    return (!clipZ || land_.z <= *clipZ) && IsInLandDiamond(point - GetScreenRect().Origin());
}

void StretchedLandView::UpdateScreenRect()
{
    SetRects(GetBounds(slope_, kCorners), GetBounds(slope_, kVertices));
}

void StretchedLandView::Draw(Surface target, const SceneLook& look) const
{
    const int graphic = CDefTables::Get().texterr.Resolve(slope_.graphic);
    const LandTexture texture = GetLandTexture(GetLandTileData(graphic).textureId);
    if (slope_.IsFacingAway() || graphic == kInvisibleLand || texture.side == 0)
        return;

    std::array<LandVertex, 4> corners;
    for (int i = 0; i < 4; ++i) {
        // Texel indices end at side - 1, so with a side of 64 the corner {1, 1} becomes texel {63,
        // 63}.
        const Point texel{kTextureCorners[i].x * (texture.side - 1), kTextureCorners[i].y * (texture.side - 1)};
        corners[i] = {GetCorner(slope_, kVertices, i), texel, slope_.cornerLight[i]};
    }
    // A left corner that stands this high folds over the first triangle, and would leave a crack along the fold.
    const LandCorners& z = slope_.cornerZ;
    // The difference must exceed 20: corner heights {0, 0, 0, 21} fold over, {0, 0, 0, 20} do not.
    const bool foldsOver = z[0] == z[1] && z[1] == z[2] && z[3] - z[0] > 20 && !ClipHeights::Get().undergroundClipZ;
    for (const LandTriangle& triangle : slope_.triangles) {
        const auto [a, b, c] = triangle.corners;
        if (!triangle.IsClipped())
            RasterizeLandTriangle(target, texture, {corners[a], corners[b], corners[c]}, IsGreyed(slope_, look));
        // Moving the top corner after the drawing leaves the first triangle in its true place and
        // shifts the next by one pixel, even if the first was clipped.
        corners[0].at.x += foldsOver ? 1 : 0;
    }
}
