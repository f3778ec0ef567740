/*
 * Computes the login pictures from noise and outlines, without any image files. PaintVista works
 * from back to front: it shades sky and sea pixel by pixel, then lays the sun, two mountain
 * ranges, the town and the boat over them, so the order of the calls decides what hides what. The
 * scene's parts share the horizon and the sun's position, which keeps glow, reflection and ridges
 * in line. The map has its own shading function, with roads, peaks and lettering on top; Dithered
 * works on any finished picture.
 */
#include "sample_data/gumps/vista.h"

#include <cmath>

#include "sample_data/gumps/kit.h"
#include "sample_data/paint/typeface.h"

namespace {

constexpr Size kScreen{640, 480};
constexpr float kHorizon = 268;
constexpr Spot kSun{236, 246};
constexpr Rgba kSunlight = Rgb(0xFFE0A0);
constexpr Rgba kNightLand = Rgb(0x141A2C);

/// Noise with finer detail on it.
float Rough(float x, float y, int seed)
{
    // The weights add up to 1, so the result keeps the range of Noise. Three seeds are used up, so
    // callers should choose theirs at least three apart.
    return 0.6f * Noise(x, y, seed) + 0.28f * Noise(2.3f * x, 2.3f * y, seed + 1) +
           0.12f * Noise(6 * x, 6 * y, seed + 2);
}

Rgba SkyAt(Spot at)
{
    const float height = 1 - at.y / kHorizon;
    // Narrowing the sideways distance widens the glow: it fades to about a third 55 pixels above
    // the sun, but 100 pixels beside it.
    const float fromSun = std::hypot((at.x - kSun.x) * 0.55f, at.y - kSun.y);
    const Rgba sky = Mix(Mix(Rgb(0xF09858), Rgb(0x8A5478), height * 2.8f), Rgb(0x141E44), (height - 0.25f) * 1.5f);
    return Mix(sky, kSunlight, std::exp(-fromSun / 55));
}

Rgba CloudySkyAt(Spot at)
{
    // Dividing x by 130 but y by only 16 stretches the noise into flat streaks. The second factor
    // keeps the top 30 rows clear.
    const float cloud = SmoothStep(0.52f, 0.8f, Rough(at.x / 130, at.y / 16, 3)) * SmoothStep(30, 150, at.y);
    // The threshold rises with y and reaches 1 at row 150, so the stars thin out towards the
    // horizon.
    const bool star = Scatter(Floor(at.x), Floor(at.y), 7) > 0.997f + at.y * 0.00002f;
    const Rgba sky = Mix(SkyAt(at), Mix(Rgb(0x5A4470), Rgb(0xFFC090), at.y / kHorizon), cloud * 0.75f);
    return star ? Mix(sky, kIvory, 0.7f) : sky;
}

Rgba SeaAt(Spot at)
{
    const float depth = at.y - kHorizon;
    // Needs a depth of at least 0 for the root. The divisor grows from 9 at the horizon to about
    // 55 at the bottom, so nearer waves are broader; 99 keeps the noise coordinate positive left
    // of the sun.
    const float wave = Noise(at.x / (9 + depth * 0.22f) - kSun.x / (9 + depth * 0.22f) + 99, std::sqrt(depth) * 7, 11);
    const float lane = std::exp(-std::abs(at.x - kSun.x) / (16 + depth * 0.3f) - depth / 260);
    // Mirrors SkyAt, without clouds or stars. Even the bottom row, with a full wave, still samples
    // just inside the top of the sky.
    const Rgba mirrored = SkyAt({at.x, kHorizon - depth * 1.1f - wave * 30});
    return Mix(Mix(mirrored, Rgb(0x101C38), 0.4f + depth / 480), kSunlight, lane * SmoothStep(0.4f, 0.85f, wave));
}

/// Fills from `top` of each column down to `bottom` of it.
template <class Top, class Bottom>
void DrawLand(Painting& vista, Top top, Bottom bottom, Rgba colour)
{
    for (int x = 0; x < kScreen.width; ++x) {
        const float ridge = top(static_cast<float>(x));
        // The first row is blended by the part of it below the ridge: a ridge at 250.25 gives row
        // 250 a strength of 0.75. Where the bottom is above the ridge, nothing is drawn.
        for (int y = Floor(ridge), end = Floor(bottom(static_cast<float>(x))); y < end; ++y)
            vista.Blend({x, y}, colour.Faded(Clamp01(y + 1 - ridge)));
    }
}

float HeadlandTop(float x)
{
    return kHorizon + 16 - 74 * SmoothStep(330, 600, x) - 10 * Rough(x / 30, 0, 21) * SmoothStep(330, 380, x);
}

void DrawHouse(Painting& vista, int x, Size walls, float roof)
{
    // Sinks the house four pixels into the slope. Land and walls share one colour, so the overlap
    // doesn't show.
    const int ground = Floor(HeadlandTop(static_cast<float>(x))) + 4;
    const Rect box{x, ground - walls.height, x + walls.width, ground};
    const auto top = static_cast<float>(box.top + 1);
    vista.Fill(box, kNightLand);
    vista.Fill(PolygonOutline({{box.left - 2.f, top}, {x + walls.width / 2.f, top - roof}, {box.right + 2.f, top}}),
               kNightLand);
    for (int y = box.top + 4; y < box.bottom - 5; y += 9) {
        for (int left = x + 3; left < box.right - 4; left += 6) {
            if (Scatter(left, y, 5) > 0.4f)
                vista.Fill(Rect::At({left, y}, {2, 4}), Rgb(0xFFCC66));
        }
    }
}

void DrawTown(Painting& vista)
{
    // Left of 330 this lower edge lies above HeadlandTop, so the land begins there.
    DrawLand(
        vista, HeadlandTop, [](float x) { return kHorizon + 16 + (x - 330) * 0.06f; }, kNightLand);
    for (int x = 392; x < kScreen.width; x += 21)
        DrawHouse(vista, x, {17, 14 + Floor(Scatter(x) * 12)}, 9);
    DrawHouse(vista, 494, {14, 52}, 24);
    DrawHouse(vista, 560, {34, 38}, 12);
    DrawHouse(vista, 590, {14, 62}, 20);
}

void DrawBoat(Painting& vista, Spot keel)
{
    const auto fill = [&](std::vector<Spot> corners) {
        // The corners are offsets from the keel, with negative y upwards; the copy is shifted in
        // place.
        for (Spot& corner : corners)
            corner = {keel.x + corner.x, keel.y + corner.y};
        vista.Fill(PolygonOutline(std::move(corners)), kNightLand);
    };
    fill({{-18, -5}, {20, -6}, {13, 0}, {-13, 0}});
    fill({{0, -42}, {15, -8}, {0, -7}});
    fill({{-2, -36}, {-2, -7}, {-15, -8}});
}

Rgba CountryAt(Spot at)
{
    const float land = 1.08f - (at.x * 0.9f + at.y) / 480 + 0.3f * (Rough(at.x / 55, at.y / 55, 31) - 0.5f);
    const float river = std::abs(at.x - 208 - 26 * std::sin((at.y - 86) / 44)) - 2 - at.y / 90;
    // Roughly the distance in pixels to the nearer water, sea or river, and negative in either.
    // The factor 200 brings the coast's slope to about that scale.
    const float dry = std::min(land * 200, river);
    const Rgba paper = kParchment * (0.95f + 0.08f * Noise(at.x / 9, at.y / 9, 35));
    if (dry < 0)
        return Mix(paper, Rgb(0x5C94B0), 0.5f + 0.12f * SmoothStep(0.6f, 1, std::sin(dry * 0.7f)) * std::exp(dry / 40));
    const float green = SmoothStep(0.35f, 0.7f, Rough(at.x / 60, at.y / 60, 41)) * SmoothStep(4, 20, dry);
    // Leather darkens the first two units of the bank, and green starts only beyond four.
    return Mix(Mix(paper, Rgb(0x86A058), 0.55f * green), kLeather, 1 - dry / 2);
}

} // namespace

