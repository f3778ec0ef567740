// The pieces that houses are built of.
#include "sample_data/world/statics.h"

namespace {

constexpr float kEdge = kHalfTile + 0.3f; // Neighbours overlap a little, so that no seam opens between them.
// Walls are five units thick and end flush with the south edge of their tile, y growing southward.
constexpr float kWallInside = kHalfTile - 5;
constexpr float kWallTop = kStoreyHeight * kUnitsPerZ;

struct WallStyle {
    GraphicId graphic;
    const char* name;
    Stuff stuff;
    bool timbered;
};

// Each graphic is the first of six consecutive ids that AddWalls fills, so the ids of two styles
// must lie at least six apart.
constexpr WallStyle kWallStyles[] = {
    {SampleArt::kStoneWall, "stone wall", kAshlar, false},
    {SampleArt::kTimberWall, "timbered wall", {Rgb(0xFAEED2), MottledPattern}, true},
    {SampleArt::kBrickWall, "brick wall", {Rgb(0xB86A4C), BrickPattern}, false},
};

// The window is no hole. It is a stack of boxes set into a finished wall, each reaching a little
// further out than the one behind: frame 0.8, panes 1, sill 3. Equal depths would make the
// surfaces coincide.
void AddWindow(Sculpture& wall)
{
    constexpr float kFace = kHalfTile;
    wall.Box({-9, kWallInside, 30}, {9, kFace + 0.8f, 62}, kDarkOak);
    // Panes 6.3 wide from -7 and 0.7 leave a bar of 1.4 between them, where the frame shows
    // through.
    for (const float left : {-7.f, 0.7f}) {
        wall.Box({left, kFace, 33}, {left + 6.3f, kFace + 1, 45}, {Rgb(0x6C9CC4), MottledPattern});
        wall.Box({left, kFace, 47}, {left + 6.3f, kFace + 1, 59}, {Rgb(0x98C4E0), MottledPattern});
    }
    wall.Box({-10, kFace, 27}, {10, kFace + 3, 30}, kOak);
}

Sculpture Wall(const WallStyle& style, bool window)
{
    Sculpture wall;
    wall.Box({-kEdge, kWallInside, 0}, {kEdge, kHalfTile, kWallTop}, style.stuff);
    if (style.timbered) {
        // The beams stand out on both faces of the wall. The last one ends at kWallTop + 0.1, just
        // above the wall, so that its top covers the wall's own.
        for (const float z : {0.f, 23.f, kWallTop - 4.9f})
            wall.Box({-kEdge, kWallInside - 0.2f, z}, {kEdge, kHalfTile + 0.5f, z + 5}, kDarkOak);
        wall.Box({12, kWallInside, 0}, {kEdge + 0.1f, kHalfTile + 0.5f, kWallTop}, kDarkOak);
        // The brace runs through the middle of the wall, where a window would be, so walls with a
        // window go without it.
        if (!window)
            wall.Rod({-14, kHalfTile - 1, 27}, {12, kHalfTile - 1, kWallTop - 4}, 2, kDarkOak);
    }
    if (window)
        AddWindow(wall);
    return wall;
}

// BuildStorey in houses.cpp picks a piece by adding an offset to the style's first graphic. The
// order of the list below is therefore fixed: south wall, east wall, corner, post, south window,
// east window.
void AddWalls(SampleData& data, const WallStyle& style)
{
    Sculpture corner = Wall(style, false);
    corner.In(kFacingEast).Add(Wall(style, false));
    Sculpture post;
    // Fills just the south-east corner of its tile, where the north and west walls of a house meet
    // from the two neighbouring tiles.
    post.Box({kWallInside, kWallInside, 0}, {kEdge, kEdge, kWallTop}, style.timbered ? kDarkOak : style.stuff);

    GraphicId graphic = style.graphic;
    for (const Painting& piece : {OnGrid(Wall(style, false)), OnGrid(Wall(style, false), kFacingEast), OnGrid(corner),
                                  OnGrid(post), OnGrid(Wall(style, true)), OnGrid(Wall(style, true), kFacingEast)})
        data.AddStatic(graphic++, {style.name, Flag::kWall | kObstacle, kStoreyHeight}, piece);
}

Painting Slab(Stuff stuff, float thickness = 0)
{
    Sculpture floor;
    // The underside lies at -0.2, so that a floor of thickness 0 still has some body to draw.
    floor.Box({-kEdge, -kEdge, -0.2f}, {kEdge, kEdge, thickness}, stuff);
    return OnGrid(floor);
}

float RugPattern(Spot at)
{
    // Bright diamonds, one every 16 units of |x| + |y| and 3.2 wide. At (10, 8) the sum is 18, the
    // fraction 0.125, and the spot is bright; at (10, 12) it is 0.375 and takes the mottling.
    return Fraction((std::abs(at.x) + std::abs(at.y)) / 16) < 0.2f ? 1.6f : MottledPattern(at);
}

Sculpture Stairs()
{
    constexpr int kTreads = 3;
    Sculpture stairs;
    for (int tread = 0; tread < kTreads; ++tread) {
        // The flight rises to the north: each higher tread starts a third of a tile further back.
        // All of them reach the back edge, so the lower ones carry the higher ones and no gap
        // opens below.
        const float front = kEdge - 2 * kHalfTile * tread / kTreads;
        const float top = kStepHeight * kUnitsPerZ * (tread + 1) / kTreads;
        stairs.Box({-kEdge, -kEdge, 0}, {kEdge, front, top - 1}, kDarkOak);
        stairs.Box({-kEdge, -kEdge, top - 1.5f}, {kEdge + 0.1f, front + 0.1f, top}, kOak * 1.15f);
    }
    return stairs;
}

void AddStairs(SampleData& data)
{
    // Indexed by quarter turns. The unturned model rises north, which has no flag here; each turn
    // takes it on to east, south and west, and the flags must keep that order.
    constexpr std::uint32_t kRises[] = {0, Flag::kRisesEast, Flag::kRisesSouth, Flag::kRisesWest};
    for (int turn = 0; turn < 4; ++turn) {
        data.AddStatic(SampleArt::kStairs + turn,
                       {"stairs", Flag::kSurface | Flag::kClimbable | kRises[turn], kStepHeight},
                       OnGrid(Stairs(), Stance().Yawed(90.f * turn)));
    }
    // A solid block as high as one step, without kClimbable. BuildStairs piles these up under the
    // higher steps.
    data.AddStatic(SampleArt::kStairs + kStairBlock, {"stairs", Flag::kSurface, kStepHeight},
                   Slab(kDarkOak, kStepHeight * kUnitsPerZ));
}

/// Corner by corner, from the north-west: a slope where the next corner is raised too, else a hip.
Sculpture Roof(int raisedCorners, Stuff stuff)
{
    // The low side reaches five units past the tile, so that the roof overhangs the wall below.
    constexpr float kEaves = kHalfTile + 5, kLow = 7, kRise = kRoofRise * kUnitsPerZ;
    constexpr float kSlope = kRise / (2 * kHalfTile);
    Sculpture roof;
    if (raisedCorners == 15)
        roof.Box({-kEdge, -kEdge, 2}, {kEdge, kEdge, kLow + kRise}, stuff);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 is the north-west corner, then clockwise, as BuildRoof packs them. The shift binds
        // tighter than the &, and a step of 3 means the corner before this one.
        const auto raised = [&](int step) { return (raisedCorners >> (corner + step) % 4 & 1) != 0; };
        // A corner that ends a raised edge is already covered by the slope of the corner before
        // it. With raisedCorners 3, corner 0 builds the slope along the north edge and corner 1 is
        // skipped.
        if (!raised(0) || (raised(3) && !raised(1)))
            continue;
        // The box is one unit higher than the roof needs, so that the cuts alone shape its top.
        // Pieces of several corners simply overlap: 7 gives two slopes that meet in a valley.
        Solid& piece = roof.In(Stance().Yawed(90.f * corner))
                           .Box({-kEdge, -kEdge, 2}, {raised(1) ? kEdge : kEaves, kEaves, kLow + kRise + 1}, stuff);
        piece.Cut({0, kHalfTile, kLow}, {0, kSlope, 1});
        // A second cut falling eastward leaves the lower of two slopes, high at this one corner
        // only.
        if (!raised(1))
            piece.Cut({kHalfTile, 0, kLow}, {kSlope, 0, 1});
    }
    return roof;
}

