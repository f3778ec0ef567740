/*
 * Paints the land tiles from noise and hands each to the sample data twice, as flat art and as a
 * texture, both sampled from one colour function. Plain grounds get tiles of their own, and
 * wherever two grounds meet there is one tile for each pattern of drier corners. The same
 * numbering functions serve the painting here and whoever lays the map, so a tile chosen by its
 * corners shows the art painted for those corners. Neighbouring tiles fit because whatever differs
 * between variants or blends fades out or agrees along the shared side.
 */
#include "sample_data/world/land.h"

#include <cmath>

#include "sample_data/catalog.h"
#include "sample_data/sample_data.h"

namespace {

constexpr int kVariants = 4;
// Indexed by `Ground`, so the order must follow that enum. The two waters have a single tile each,
// while sand and grass start runs of `kVariants` consecutive graphics.
constexpr GraphicId kPlainTiles[] = {SampleLand::kSea, 3010, 3020, SampleLand::kGrass};
constexpr GraphicId kWaterBlends[] = {3100, 3120};

// Winter replaces only certain tiles, so the turf's edges take their numbers, by the mask of their turf corners.
// Those from 804 get a snowy edge of their own, and the others are snowed over.
constexpr GraphicId kTurfBlends[] = {0, 804, 805, 1529, 806, 808, 1530, 1531, 807, 1532, 809, 1533, 1534, 1535, 1536};
constexpr GraphicId kFirstSnowEdge = 913, kFirstEdgeWithSnow = 804, kLastEdgeWithSnow = 809;

/// The colour of a spot of a tile, whose sides run from 0 to 1.
using Terrain = std::function<Rgba(Spot)>;

float Ripple(Spot at, int perTile, int seed)
{
    return Noise(at.x * perTile, at.y * perTile, seed, perTile) - 0.5f;
}

/// Differs between variants but is nothing at the edges, so that any two fit together.
float Patch(Spot at, int perTile, int variant)
{
    // The factor is 0 on the sides and reaches 1 at a fifth of a tile from the nearest one. Seeds
    // from 20 up stay clear of the lower ones that all variants share.
    return Ripple(at, perTile, 20 + variant) * Clamp01(5 * std::min({at.x, at.y, 1 - at.x, 1 - at.y}));
}

Rgba Turf(Spot at, int variant)
{
    // The axes are turned by 45 degrees. One tile further along x or y changes the two coordinates
    // by 20 and 10, whole multiples of the last argument.
    const float blades = Noise((at.x - at.y) * 20, (at.x + at.y) * 10, 1, 10) - 0.5f;
    const float lushness = 0.5f + 0.6f * blades + 0.3f * Ripple(at, 9, 2) + 0.45f * Patch(at, 4, variant);
    return Mix(Rgb(0x3C6A2A), Rgb(0x78A444), lushness);
}

Rgba Snow(Spot at, int variant)
{
    return Mix(Rgb(0xCCD8EC), Rgb(0xF8FCFF), 0.65f + 0.35f * Ripple(at, 14, 3) + 0.5f * Patch(at, 3, variant));
}

Rgba Sand(Spot at, int variant)
{
    return Rgb(0xCDB580) * (1 + 0.1f * Ripple(at, 26, 4) + 0.04f * Ripple(at, 7, 5) + 0.07f * Patch(at, 4, variant));
}

Rgba Water(Spot at, float shallowness)
{
    const float swell = Noise((at.x - at.y) * 3, (at.x + at.y) * 9, 6, 3) + 0.3f * Ripple(at, 12, 7);
    const Rgba body = Mix(Rgb(0x1E5080), Rgb(0x3C94A4), shallowness) * (0.93f + 0.14f * swell);
    return Mix(body, Rgb(0xA8D8E8), 0.3f * SmoothStep(0.72f, 0.95f, swell));
}

Rgba Cobbles(Spot at, int variant)
{
    constexpr int kStones = 4;
    float nearest = 9, second = 9, shade = 0;
    for (int row = Floor(at.y * kStones) - 1; row <= Floor(at.y * kStones) + 1; ++row) {
        for (int column = Floor(at.x * kStones) - 1; column <= Floor(at.x * kStones) + 1; ++column) {
            // Wraps the cell into the tile, -1 to 3 and 4 to 0, so a stone that crosses the side
            // is the same on the next tile. The mask needs `kStones` to be a power of two.
            const int x = column & (kStones - 1), y = row & (kStones - 1);
            const Spot away{at.x * kStones - column - 0.25f - 0.5f * Scatter(x, y, 1),
                            at.y * kStones - row - 0.25f - 0.5f * Scatter(x, y, 2)};
            const float distance = std::hypot(away.x, away.y);
            // Must come before `nearest` changes. With 0.5 and 0.9 held, a distance of 0.3 moves
            // 0.5 into `second`, and one of 0.7 becomes `second` itself.
            second = std::min(second, std::max(nearest, distance));
            if (distance < nearest) {
                nearest = distance;
                // The variant changes only the shade of the stones. Their places and joints are
                // common to all variants.
                shade = 0.9f + 0.2f * Scatter(x, y, 3 + variant) - 0.2f * away.x;
            }
        }
    }
    // A spot about equally far from two stones lies in the joint between them.
    return Mix(Rgb(0x62594A), Rgb(0xA39D92) * (shade + 0.1f * Ripple(at, 24, 8)),
               SmoothStep(0.02f, 0.2f, second - nearest));
}

/// `mask` tells which corners are one step drier than `wetter`.
Terrain Blend(Ground wetter, int mask, Rgba (*cover)(Spot, int) = Turf)
{
    return [=](Spot at) {
        const auto corner = [mask](int index) { return static_cast<float>(mask >> index & 1); };
        // Along a side only its own two corners count, so tiles that share them agree there. In
        // the middle, each dry corner adds a quarter.
        const float share = Mix(Mix(corner(0), corner(1), at.x), Mix(corner(3), corner(2), at.x), at.y);
        // The raggedness vanishes where `share` is 0 or 1, which leaves the pure ground untouched
        // at the corners.
        const float ragged = share + 1.2f * share * (1 - share) * (Ripple(at, 4, 9) + 0.6f * Ripple(at, 13, 10));
        if (wetter == kDeepWater)
            return Water(at, ragged);
        if (wetter == kSand)
            return Mix(Sand(at, 0) * (1 - 0.35f * ragged), cover(at, 0), SmoothStep(0.28f, 0.42f, ragged));
        const Rgba beach = Sand(at, 0) * Mix(0.78f, 1, SmoothStep(0.6f, 0.95f, ragged));
        const Rgba surf =
            Mix(Mix(Water(at, 1), Rgb(0x88C0B0), ragged * 1.6f), Grey(0.95f), SmoothStep(0.42f, 0.52f, ragged));
        return Mix(surf, beach, SmoothStep(0.52f, 0.6f, ragged));
    };
}

// `wetter` may not be turf, and `mask` runs from 1 to 14: entry 0 of the turf table is only a
// filler. Mask 3 gives 1529 on sand and 3123 on shallow water.
GraphicId BlendTile(Ground wetter, int mask)
{
    return wetter == kSand ? kTurfBlends[mask] : kWaterBlends[wetter] + mask;
}

void AddTerrain(SampleData& data, GraphicId graphic, const RawLandTile& tile, const Terrain& terrain)
{
    // The client draws a level texture at 27/32 of its brightness, and flat art as it is.
    constexpr float kTextureLight = 32.f / 27;
    constexpr int kTextureSide = 64;
    Painting flat({kLandArtSide, kLandArtSide});
    // Turns the tile's square into the diamond of flat art: the middle of the top side is the
    // north-west corner (0, 0), the middle of the right side is (1, 0). Clamping covers pixels
    // outside the diamond.
    flat.Shade([&](Spot at) {
        return terrain({Clamp01((at.y + at.x) / kLandArtSide - 0.5f), Clamp01((at.y - at.x) / kLandArtSide + 0.5f)});
    });
    Painting texture({kTextureSide, kTextureSide});
    texture.Shade([&](Spot at) { return terrain({at.x / kTextureSide, at.y / kTextureSide}) * kTextureLight; });
    data.AddLand(graphic, tile, flat, texture);
}

void AddLand(SampleData& data)
{
    const RawLandTile water{"water", RawTileFlag::kWet | RawTileFlag::kImpassable};
    AddTerrain(data, kPlainTiles[kDeepWater], water, Blend(kDeepWater, 0));
    AddTerrain(data, kPlainTiles[kShallowWater], water, Blend(kShallowWater, 0));
    for (int i = 0; i < kVariants; ++i) {
        AddTerrain(data, kPlainTiles[kSand] + i, {"sand"}, [i](Spot at) { return Sand(at, i); });
        AddTerrain(data, kPlainTiles[kTurf] + i, {"grass"}, [i](Spot at) { return Turf(at, i); });
        AddTerrain(data, SampleLand::kSnow + i, {"snow"}, [i](Spot at) { return Snow(at, i); });
        AddTerrain(data, CobbleTileFor(i), {"cobblestones"}, [i](Spot at) { return Cobbles(at, i); });
    }
    // Mask 0 is a plain tile, and 15 cannot occur, since the wettest corner is never drier than
    // itself.
    for (int mask = 1; mask < 15; ++mask) {
        // With three corners of sand a shore tile can be walked on; with one or two it still
        // blocks as water.
        const bool mostlyDry = std::popcount(static_cast<unsigned>(mask)) == 3;
        AddTerrain(data, BlendTile(kDeepWater, mask), water, Blend(kDeepWater, mask));
        AddTerrain(data, BlendTile(kShallowWater, mask), mostlyDry ? RawLandTile{"sand"} : water,
                   Blend(kShallowWater, mask));
        const GraphicId edge = BlendTile(kSand, mask);
        AddTerrain(data, edge, {"grass"}, Blend(kSand, mask));
        if (edge <= kLastEdgeWithSnow)
            AddTerrain(data, edge - kFirstEdgeWithSnow + kFirstSnowEdge, {"snow"}, Blend(kSand, mask, Snow));
    }
}

const SampleContent kContent(AddLand);

} // namespace

// Sand, turf, turf, sand has sand as the wettest and bits 1 and 2 set, so mask 6 gives 1530.
GraphicId LandTileFor(const std::array<Ground, 4>& corners, int variant)
{
    const Ground wettest = *std::min_element(corners.begin(), corners.end());
    int mask = 0;
    // The mask tells that a corner is drier but not by how much, hence the limit of one step.
    for (std::size_t i = 0; i < corners.size(); ++i)
        mask |= (corners[i] > wettest) << i;
    return mask != 0 ? BlendTile(wettest, mask) : kPlainTiles[wettest] + (wettest >= kSand ? variant % kVariants : 0);
}

GraphicId CobbleTileFor(int variant)
{
    return SampleLand::kCobbles + variant % kVariants;
}
