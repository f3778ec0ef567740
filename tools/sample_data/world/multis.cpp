// A boat, a foundation and staircases, with the art that only they and house design use.
#include "sample_data/multi_plans.h"
#include "sample_data/world/statics.h"

namespace {

constexpr GraphicId kBlank = 1, kDesignTile = 1174, kTeleporter = 6173;
constexpr GraphicId kMast = 15900, kHull = 15901; // Then the bow, and the rails to the west, east and south.
constexpr int kDeckZ = 3;
constexpr float kDeckTop = kDeckZ * kUnitsPerZ;
// Reaches a little past the tile's edge, so that pieces on adjacent tiles overlap rather than
// merely touch.
constexpr float kSide = kHalfTile + 0.3f;

// A slab 0.2 thick whose top lies at height 0; `reach` is half its side.
Painting Mat(Stuff stuff, float reach)
{
    Sculpture mat;
    mat.Box({-reach, -reach, -0.2f}, {reach, reach, 0}, stuff);
    return OnGrid(mat);
}

void AddFoundationArt(SampleData& data)
{
    constexpr float kTop = SampleMulti::kFloorZ * kUnitsPerZ, kInside = kHalfTile - 5;
    Sculpture wall, corner, post;
    wall.Box({-kSide, kInside, 0}, {kSide, kHalfTile, kTop}, kAshlar * 0.8f);
    // The corner is the south wall joined with its own mirror image, so a change to `wall` reaches
    // three of the four pieces.
    corner.Add(wall);
    corner.In(kFacingEast).Add(wall);
    post.Box({kInside, kInside, 0}, {kSide, kSide, kTop}, kAshlar * 0.8f);

    // The pieces take consecutive graphics in the order of the list, which is that of the first
    // four in `WallPiece`.
    GraphicId graphic = SampleMulti::kFoundationWall;
    for (const Painting& piece : {OnGrid(wall), OnGrid(wall, kFacingEast), OnGrid(corner), OnGrid(post)})
        data.AddStatic(graphic++, {"foundation", kObstacle, SampleMulti::kFloorZ}, piece);
    data.AddStatic(SampleMulti::kBareFloor, {"packed earth", Flag::kSurface},
                   Mat({Rgb(0x786048), MottledPattern}, kSide));
    data.AddStatic(kDesignTile, {"open floor"}, Mat({Grey(0.85f)}, kHalfTile - 2));
    data.AddStatic(kTeleporter, {"teleporter", Flag::kSurface | Flag::kArticleA}, Mat(Glowing(Rgb(0x70D0E8)), 11));
}

void AddBoatArt(SampleData& data)
{
    Sculpture hull, bow, rail, mast;
    hull.Box({-kSide, -kSide, 0}, {kSide, kSide, kDeckTop - 1}, kDarkOak);
    hull.Box({-kSide, -kSide, kDeckTop - 1}, {kSide, kSide, kDeckTop}, kPlanks);
    // Three tiles wide, then cut by two upright planes that meet in a point at the front. They run
    // 4 back for every 3 outwards, so from `-3 * kHalfTile` they reach the full width at
    // `kHalfTile`, where the deck begins.
    bow.Box({-3 * kHalfTile, -3 * kHalfTile, 0}, {3 * kHalfTile, kSide, kDeckTop + 8}, kDarkOak * 1.2f)
        .Cut({0, -3 * kHalfTile, 0}, {4, -3, 0})
        .Cut({0, -3 * kHalfTile, 0}, {-4, -3, 0});
    bow.Rod({0, -24, kDeckTop + 6}, {0, -68, kDeckTop + 22}, 2, kOak);
    rail.Box({-kSide, kHalfTile - 3, 0}, {kSide, kSide, 8}, kDarkOak * 1.2f);
    mast.Rod({0, 0, 0}, {0, 0, 150}, 3, kOak);
    mast.Rod({-46, -4, 132}, {46, -4, 132}, 2, kOak);
    // The cuts leave only the front of the egg, from 4 before the mast's axis, which clears its
    // radius of 3. The top at 131 hangs just below the yard.
    mast.Egg({0, -2, 86}, {62, 16, 66}, {kLinen.colour, FoldPattern})
        .Cut({0, -4, 0}, {0, 1, 0})
        .Cut({0, 0, 131}, {0, 0, 1})
        .Cut({0, 0, 44}, {0, 0, -1})
        .Cut({44, 0, 0}, {1, 0, 0})
        .Cut({-44, 0, 0}, {-1, 0, 0});

    // The plan puts the mast at height 0, so the model itself is raised onto the deck.
    data.AddStatic(kMast, {"mast", kObstacle, 30}, OnGrid(mast, Stance().Moved({0, 0, kDeckTop})));
    data.AddStatic(kHull, {"deck", Flag::kSurface, kDeckZ}, OnGrid(hull));
    // Shifted one tile west because `PlanBoat` places the bow at x 1, while its middle belongs at
    // 0. The two must change together.
    data.AddStatic(kHull + 1, {"bow", kObstacle, 5}, OnGrid(bow, Stance().Moved({-2 * kHalfTile, 0, 0})));
    int piece = 2;
    // The rail is modelled on the south side. The order of the angles decides the graphics: west,
    // east, south.
    for (const float degrees : {90.f, -90.f, 0.f})
        data.AddStatic(kHull + piece++, {"rail", Flag::kArticleA, 2}, OnGrid(rail, Stance().Yawed(degrees)));
}

MultiPlan PlanBoat()
{
    constexpr int kHalfLength = 2;
    // The mast comes first, the place that `WithItem` fills in the other plans. The bow lies one
    // row beyond the deck of 3 by 5 tiles.
    MultiPlan plan{{kMast, {}}, {kHull + 1, {1, -kHalfLength - 1, 0}}};
    for (int y = -kHalfLength; y <= kHalfLength; ++y) {
        for (int x = -1; x <= 1; ++x) {
            plan.push_back({kHull, {x, y, 0}});
            // The tiles at the two rear corners get both a side rail and a south one.
            if (y == kHalfLength)
                plan.push_back({kHull + 4, {x, y, kDeckZ}});
        }
        plan.push_back({kHull + 2, {-1, y, kDeckZ}});
        plan.push_back({kHull + 3, {1, y, kDeckZ}});
    }
    return plan;
}

MultiPlan WithItem(GraphicId item, MultiPlan plan)
{
    plan.insert(plan.begin(), {item, {}});
    return plan;
}

void AddMultis(SampleData& data)
{
    AddFoundationArt(data);
    AddBoatArt(data);
    data.AddMulti(SampleMulti::kBoat, PlanBoat());
    data.AddMulti(SampleMulti::kFoundation, WithItem(kBlank, PlanFoundation()));
    // Each turn has its own multi and its own leading item, both numbered consecutively from their
    // first.
    for (int turns = 0; turns < 4; ++turns)
        data.AddMulti(SampleMulti::kStaircase + turns, WithItem(SampleArt::kStairs + turns, PlanStaircase(turns)));
}

const SampleContent kContent(AddMultis);

} // namespace
