/*
 * Works out brightness factors around 1 from a spot on a face, for Shade to multiply into the
 * colour. The patterns are built from two helpers, Speckle for noise and Courses for rows of
 * blocks with joints.
 */
#include "sample_data/paint/stuffs.h"

namespace {

constexpr float kTile = 2 * kHalfTile;

float Speckle(Spot at, int perTile, int seed)
{
    return Noise(at.x * perTile / kTile, at.y * perTile / kTile, seed, perTile) - 0.5f;
}

/// Blocks in courses, each course shifted by half a block.
float Courses(Spot at, float width, float height, float joint, float variety)
{
    const int course = Floor(at.y / height);
    const float along = at.x / width + 0.5f * (course & 1);
    const float up = Fraction(at.y / height) * height;
    if (Fraction(along) * width < 1 || up < 1)
        return joint;
    // The mask needs a power of two. Blocks 8 wide give 32 / 8 = 4 per tile, numbered 0 to 3, so a
    // block that crosses the tile's edge has one shade on both sides.
    const int blocksPerTile = static_cast<int>(kTile / width);
    const float shade = Scatter(Floor(along) & (blocksPerTile - 1), course & 31) - 0.5f;
    return 1 + variety * shade + 0.1f * (up / height - 0.5f) + 0.12f * Speckle(at, 16, 3);
}

} // namespace

float MottledPattern(Spot at)
{
    return 1 + 0.12f * Speckle(at, 6, 1) + 0.1f * Speckle(at, 20, 2);
}

float GrainPattern(Spot at)
{
    // Running through the noise four times as fast along x draws it out into streaks along y. A
    // whole factor keeps the repeat within the tile.
    return 1 + 0.24f * Speckle({at.x * 4, at.y}, 6, 4);
}

float PlankPattern(Spot at)
{
    return Courses(at, kTile, 8, 0.62f, 0.16f) + 0.14f * Speckle({at.x, at.y * 6}, 4, 5);
}

float AshlarPattern(Spot at)
{
    return Courses(at, 16, 10, 0.6f, 0.26f);
}

float BrickPattern(Spot at)
{
    return Courses(at, 8, 5, 1.3f, 0.34f);
}

float FlagstonePattern(Spot at)
{
    return Courses(at, 16, 16, 0.65f, 0.16f);
}

float ShinglePattern(Spot at)
{
    // Each course darkens towards the one that overlaps it, and the pattern repeats with every piece's rise.
    const float courses = Fraction(at.y / 16) * 16;
    return Courses({at.x, courses}, 8, 4, 1, 0.22f) * (1.16f - 0.42f * Fraction(courses / 4)) *
           (Fraction(at.x / 8 + 0.5f * (Floor(courses / 4) & 1)) < 0.12f ? 0.75f : 1);
}

float LeafPattern(Spot at)
{
    return 1 + 0.75f * Speckle(at, 16, 6);
}

float FoldPattern(Spot at)
{
    return 0.97f + 0.2f * Speckle({at.x * 4, at.y / 2}, 4, 7);
}
