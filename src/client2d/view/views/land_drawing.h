// The two ways in which ground is painted: as a ready-made diamond, or as textured triangles.
#pragma once

#include <array>

#include "pixels/pixel_op.h"

/// `at` is the top left corner of the diamond's box. Land without art is drawn as land 0.
void DrawFlatLandTile(Surface target, Point at, int graphic, bool grey);
/// `offset` counts from that corner.
bool IsInLandDiamond(Point offset);

/// Square, row by row.
struct LandTexture {
    PixelRun texels;
    int side = 0; ///< 0 when the texture is missing or cut.
};

LandTexture GetLandTexture(int id);

struct LandVertex {
    Point at;
    Point texel;
    int darkness = 0;
};

/// Right and bottom edges are left out, so triangles that share an edge neither overlap nor leave a gap.
void RasterizeLandTriangle(Surface target, const LandTexture& texture, std::array<LandVertex, 3> vertices, bool grey);