Painting PaintVista()
{
    Painting vista(kScreen);
    vista.Shade([](Spot at) { return at.y < kHorizon ? CloudySkyAt(at) : SeaAt(at); });
    vista.Fill(DiscOutline(kSun, 17), Rgb(0xFFF4D0));
    const auto horizon = [](float) { return kHorizon + 1; };
    const auto range = [](float height, int seed) {
        return [=](float x) {
            // The last factor flattens the range at the sun's column and restores its full height
            // 230 pixels away, which leaves the sun a gap.
            return kHorizon - height * Rough(x / 70, 0, seed) * SmoothStep(0, 230, std::abs(x - kSun.x));
        };
    };
    DrawLand(vista, range(120, 13), horizon, Rgb(0x6A4A70));
    DrawLand(vista, range(62, 17), horizon, Rgb(0x3C3458));
    DrawTown(vista);
    DrawBoat(vista, {150, kHorizon + 15});
    return vista;
}

Painting Dithered(const Painting& picture, float light)
{
    constexpr int kPattern[] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    Painting grainy(picture.GetSize());
    ForEachPoint(picture.Bounds(), [&](Point at) {
        // Subtracting 7.5 centres the pattern on zero, so the average brightness stays. The
        // largest nudge, 7.5/496, is just under half a step of a five-bit channel.
        const float nudge = (kPattern[at.y % 4 * 4 + at.x % 4] - 7.5f) / (16 * 31);
        const Rgba colour = picture.At(at) * light;
        grainy.Set(at, {colour.red + nudge, colour.green + nudge, colour.blue + nudge, colour.alpha});
    });
    return grainy;
}

