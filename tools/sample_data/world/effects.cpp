// Missiles, blasts and lightning.
#include "sample_data/world/statics.h"

namespace {

// The shapes take the ids 20000 to 20009.
constexpr GumpArtId kFirstLightning = 20000;
constexpr int kLightningShapes = 10;

/// Transparent, then through red and yellow to white.
Rgba Flame(float heat)
{
    // The mixes split the heat into thirds and rely on Mix to hold its share between 0 and 1. For
    // 0.5 the shares are 1.5, 0.5 and -0.5, which gives a colour halfway from orange to yellow.
    const Rgba ember = Mix(Rgb(0x781808), Rgb(0xF86818), heat * 3);
    return Mix(Mix(ember, Rgb(0xFFD848), heat * 3 - 1), Rgb(0xFFFCE8), heat * 3 - 2).Faded(heat > 0.05f);
}

float Turbulence(Spot at)
{
    // 8 * 4 and 4 * 8 both make 32, the distance Fireball scrolls in one cycle. Change these
    // numbers together, or its loop may show a jump.
    return 0.65f * Noise(at.x / 8, at.y / 8, 1, 4) + 0.35f * Noise(at.x / 4, at.y / 4, 2, 8);
}

Painting Blast(int side, float age)
{
    // Grows fast at first, then slower: for a side of 96 from about 13.6 at age 0 to 48 at age 1.
    const float radius = side * 0.5f * std::sqrt(0.08f + 0.92f * age);
    return Painting({side, side}).Shade([&](Spot at) {
        const float out = std::hypot(at.x - side / 2.f, at.y - side / 2.f) / radius;
        const float churn = Turbulence({at.x, at.y + 14 * age});
        // The first term cools outward and with age, the second eats holes that widen with age.
        // With a churn of 0.5 the centre has 1.1 at age 0, which is white, and about 0.05 at age
        // 1, where Flame turns transparent.
        return Flame((1 - out * out) * (0.75f + churn - 0.75f * age) - (0.3f + 0.6f * age) * (1 - churn));
    });
}

Painting Fireball(float phase)
{
    return Painting({48, 24}).Shade([&](Spot at) {
        // The head lies round (12, 12) with a radius of 11, and the tail is stretched to 36 on the
        // right, so the missile flies left, as the arrow does.
        const float out = std::hypot((at.x - 12) / (at.x < 12 ? 11 : 36), (at.y - 12) / 11);
        return Flame(1.35f * (1 - out) - 0.55f * Turbulence({at.x - 32 * phase, at.y * 1.5f}));
    });
}

Painting Sparkle(float phase)
{
    Painting stars({48, 76});
    for (int star = 0; star < 14; ++star) {
        // Each star starts at its own age and wraps round at 1, so the cycle closes without a
        // jump.
        const float age = Fraction(Scatter(star) + phase);
        // A star climbs from row 70 to about row 6 while it circles once. With rays of at most 4
        // it stays within the 48 by 76 canvas.
        const Point at{24 + Floor(Around(star * 0.382f + age, 18).x), 70 - Floor(64 * age)};
        const int ray = 1 + Floor(3 * std::sin(age * kFullTurn / 2));
        stars.Fill(Rect{-ray, 0, ray + 1, 1}.Moved(at), Rgb(0x98D8FF))
            .Fill(Rect{0, -ray, 1, ray + 1}.Moved(at), Rgb(0x98D8FF));
        stars.Set(at, Grey(1));
    }
    return stars;
}

Painting Arrow()
{
    Painting arrow({36, 9});
    arrow.Fill(Rect{4, 4, 34, 6}, kOak.colour).Fill(PolygonOutline({{0, 5}, {8, 1.5f}, {8, 8.5f}}), kSteel.colour);
    return arrow.Fill(PolygonOutline({{25, 5}, {30, 1}, {36, 1}, {32, 5}, {36, 9}, {30, 9}}), Rgb(0xE8E0D8));
}

Painting Lightning(int shape)
{
    constexpr Size kSize{80, 320};
    constexpr int kKinkHeight = 20;
    // The sideways range is 0 at index 0, so the bolt strikes the middle of the bottom edge, and
    // grows to 28 either way from index 4 on.
    const auto kink = [&](int index) { return (Scatter(index, shape) - 0.5f) * std::min(56.f, 14.f * index); };
    Painting bolt(kSize);
    for (int up = 0; up < kSize.height; ++up) {
        const float share = static_cast<float>(up % kKinkHeight) / kKinkHeight;
        // Rows are counted from the ground. For up = 30 the bolt is halfway between kinks 1 and 2,
        // in row 289.
        const Point at{kSize.width / 2 + Floor(Mix(kink(up / kKinkHeight), kink(up / kKinkHeight + 1), share)),
                       kSize.height - 1 - up};
        bolt.Fill(Rect{-3, 0, 4, 1}.Moved(at), Rgb(0x7890F8)).Fill(Rect{-1, 0, 2, 1}.Moved(at), Grey(1));
    }
    return bolt;
}

void AddEffects(SampleData& data)
{
    data.AddStatic(SampleArt::kArrow, {"arrow%s%", Flag::kArticleAn | Flag::kStackable, 1, 1}, Arrow());
    data.AddAnimatedStatic(SampleArt::kFireball, {"fireball"}, PaintCycle(6, Fireball), 1);
    data.AddAnimatedStatic(SampleArt::kSparkle, {"sparkle"}, PaintCycle(12, Sparkle), 1);
    // PaintCycle passes the age alone, so the lambda supplies the side.
    data.AddAnimatedStatic(SampleArt::kExplosion, {"explosion"},
                           PaintCycle(13, [](float age) { return Blast(96, age); }), 1);
    data.AddAnimatedStatic(SampleArt::kBurst, {"explosion"}, PaintCycle(9, [](float age) { return Blast(64, age); }),
                           1);

    for (int shape = 0; shape < kLightningShapes; ++shape)
        data.AddGump(kFirstLightning + shape, Lightning(shape).ToRaw());
}

const SampleContent kContent(AddEffects);

} // namespace
