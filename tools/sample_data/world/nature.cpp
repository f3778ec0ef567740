// Trees, plants, rocks and waves.
#include "sample_data/world/statics.h"

namespace {

constexpr Rgba kSummerGreen = Rgb(0x5C9C38);
constexpr Rgba kStraw = Rgb(0xB8A058);

/// Somewhere in the unit ball, most often near its skin.
Float3 InBall(int index, int seed)
{
    // An even choice of height, with the circle that belongs to it, spreads directions evenly over
    // the sphere: at z 0.6 the circle's radius is 0.8. The last factor then draws the point
    // inwards, to no less than 0.6 of the way out.
    const float z = 2 * Scatter(index, 0, seed) - 1;
    return Around(Scatter(index, 1, seed), std::sqrt(1 - z * z), z) * (0.6f + 0.4f * Scatter(index, 2, seed));
}

// A dark ball fills the inside, so that gaps between the tufts look like shade.
void AddClump(Sculpture& plant, Float3 centre, float radius, Rgba colour, int seed)
{
    plant.Ball(centre, radius * 0.72f, {colour * 0.62f, LeafPattern});
    // The number of tufts grows with the surface: a radius of 11 gives 49 of them.
    for (int tuft = 0; tuft < radius * radius * 0.4f; ++tuft) {
        const Float3 out = InBall(tuft, seed);
        // Tufts turn lighter and yellower towards the top, and darker towards the bottom.
        const Rgba tint = Mix(colour, Rgb(0xD0E070), 0.22f * out.z) * (0.9f + 0.25f * out.z - 0.12f * (out.x - out.y));
        plant.Ball(centre + out * radius, 2 + 2.2f * Scatter(tuft, 3, seed), {tint, LeafPattern});
    }
}

struct TreeKind {
    GraphicId trunk; ///< The summer and the autumn leaves follow it.
    const char* name;
    Stuff bark;
    float girth, spread, height;
    Rgba summer, autumn;
};

constexpr TreeKind kTrees[] = {
    {SampleArt::kOakTrunk, "oak", {Rgb(0x7C5C3C), GrainPattern}, 6.5f, 33, 128, kSummerGreen * 0.92f, Rgb(0xD07028)},
    {SampleArt::kBirchTrunk, "birch", {Rgb(0xDCD8C8), LeafPattern}, 3.6f, 19, 136, Rgb(0x88B444), Rgb(0xE4BC38)},
};

// Wood and both sets of leaves are modelled in the same coordinates but drawn as separate statics,
// so leaves fit the boughs when placed on the trunk's own tile.
void AddTree(SampleData& data, const TreeKind& kind)
{
    constexpr int kBoughs = 11;
    Sculpture wood, summer, autumn;
    const Float3 fork{1, -1, kind.height * 0.4f}, top{-1, 1, kind.height * 0.8f};
    wood.Cone({}, kind.girth * 1.6f, {0, 0, 9}, kind.girth, kind.bark);
    wood.Limb({0, 0, 8}, kind.girth, fork, kind.girth * 0.8f, kind.bark);
    wood.Limb(fork, kind.girth * 0.8f, top, 1.2f, kind.bark);
    for (int bough = 0; bough < kBoughs; ++bough) {
        // Runs from 0 for the lowest bough to 1 for the highest.
        const float up = bough / (kBoughs - 1.f);
        const Float3 start = Mix(fork, top, up * 0.8f);
        // Each bough turns 0.382 of a circle from the last, the golden angle, so that they do not
        // line up. The crown narrows upwards, and 1.02 instead of 1 still leaves the highest bough
        // about a seventh of the spread.
        const Float3 tip =
            Around(bough * 0.382f, kind.spread * std::sqrt(1.02f - up * up), kind.height * (0.58f + 0.4f * up));
        wood.Cone(start, kind.girth * (0.45f - 0.2f * up), tip, 0.8f, kind.bark);
        for (int twig = 0; twig < 4; ++twig)
            wood.Cone(Mix(start, tip, 0.4f + 0.15f * twig), 1, tip + InBall(twig, bough) * 14, 0.5f, kind.bark);
        // The bough is the seed for both seasons, so the leaves differ in colour but not in shape.
        AddClump(summer, tip, 11 + kind.spread / 4, kind.summer, bough);
        AddClump(autumn, tip, 11 + kind.spread / 4, kind.autumn, bough);
    }
    const RawStaticTile leaves{"leaves", Flag::kFoliage | Flag::kLetsLightPass, 20};
    data.AddStatic(kind.trunk, {kind.name, Flag::kImpassable, 20}, Upright(wood));
    data.AddStatic(kind.trunk + 1, leaves, Upright(summer));
    data.AddStatic(kind.trunk + 2, leaves, Upright(autumn));
}

Sculpture Pine()
{
    Sculpture pine;
    pine.Cone({}, 5, {0, 0, 60}, 2.5f, kDarkOak);
    for (int spray = 0; spray < 330; ++spray) {
        const float up = Scatter(spray);
        const Stuff needles{Rgb(0x38784C) * (0.75f + 0.25f * up + 0.3f * Scatter(spray, 1)), LeafPattern};
        // Up to 37 at the bottom and 4 at the top, which makes the tree's cone.
        const float reach = (4 + 33 * (1 - up)) * (0.75f + 0.25f * Scatter(spray, 2));
        // The tips hang below where the sprays start, by 20 at the bottom and 10 at the top.
        pine.Cone({0, 0, 46 + 98 * up}, 6 - 4 * up, Around(spray * 0.382f, reach, 26 + 108 * up), 0.6f, needles);
    }
    return pine;
}

Sculpture Stalks(int count, float height, Rgba colour, std::vector<Rgba> blooms = {})
{
    Sculpture plant;
    for (int stalk = 0; stalk < count; ++stalk) {
        // The square root spreads the stalks evenly over the disc instead of crowding them in the
        // middle.
        const Float3 foot = Around(stalk * 0.382f, 11 * std::sqrt(Scatter(stalk)));
        const Float3 tip = foot * 1.35f + Float3{0, 0, height * (0.6f + 0.4f * Scatter(stalk, 1))};
        plant.Cone(foot, 1.1f, tip, 0.45f, {colour * (1 + 0.45f * Scatter(stalk, 2))});
        // Every second stalk blooms, taking the colours in turn: with four, stalk 8 begins again
        // at the first. The check for none must come first, as the remainder would otherwise
        // divide by zero.
        if (!blooms.empty() && stalk % 2 == 0)
            plant.Ball(tip, 1.9f, {blooms[stalk / 2 % blooms.size()] * 1.3f});
    }
    return plant;
}

Sculpture Boulder()
{
    Sculpture rock;
    for (const auto& [centre, radius] : {std::pair{Float3{-2, -2, 5}, 16.f}, {{11, 6, 2}, 8.f}, {{-3, 15, 1}, 5.f}}) {
        // Cuts away what lies below the ground.
        Solid& stone = rock.Ball(centre, radius, kRock).Cut({}, {0, 0, -1});
        for (int facet = 0; facet < 26; ++facet) {
            // `InBall` gives lengths from 0.6 to 1, so the direction is made a unit to put each
            // facet at exactly 0.8 of the radius. The radius is also the seed, which gives the
            // three stones different facets.
            const Float3 out = InBall(facet, static_cast<int>(radius)).Unit();
            stone.Cut(centre + out * radius * 0.8f, out);
        }
    }
    return rock;
}

Painting Waves(float phase)
{
    Painting waves({44, 36});
    for (int crest = 0; crest < 3; ++crest) {
        // The crests are a third of the cycle apart. Each has no length at age 0 and at 1, so it
        // can jump back to its start unseen and the animation loops.
        const float age = Fraction(phase + crest / 3.f);
        // The rows begin at 8, 22 and 15. Rounding down and adding a half keeps each crest on the
        // middle of a pixel row as it drifts.
        const Spot at{14.f + 8 * crest, Floor(8 + 7 * (crest * 2 % 3) + 3 * age) + 0.5f};
        const float reach = 7 * std::sin(age * kFullTurn / 2);
        waves.Fill(LineOutline({at.x - reach, at.y}, {at.x + reach, at.y}, reach > 1 ? 1 : 0.f), Rgb(0xB4DCE8));
    }
    return waves;
}

void AddPlants(SampleData& data)
{
    // Besides the summer ones, these are the graphics that the other seasons put in their place.
    constexpr GraphicId kSpringGrass = 3142, kAutumnGrass = 6943, kAutumnFlowers = 6946;
    constexpr GraphicId kDeadGrass = 7053, kDeadFlowers = 7044;
    const std::vector<Rgba> blooms = {Rgb(0xE84858), Rgb(0xF8E060), Rgb(0xF8F8F8), Rgb(0xA878E8)};
    const auto add = [&](GraphicId graphic, const char* name, const Sculpture& plant) {
        data.AddStatic(graphic, {name, Flag::kFoliage | Flag::kLetsLightPass, 1}, Upright(plant));
    };
    add(SampleArt::kFlowers, "flowers", Stalks(22, 12, kSummerGreen, blooms));
    add(SampleArt::kTallGrass, "grass", Stalks(26, 13, kSummerGreen));
    add(kSpringGrass, "grass", Stalks(20, 11, kSummerGreen, {Grey(1)}));
    add(kAutumnGrass, "dry grass", Stalks(26, 13, kStraw));
    add(kAutumnFlowers, "flowers", Stalks(22, 12, kStraw, {Rgb(0xC86428)}));
    add(kDeadGrass, "dead grass", Stalks(14, 9, kStraw * 0.6f));
    add(kDeadFlowers, "dead flowers", Stalks(14, 11, kStraw * 0.6f, {Grey(0.3f)}));
    add(TownArt::kReeds, "reeds", Stalks(16, 28, Rgb(0x7C9848), {Rgb(0x6C4424)}));
    add(TownArt::kCrops, "wheat", Stalks(50, 24, kStraw * 1.1f, {Rgb(0xE0BC58)}));
}

void AddNature(SampleData& data)
{
    for (const TreeKind& kind : kTrees)
        AddTree(data, kind);
    AddPlants(data);
    Sculpture bush;
    // Three clumps a third of a circle apart, each with its own seed.
    for (int clump = 0; clump < 3; ++clump)
        AddClump(bush, Around(clump / 3.f, 6, 10), 11, Rgb(0x44884C), clump);
    data.AddStatic(SampleArt::kBush, {"bush", kObstacle, 6}, Upright(bush));
    data.AddStatic(SampleArt::kPine, {"pine", kObstacle, 20}, Upright(Pine()));
    data.AddStatic(SampleArt::kBoulder, {"boulder", kObstacle, 5}, Upright(Boulder()));
    data.AddAnimatedStatic(TownArt::kWaves, {"water", Flag::kWet | Flag::kImpassable}, PaintCycle(8, Waves), 4);
}

const SampleContent kContent(AddNature);

} // namespace