Sculpture Door(bool open)
{
    constexpr float kTop = 66;
    Sculpture door;
    // The lintel comes before the change of stance, so it stays in the wall when the leaf swings.
    door.Box({-kEdge, kWallInside, kTop}, {kEdge, kHalfTile, kWallTop}, kDarkOak);
    // From here on the origin is the hinge at the west end of the wall, and the leaf extends 32
    // units along x. The turn of -90 swings it north, into the tile.
    door.In(Stance().Moved({-kHalfTile, kHalfTile - 3, 0}).Yawed(open ? -90 : 0));
    for (int board = 0; board < 5; ++board)
        door.Box({6.4f * board + 0.3f, -1, 0}, {6.4f * board + 6.1f, 1.5f, kTop},
                 kOak * (0.85f + 0.2f * Scatter(board)));
    // A thin dark sheet inside the boards, seen through the gaps of 0.6 between them.
    door.Box({0, -0.5f, 0}, {32, 1, kTop}, kDarkOak * 0.6f);
    for (const float z : {12.f, 50.f})
        door.Box({0, -1.5f, z}, {26, 2, z + 3.5f}, kIron);
    door.Ball({27, 3, 32}, 2, kGoldLeaf);
    return door;
}

Sculpture Fence()
{
    Sculpture fence;
    for (const float x : {-14.f, 14.f})
        fence.Box({x - 1.8f, 12, 0}, {x + 1.8f, 15.5f, 25}, kDarkOak * 1.2f);
    for (const float z : {8.f, 18.f})
        fence.Box({-kEdge, 13, z}, {kEdge, 15, z + 3.5f}, kOak);
    return fence;
}

