// The island of Saltmere: its coast, hills, roads and whatever stands outdoors.
#include "sample_data/world/houses.h"
#include "sample_data/world/land.h"
#include "sample_data/world/statics.h"

namespace {

using Art = SampleArt;

constexpr Rect kIsland{1000, 1000, 1096, 1120};
constexpr Rect kSquare{1054, 1055, 1067, 1066};
// The right and bottom sides are exclusive. The gap in the north road, from 1071 to 1078, is
// exactly what `kBridge` spans.
constexpr Rect kPaving[] = {
    kSquare,
    {1038, 1059, 1071, 1062}, // The street to the quay.
    {1059, 1037, 1062, 1071}, // The north road, and its end beyond the bridge.
    {1059, 1078, 1062, 1090},
    {1054, 1054, 1055, 1055}, // Doorsteps.
    {1065, 1054, 1066, 1055},
    {1051, 1065, 1054, 1066},
    {1043, 1057, 1044, 1059},
    {1057, 1038, 1059, 1039},
};
constexpr Rect kPier{1071, 1059, 1080, 1062};
constexpr Rect kBridge{1059, 1071, 1062, 1078};
// Counts corners rather than tiles: 5 by 5 corners enclose 4 by 4 tiles of crops.
constexpr Rect kField{1040, 1063, 1045, 1068};
constexpr int kSeamX = 5120;

// Things on the pier stand at height 1, above the deck that `BuildCrossings` lays at 0. A leafy
// tree needs two entries on one spot, trunk and leaves.
constexpr Fixture kFixtures[] = {
    {Art::kStreetLamp, SamplePlace::kLamp},
    {Art::kStreetLamp, {1054, 1063}},
    {Art::kStreetLamp, {1062, 1069}},
    {Art::kStreetLamp, {1047, 1058}},
    {Art::kStreetLamp, {1062, 1043}},
    {Art::kAmberLamp, {1052, 1055}},
    {Art::kBlueLamp, {1069, 1058}},
    {Art::kRedLamp, {1074, 1059, 1}},
    {Art::kGreenLamp, {1079, 1059, 1}},
    {Art::kAmberLamp, {1058, 1079}},
    {Art::kFountain, {1056, 1056}},
    {Art::kBenchEast, SamplePlace::kBench},
    {Art::kBenchSouth, {1064, 1065}},
    {Art::kMarketStall, {1066, 1056}},
    {Art::kCrate, {1067, 1057}},
    {Art::kBarrel, {1058, 1052}},
    {Art::kBarrel, {1058, 1051}},
    {Art::kCrate, {1069, 1062}},
    {Art::kBarrel, {1070, 1063}},
    {Art::kCrate, {1076, 1059, 1}},
    {Art::kCampfire, {1068, 1068}},
    {Art::kBush, {1050, 1054}},
    {Art::kBush, {1063, 1054}},
    {Art::kBush, {1051, 1063}},
    {Art::kBush, {1051, 1068}},
    {Art::kFlowers, {1051, 1054}},
    {Art::kFlowers, {1056, 1054}},
    {Art::kFlowers, {1057, 1054}},
    {Art::kFlowers, {1052, 1064}},
    {Art::kFlowers, {1052, 1066}},
    {Art::kFlowers, {1057, 1067}},
    {Art::kOakTrunk, {1050, 1057}},
    {Art::kOakLeaves, {1050, 1057}},
    {Art::kBirchTrunk, {1054, 1068}},
    {Art::kBirchLeaves, {1054, 1068}},
    {TownArt::kMooringPost, {1079, 1061, 1}},
    {TownArt::kMooringPost, {1075, 1061, 1}},
};

float DistanceTo(Point tile, TilePos place)
{
    return std::hypot(static_cast<float>(tile.x - place.x), static_cast<float>(tile.y - place.y));
}

bool IsNearPaving(Point tile, int margin)
{
    return std::any_of(std::begin(kPaving), std::end(kPaving),
                       [&](Rect area) { return area.Grown(margin).Contains(tile); });
}

/// In tiles; negative in the water.
float DistanceInland(Point corner)
{
    // Coast, river and pond each give a distance of their own, and the smallest wins, so water
    // from any of them cuts into the land.
    const Spot at{static_cast<float>(corner.x), static_cast<float>(corner.y)};
    // The coast is calm around `kShore` and grows rougher between 8 and 22 tiles from it, where
    // the noise counts 6.5 instead of 1.5.
    const float wildness = SmoothStep(8, 22, DistanceTo(corner, SamplePlace::kShore));
    const float coast =
        -BoxOutline({1012, 1014, 1073, 1106}, 18)(at) + (1.5f + 5 * wildness) * (Noise(at.x / 7, at.y / 7) - 0.5f);
    // The bends fade to nothing within 2 tiles of x 1060, so the river runs straight beneath the
    // bridge.
    const float meander = 2 * std::sin((at.x - 1060) / 5) * SmoothStep(2, 9, std::abs(at.x - 1060));
    const float river = LineOutline({1034, 1074.5f}, {1090, 1074.5f}, 3.6f)({at.x, at.y + meander});
    // The river stops at -2, short of the -3.5 where `GroundInland` turns to deep water, so by
    // itself it stays shallow. The factor 2.2 steepens its banks: the 3.4 of sand takes about one
    // and a half tiles. The pond may become deep in the middle.
    return std::min({coast, std::max(river * 2.2f, -2.f), DiscOutline({1032, 1075}, 5)(at) * 1.5f});
}

/// Whether the corner belongs to a road, or to the trail that winds up the hill.
bool IsTrodden(Point corner)
{
    const auto [x, y] = corner;
    const bool onTrail =
        y >= SamplePlace::kHilltop.y && y <= 1061 && std::abs(x - 1034 + 4 * std::cos((y - 1036) / 8.f)) < 1;
    // A corner touches four tiles, its own and those to the west, north and north-west. Counting
    // it when any is paved makes all four corners of a paved tile trodden, so turf does not start
    // right at the cobbles.
    return onTrail || IsNearPaving(corner, 0) || IsNearPaving({x - 1, y}, 0) || IsNearPaving({x, y - 1}, 0) ||
           IsNearPaving({x - 1, y - 1}, 0) || kField.Contains(corner);
}

/// The ground at each tile's north-west corner, never more than a step drier than at the corners around it.
class Grounds {
public:
    Grounds(Rect area, const std::function<Ground(Point)>& wished)
    {
        ForEachPoint(area, [&](Point corner) { grounds_[{corner.x, corner.y}] = wished(corner); });
        // Deep water must go first, as its pass can make new shallow corners that the second pass
        // has to see. Deep, turf, turf in a row becomes deep, shallow, turf and then deep,
        // shallow, sand.
        for (const Ground wet : {kDeepWater, kShallowWater}) {
            ForEachPoint(area, [&](Point corner) {
                Ground& ground = grounds_[{corner.x, corner.y}];
                ForEachPoint(Rect::At(corner, {1, 1}).Grown(1), [&](Point beside) {
                    // Lowering yields `wet + 1`, never `wet`, so changes made in place do not
                    // spread further within the same pass.
                    if (At(beside) == wet)
                        ground = std::min(ground, static_cast<Ground>(wet + 1));
                });
            });
        }
    }

