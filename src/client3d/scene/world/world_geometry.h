// Where the world's pixels and tiles lie in the scene. A map point (x, y) at height z is the top corner of tile
// (x, y)'s diamond in the flat picture, and `WorldToScene` puts it where the isometric camera shows that corner.
#pragma once

#include <array>

#include "client3d/scene/tile_quad_node.h"
#include "client3d/scene/transform_node.h"
#include "world/objects/land_heights.h"

class CStretchedLandTile;

/// The scene point that shows at a world pixel of the flat picture for something at height z.
Vector3 PixelToScene(Point pixel, int z);

/// The four corners of a tile at their heights (the cell's, x + 1, x + 1 and y + 1, y + 1), ordered for the split that
/// the land's own diagonal makes.
std::array<TileCorner, 4> BuildLandCorners(TilePoint tile, const LandCorners& heights);
std::array<TileCorner, 4> BuildLandCorners(const CStretchedLandTile& land);