Sculpture Chimney()
{
    Sculpture chimney;
    // The slanted cut fits the foot to a roof falling south: the shaft starts at 18.5 at its north
    // face, and at 14 from y = 2 southward.
    chimney.Box({-7, -7, 14}, {7, 7, 48}, kAshlar).Cut({0, 0, 15}, {0, -0.5f, -1});
    chimney.Box({-9, -9, 46}, {9, 9, 50}, kRock);
    // The flue is a dark square 0.2 above the cap, not an opening.
    chimney.Box({-5, -5, 48}, {5, 5, 50.2f}, {Grey(0.12f)});
    return chimney;
}

void AddBuildingPieces(SampleData& data)
{
    for (const WallStyle& style : kWallStyles)
        AddWalls(data, style);
    AddStairs(data);
    data.AddStatic(SampleArt::kPlankFloor, {"wooden floor", Flag::kSurface}, Slab({Rgb(0x80644C), PlankPattern}));
    data.AddStatic(SampleArt::kStoneFloor, {"flagstones", Flag::kSurface}, Slab({Rgb(0xA8A498), FlagstonePattern}));
    data.AddStatic(SampleArt::kRug, {"rug", Flag::kSurface | Flag::kArticleA}, Slab({Rgb(0x983038), RugPattern}));
    data.AddStatic(SampleArt::kDeck, {"planks", Flag::kSurface, 1}, Slab({Rgb(0x9C8060), PlankPattern}, kUnitsPerZ));

    const RawStaticTile roof{"roof", Flag::kRoof | kObstacle, kRoofRise};
    // There is no picture for 0 raised corners. A roof with odd sides would ask for one: in the
    // middle tile of a 5 by 5 roof all four corners rise to 2. Hence the even sides that HousePlan
    // demands.
    for (int corners = 1; corners <= 15; ++corners) {
        data.AddStatic(SampleArt::kTileRoof + corners, roof, OnGrid(Roof(corners, {Rgb(0xC05C3C), ShinglePattern})));
        data.AddStatic(SampleArt::kSlateRoof + corners, roof, OnGrid(Roof(corners, {Rgb(0x64789A), ShinglePattern})));
    }
    data.AddStatic(TownArt::kChimney, {"chimney", Flag::kRoof | kObstacle, 12}, OnGrid(Chimney()));

    for (const bool open : {false, true}) {
        const RawStaticTile door{"door", Flag::kDoor | (open ? Flag::kArticleA : kObstacle), kStoreyHeight};
        // The open door takes the id after the closed one, and only the closed one is an obstacle.
        data.AddStatic(SampleArt::kDoorSouth + open, door, OnGrid(Door(open)));
        data.AddStatic(SampleArt::kDoorEast + open, door, OnGrid(Door(open), kFacingEast));
    }
    data.AddStatic(SampleArt::kFenceSouth, {"fence", kObstacle, 6}, OnGrid(Fence()));
    data.AddStatic(SampleArt::kFenceEast, {"fence", kObstacle, 6}, OnGrid(Fence(), kFacingEast));
}

// AddBuildingPieces is local to this file, so this object is the only way by which it gets called.
const SampleContent kContent(AddBuildingPieces);

} // namespace
