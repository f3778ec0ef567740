#include "client3d/scene/world/world_geometry.h"

#include <cmath>

#include "world/map/land_tile.h"
#include "world/map/projection.h"
#include "world/objects/land_heights.h"

Vector3 PixelToScene(Point pixel, int z)
{
    // The inverse of the flat picture's projection: x - y from the pixel's column, x + y from its row.
    const float across = static_cast<float>(pixel.x) / kHalfTile - static_cast<float>(MapState::Get().size.width);
    const float down = static_cast<float>(pixel.y + z * kPixelsPerZ) / kHalfTile;
    return WorldToScene((across + down) / 2.0F, (down - across) / 2.0F, static_cast<float>(z));
}

std::array<TileCorner, 4> BuildLandCorners(const CStretchedLandTile& land)
{
    return BuildLandCorners({land.x, land.y}, land.cornerZ);
}

std::array<TileCorner, 4> BuildLandCorners(TilePoint tile, const LandCorners& heights)
{
    constexpr Point kMapPoints[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<Vector3, 4> at{};
    for (std::size_t i = 0; i < at.size(); ++i) {
        at[i] = WorldToScene(static_cast<float>(tile.x + kMapPoints[i].x), static_cast<float>(tile.y + kMapPoints[i].y),
                             static_cast<float>(heights[i]));
    }
    // The normal of the whole tile, from its two diagonals; up, as the camera sees it.
    const Vector3 a{at[2].x - at[0].x, at[2].y - at[0].y, at[2].z - at[0].z};
    const Vector3 b{at[3].x - at[1].x, at[3].y - at[1].y, at[3].z - at[1].z};
    Vector3 normal{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (length > 0.0F)
        normal = {normal.x / length, normal.y / length, normal.z / length};
    if (normal.y < 0.0F)
        normal = {-normal.x, -normal.y, -normal.z};

    const auto corner = [&](int i) { return TileCorner{at[static_cast<std::size_t>(i)], normal}; };
    // Corners A, B, C, D make the triangles (A, B, C) and (C, B, D).
    if (ChooseLandDiagonal(heights))
        return {corner(1), corner(2), corner(0), corner(3)};
    return {corner(0), corner(1), corner(3), corner(2)};
}