Painting PaintKestrel(int wingspan, Rgba colour)
{
    // The right half, from the beak to the tail, in hundredths of the wingspan.
    constexpr Spot kHalf[] = {{0, 9},   {3, 12},  {4, 18}, {12, 15}, {24, 9}, {36, 7}, {50, 10}, {41, 15},
                              {32, 21}, {20, 27}, {6, 31}, {3, 38},  {9, 55}, {4, 57}, {0, 58}};
    const float unit = wingspan / 100.f;
    std::vector<Spot> corners;
    for (const Spot corner : kHalf)
        corners.push_back({(50 + corner.x) * unit, corner.y * unit});
    // Walks back up the left side, skipping tail and beak, which lie on the middle line and would
    // be doubled: 15 points become 28 corners.
    for (std::size_t i = std::size(kHalf) - 2; i > 0; --i)
        corners.push_back({(50 - kHalf[i].x) * unit, kHalf[i].y * unit});
    return Painting({wingspan, wingspan * 5 / 8}).Fill(PolygonOutline(corners), colour);
}

Painting PaintCountryMap(Size size)
{
    // Roads, peaks and names have fixed pixel positions, so another size crops or extends the map
    // and doesn't scale it.
    constexpr Spot kSquare{168, 164};
    Painting map(size);
    map.Shade(CountryAt);
    for (const Spot end : {Spot{130, 136}, {204, 138}, {126, 198}, {236, 234}, {208, 86}})
        map.Fill(LineOutline(kSquare, end, 2), kLeather.Faded(0.6f));
    map.Fill(LineOutline({130, 136}, {92, 78}, 2), kLeather.Faded(0.6f));
    map.Fill(LineOutline({126, 198}, {78, 254}, 2), kLeather.Faded(0.6f));
    map.Fill(LineOutline({236, 234}, {276, 260}, 4), kLeather);
    for (const Spot peak : {Spot{56, 34}, {82, 24}, {112, 36}, {34, 62}, {140, 26}, {40, 96}}) {
        map.Emboss(PolygonOutline({peak, {peak.x + 17, peak.y + 26}, {peak.x - 17, peak.y + 26}}), Rgb(0xB09C78), 5);
    }
    map.Draw({40, 156}, PaintText("Saltmere", 17, kInk));
    map.Draw({206, 298}, PaintText("The Grey Sea", 14, kSlate, Lettering::Serif));
    // Brass goes on last: drawn first, it would vanish under the wider leather.
    return map.Stroke(BoxOutline(map.Bounds()), 4, kLeather).Stroke(BoxOutline(map.Bounds()), 2, kBrass);
}
