/*
 * Places the town's houses on the map as single static pieces, from two tables: one of house
 * plans, one of furnishings. BuildHouses raises each plan storey by storey, closes it with a
 * hipped roof, then adds the one flight of stairs and the furniture. Pieces are chosen by adding
 * an offset to a base graphic, so the offsets here and the order in which buildings.cpp adds its
 * pictures must agree. IsNearHouse reads the same plans, so a house added to the table counts
 * there too.
 */
#include "sample_data/world/houses.h"

#include "sample_data/world/statics.h"

namespace {

struct HousePlan {
    /// The walls of the north row and the west column stand on their tiles' inner edge, so those tiles stay outdoors.
    /// What remains must have even sides, or the roof has no ridge.
    Rect area;
    // The wall piece on this tile is left out, at this z only, so an upper storey keeps its wall
    // above the door. It has to be a wall tile, or the house has no entrance.
    TilePos door;
    GraphicId walls;
    GraphicId upperWalls; ///< 0 for a house of one storey.
    GraphicId floor;
    GraphicId roof;
};

using Art = SampleArt;

constexpr HousePlan kHouses[] = {
    {SamplePlace::kInn, SamplePlace::kInnDoor, Art::kStoneWall, Art::kTimberWall, Art::kPlankFloor, Art::kTileRoof},
    {{1062, 1047, 1069, 1054}, SamplePlace::kShopDoor, Art::kBrickWall, 0, Art::kStoneFloor, Art::kSlateRoof},
    {{1046, 1062, 1051, 1069}, SamplePlace::kCottageDoor, Art::kTimberWall, 0, Art::kPlankFloor, Art::kTileRoof},
    {{1040, 1052, 1047, 1057}, {1043, 1056}, Art::kStoneWall, 0, Art::kStoneFloor, Art::kSlateRoof},
    {{1052, 1035, 1057, 1042}, {1056, 1038}, Art::kBrickWall, 0, Art::kPlankFloor, Art::kTileRoof},
};

// Positions are absolute, so furniture does not follow when a plan is moved. A z of 6 is a table
// top, 20 the upper floor, and 26 a table top up there.
constexpr Fixture kFurnishings[] = {
    // The inn's taproom and its bedroom.
    {Art::kChairEast, SamplePlace::kChair},
    {Art::kTable, {1055, 1048}},
    {Art::kCandle, {1055, 1048, 6}},
    {Art::kChairSouth, {1055, 1047}},
    {Art::kChairNorth, {1055, 1049}},
    {Art::kChairWest, {1056, 1048}},
    {Art::kCounter, {1051, 1047}},
    {Art::kCounter, {1052, 1047}},
    {Art::kBarrel, {1050, 1046}},
    {Art::kBarrel, {1051, 1046}},
    {Art::kBookcase, {1056, 1046}},
    {Art::kRug, {1053, 1051}},
    {Art::kRug, {1054, 1051}},
    {Art::kRug, {1053, 1050}},
    {Art::kRug, {1054, 1050}},
    {Art::kBed, {1053, 1046, 20}},
    {Art::kBed, {1055, 1046, 20}},
    {Art::kTable, {1054, 1046, 20}},
    {Art::kCandle, {1054, 1046, 26}},
    {Art::kRug, {1054, 1049, 20}},
    // The shop.
    {Art::kCounter, {1064, 1049}},
    {Art::kCounter, {1065, 1049}},
    {Art::kCounter, {1066, 1049}},
    {Art::kCandle, {1064, 1049, 6}},
    {Art::kBookcase, {1063, 1048}},
    {Art::kCrate, {1063, 1052}},
    {Art::kBarrel, {1063, 1051}},
    // The homes. Two of them have no door for the server to work, and stand open.
    {Art::kDoorSouth + 1, {1043, 1056}},
    {Art::kDoorEast + 1, {1056, 1038}},
    {Art::kBed, {1047, 1063}},
    {Art::kTable, {1047, 1066}},
    {Art::kChairNorth, {1047, 1067}},
    {Art::kBed, {1041, 1053}},
    {Art::kBookcase, {1044, 1053}},
    {Art::kBed, {1053, 1036}},
    {Art::kCrate, {1053, 1040}},
};

// The storey height must be a multiple of the step height, or the stairs end below the upper
// floor.
constexpr int kSteps = kStoreyHeight / kStepHeight;

bool IsInStairwell(int x, int y)
{
    // Both ends are excluded, as one walks on floor there. The opening must span all kSteps tiles
    // north of the foot, or the upper floor would cover the stairs.
    return x == SamplePlace::kStairsFoot.x && y < SamplePlace::kStairsFoot.y && y > SamplePlace::kStairsTop.y;
}

void BuildStairs(MapFileWriter& map)
{
    for (int step = 0; step < kSteps; ++step) {
        const int x = SamplePlace::kStairsFoot.x, y = SamplePlace::kStairsFoot.y - 1 - step;
        // Step 2 is two solid blocks with the climbable stair on top at 2 * kStepHeight, so
        // nothing hangs in the air.
        for (int level = 0; level <= step; ++level)
            map.AddStatic({x, y, level * kStepHeight}, Art::kStairs + (level < step ? kStairBlock : 0));
    }
}

void BuildStorey(MapFileWriter& map, const HousePlan& house, GraphicId walls, int z)
{
    const auto [left, top, right, bottom] = house.area;
    const auto wall = [&](int x, int y, int piece) {
        if (TilePos{x, y, z} != house.door)
            map.AddStatic({x, y, z}, walls + piece);
    };
    for (int y = top + 1; y < bottom; ++y) {
        for (int x = left + 1; x < right; ++x) {
            // The floor, too, leaves out the north row and the west column, which are outdoors.
            if (z == 0 || !IsInStairwell(x, y))
                map.AddStatic({x, y, z}, house.floor);
        }
    }
    wall(left, top, kWallPost);
    for (int x = left + 1; x < right; ++x) {
        // Every third piece is a window. For a left of 1040 and a right of 1047 that is x = 1042
        // and 1045, so a door at 1043 replaces plain wall.
        const int piece = (x - left) % 3 == 2 ? kSouthWindow : kSouthWall;
        wall(x, top, piece);
        wall(x, bottom - 1, x == right - 1 ? kWallCorner : piece);
    }
    for (int y = top + 1; y < bottom; ++y) {
        const int piece = (y - top) % 3 == 2 ? kEastWindow : kEastWall;
        wall(left, y, piece);
        // The south-east tile already has its corner piece, which contains the east wall.
        if (y != bottom - 1)
            wall(right - 1, y, piece);
    }
}

/// A hipped roof: each corner of a tile is as high as it is far from the eaves.
void BuildRoof(MapFileWriter& map, const HousePlan& house, int z)
{
    const Rect area{house.area.left + 1, house.area.top + 1, house.area.right, house.area.bottom};
    const auto rise = [&](int x, int y) {
        return std::min({x - area.left, y - area.top, area.right - x, area.bottom - y});
    };
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Clockwise from the north-west, the order of the bits that Roof reads.
            const int corners[] = {rise(x, y), rise(x + 1, y), rise(x + 1, y + 1), rise(x, y + 1)};
            const int lowest = *std::min_element(std::begin(corners), std::end(corners));
            int raised = 0;
            for (int corner = 0; corner < 4; ++corner)
                raised |= (corners[corner] > lowest) << corner;
            map.AddStatic({x, y, z + lowest * kRoofRise}, house.roof + raised);
            // On the southern slope, one row above the eaves, where the slanted foot of the
            // chimney fits.
            if (x == area.left + 2 && y == area.bottom - 2)
                map.AddStatic({x, y, z + lowest * kRoofRise}, TownArt::kChimney);
        }
    }
}

} // namespace

void BuildHouses(MapFileWriter& map)
{
    for (const HousePlan& house : kHouses) {
        BuildStorey(map, house, house.walls, 0);
        if (house.upperWalls != 0)
            BuildStorey(map, house, house.upperWalls, kStoreyHeight);
        BuildRoof(map, house, house.upperWalls != 0 ? 2 * kStoreyHeight : kStoreyHeight);
    }
    BuildStairs(map);
    for (const auto& [graphic, at] : kFurnishings)
        map.AddStatic(at, graphic);
}

bool IsNearHouse(Point tile, int margin)
{
    // The area includes the outdoor north row and west column, so measured from the walls the
    // margin is a tile wider on those two sides.
    return std::any_of(std::begin(kHouses), std::end(kHouses),
                       [&](const HousePlan& house) { return house.area.Grown(margin).Contains(tile); });
}