    std::array<Ground, 4> CornersOf(Point tile) const
    {
        // Clockwise from the north-west, the order in which `LandTileFor` numbers its corners.
        return {At(tile), At(tile + Point{1, 0}), At(tile + Point{1, 1}), At(tile + Point{0, 1})};
    }

    bool IsAll(Point tile, Ground ground) const
    {
        return CornersOf(tile) == std::array{ground, ground, ground, ground};
    }

private:
    Ground At(Point corner) const
    {
        // Corners outside the area count as deep water. The passes therefore bring the area's
        // border down to shallow at most, and tiles that reach past it still differ by one step.
        const auto found = grounds_.find({corner.x, corner.y});
        return found == grounds_.end() ? kDeepWater : found->second;
    }

    std::map<std::pair<int, int>, Ground> grounds_;
};

Ground GroundInland(float distance)
{
    return distance < -3.5f ? kDeepWater : distance < 0 ? kShallowWater : distance < 3.4f ? kSand : kTurf;
}

int HeightAt(Point corner)
{
    // Full height up to 2 tiles from the top, nothing from `radius` on. The bumps only set in 3
    // tiles out, which keeps the summit level.
    const auto hill = [&](TilePos top, float radius) {
        const float out = DistanceTo(corner, top);
        const float bumps = 3 * (Noise(corner.x / 3.f, corner.y / 3.f, 1) - 0.5f) * SmoothStep(3, 6, out);
        return top.z * (1 - SmoothStep(2, radius, out + bumps));
    };
    const float height = hill(SamplePlace::kHilltop, 15) + hill({1026, 1056, 16}, 9) + hill({1046, 1026, 18}, 9) +
                         hill({1027, 1090, 18}, 10);
    // Heights fade to 0 within 2 tiles of any water, so that coast and river banks lie level with
    // it. Adding a half before `Floor` rounds to the nearest step.
    return Floor(height * SmoothStep(2, 7, DistanceInland(corner)) + 0.5f);
}

// The same number for a tile on every call. It picks the land's variant, birch or oak, and where
// waves and reeds go.
int VariantAt(Point tile)
{
    return static_cast<int>(Scatter(tile.x, tile.y) * 64);
}

void PlantTurf(MapFileWriter& map, Point tile)
{
    const TilePos plot = SamplePlace::kFreePlot;
    if (IsNearHouse(tile, 1) || IsNearPaving(tile, 1) || kField.Grown(2).Contains(tile) ||
        Rect::At({plot.x, plot.y}, {1, 1}).Grown(8).Contains(tile) || DistanceTo(tile, SamplePlace::kHilltop) < 3)
        return;
    // The height halfway between the north-west and south-east corners, so a plant on a slope
    // stands near the tile's middle.
    const TilePos at{tile.x, tile.y, (HeightAt(tile) + HeightAt(tile + Point{1, 1})) / 2};
    const float luck = Scatter(tile.x, tile.y, 1);
    // The pattern admits one tile in five, and the nearest two are a knight's move apart, so trees
    // never stand side by side.
    const bool roomForTree =
        (tile.x + 2 * tile.y) % 5 == 0 && !IsNearHouse(tile, 3) && DistanceTo(tile, SamplePlace::kStart) > 13;
    // The slow noise gathers trees into woods with clearings between them. Where it is below about
    // 0.17 the limit is negative and none grow.
    if (roomForTree && luck < 0.7f * Noise(tile.x / 9.f, tile.y / 9.f, 2) - 0.12f) {
        const GraphicId trunk = at.z > 6 ? Art::kPine : VariantAt(tile) % 3 == 0 ? Art::kBirchTrunk : Art::kOakTrunk;
        map.AddStatic(at, trunk);
        // Pines are a single picture. The other trunks have their summer leaves in the next
        // graphic.
        if (trunk != Art::kPine)
            map.AddStatic(at, trunk + 1);
    } else if (luck > 0.91f) {
        map.AddStatic(at, luck > 0.992f   ? Art::kBoulder
                          : luck > 0.98f  ? Art::kBush
                          : luck > 0.955f ? Art::kFlowers
                                          : Art::kTallGrass);
    }
}

void LayIsland(MapFileWriter& map)
{
    const Grounds grounds(kIsland, [](Point corner) {
        // The smaller of the two wins, so a road or trail turns turf into sand but never fills in
        // water.
        return std::min(GroundInland(DistanceInland(corner)), IsTrodden(corner) ? kSand : kTurf);
    });
    ForEachPoint(kIsland, [&](Point tile) {
        const int variant = VariantAt(tile);
        const GraphicId land =
            IsNearPaving(tile, 0) ? CobbleTileFor(variant) : LandTileFor(grounds.CornersOf(tile), variant);
        map.SetLand({tile.x, tile.y, HeightAt(tile)}, land);
        // Leaves the tile with land only, so that no plant or wave pokes through the planks. It
        // ends the work for this tile, not for the island.
        if (kPier.Grown(1).Contains(tile) || kBridge.Grown(1).Contains(tile))
            return;
        // Plants and waves need all four corners alike, which keeps them off the blended edges. A
        // quarter of the variants, the multiples of 4, decorate shallow water; along the river,
        // those below 24 give reeds instead of waves.
        if (grounds.IsAll(tile, kTurf))
            PlantTurf(map, tile);
        else if (grounds.IsAll(tile, kShallowWater) && variant % 4 == 0)
            map.AddStatic({tile.x, tile.y},
                          variant < 24 && tile.x > 1024 && tile.x < 1066 && std::abs(tile.y - 1075) < 7
                              ? TownArt::kReeds
                              : TownArt::kWaves);
    });
}

void LaySeamIslet(MapFileWriter& map)
{
    const TilePos middle = SamplePlace::kSeamIslet;
    const Rect area = Rect::At({middle.x, middle.y}, {}).Grown(16);
    // Turf to about 6.6 tiles from the middle, sand to 10, shallow water to 13.5 and deep beyond,
    // which fits within the 16 of the area.
    const Grounds grounds(area, [&](Point corner) { return GroundInland(10 - DistanceTo(corner, middle)); });
    ForEachPoint(area, [&](Point tile) {
        // The ground is worked out in unwrapped coordinates, and only the written position wraps:
        // 5122 becomes 2 and -3 becomes 5117. Adding the width first keeps the remainder from
        // being negative.
        map.SetLand({(tile.x + kSeamX) % kSeamX, tile.y}, LandTileFor(grounds.CornersOf(tile), VariantAt(tile)));
    });
}

void BuildCrossings(MapFileWriter& map)
{
    ForEachPoint(kPier, [&](Point tile) { map.AddStatic({tile.x, tile.y}, Art::kDeck); });
    ForEachPoint(kBridge, [&](Point tile) {
        // The first and last rows lie one lower than the rest, as a step up to the bridge.
        const int z = tile.y == kBridge.top || tile.y == kBridge.bottom - 1 ? 0 : 1;
        map.AddStatic({tile.x, tile.y, z}, Art::kDeck);
        // The fence stands on a tile's east side, so the west railing goes on the tile beyond the
        // bridge. Both are one higher than the deck they follow.
        if (tile.x != SamplePlace::kBridge.x)
            map.AddStatic({tile.x == kBridge.left ? tile.x - 1 : tile.x, tile.y, z + 1}, Art::kFenceEast);
    });
}

void SowField(MapFileWriter& map)
{
    // One less on the right and bottom turns the corners of `kField` into the tiles between them.
    ForEachPoint({kField.left, kField.top, kField.right - 1, kField.bottom - 1}, [&](Point tile) {
        map.AddStatic({tile.x, tile.y}, TownArt::kCrops);
    });
    for (int x = kField.left - 1; x < kField.right; ++x)
        map.AddStatic({x, kField.bottom - 1}, Art::kFenceSouth);
}

/// How dark the overview map is there, from 0 to 4.
int InkAt(Point tile)
{
    const float inland = DistanceInland(tile);
    if (IsNearHouse(tile, 0) || kPier.Contains(tile) || kBridge.Contains(tile) || (inland >= 0 && inland < 1.2f))
        return 4;
    // Hills get contour bands, at heights 6 and 7, 14 and 15 and so on, as dark as the paving.
    return inland < 0 ? 0 : IsNearPaving(tile, 0) || HeightAt(tile) % 8 >= 6 ? 2 : 1;
}

/// Four pixels along a tile's side. Each square of four has as many inked as its tile is dark.
Bytes DrawOverview()
{
    constexpr int kScale = 4;
    constexpr Size kSize{kSeamX * kScale, 4096 * kScale};
    std::vector<std::int64_t> inked;
    ForEachPoint(Rect{kIsland.left * kScale, kIsland.top * kScale, kIsland.right * kScale, kIsland.bottom * kScale},
                 [&](Point at) {
                     // Numbers the pixels of each square 0 and 1 above, 2 and 3 below, and inks
                     // those under the tile's darkness: 2 fills the upper row, 4 the whole square,
                     // 0 nothing.
                     if (at.x % 2 + at.y % 2 * 2 < InkAt({at.x / kScale, at.y / kScale}))
                         inked.push_back(std::int64_t{at.y} * kSize.width + at.x);
                 });
    return EncodeOverviewMap(kSize, inked);
}

void AddTown(SampleData& data)
{
    MapFileWriter& map = data.Map();
    LayIsland(map);
    LaySeamIslet(map);
    BuildCrossings(map);
    BuildHouses(map);
    SowField(map);
    data.AddFile("mdaridop.rle", DrawOverview());
    for (const auto& [graphic, at] : kFixtures)
        map.AddStatic(at, graphic);
}

const SampleContent kContent(AddTown);

} // namespace
