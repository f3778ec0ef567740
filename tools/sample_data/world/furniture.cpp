// Furniture, street furniture and lamps. Everything is modelled facing south.
#include "sample_data/world/statics.h"

namespace {

constexpr Stuff kRedCloth{Rgb(0xB83C3C), FoldPattern};

/// A top on four legs.
Sculpture Trestle(float halfWidth, float halfDepth, float height)
{
    Sculpture trestle;
    trestle.Box({-halfWidth, -halfDepth, height - 2.5f}, {halfWidth, halfDepth, height}, kOak * 1.2f);
    // Legs are centred two units in from the edges, so both half sizes must be larger than that.
    // They end inside the top, which is 2.5 thick.
    for (const float x : {2 - halfWidth, halfWidth - 2}) {
        for (const float y : {2 - halfDepth, halfDepth - 2})
            trestle.Box({x - 1.3f, y - 1.3f, 0}, {x + 1.3f, y + 1.3f, height - 1}, kDarkOak);
    }
    return trestle;
}

Sculpture Chair()
{
    // The seat is a small trestle. The back stands on its north side, so whoever sits there faces
    // south.
    Sculpture chair = Trestle(7.5f, 7.5f, 12);
    for (const float x : {-6.f, 6.f})
        chair.Box({x - 1.3f, -8, 12}, {x + 1.3f, -5.5f, 32}, kDarkOak);
    for (const float z : {18.f, 26.f})
        chair.Box({-6, -7.5f, z}, {6, -6, z + 4.5f}, kOak);
    return chair;
}

Sculpture Counter()
{
    Sculpture counter;
    // A little wider than the tile, like the walls, so that counters in a row join without a seam.
    counter.Box({-16.3f, -9, 0}, {16.3f, 9, 21}, kPlanks * 0.8f);
    counter.Box({-16.3f, -12, 21}, {16.3f, 12, 24}, kOak);
    return counter;
}

Sculpture Bed()
{
    Sculpture bed;
    bed.Box({-12, -16, 0}, {12, -13, 26}, kDarkOak);
    bed.Box({-12, 14, 0}, {12, 16, 15}, kDarkOak);
    bed.Box({-11, -13, 4}, {11, 14, 12}, kLinen);
    // The blanket is wider and higher than the mattress by a little, or the two surfaces would
    // mix. It stops at y = -3 to leave the pillow bare.
    bed.Box({-11.6f, -3, 5}, {11.6f, 14, 13}, {Rgb(0x4868A8), FoldPattern});
    bed.Egg({0, -8, 13}, {8, 4, 2.5f}, kLinen * 1.1f);
    return bed;
}

Sculpture Bookcase()
{
    constexpr std::uint32_t kBindings[] = {0xA83830, 0x38609C, 0x3C8048, 0xC8A048, 0x70487C};
    Sculpture bookcase;
    bookcase.Box({-14, -16, 0}, {14, -11, 58}, kDarkOak * 0.6f);
    for (const float x : {-15.f, 13.f})
        bookcase.Box({x, -16, 0}, {x + 2, -7, 60}, kOak);
    for (int shelf = 0; shelf < 4; ++shelf) {
        // Shelves lie at 1, 20, 39 and 58. The last is the top board, so the loop below puts no
        // books on it.
        const float z = 1 + 19.f * shelf;
        bookcase.Box({-14, -16, z}, {14, -7, z + 2.5f}, kOak);
        for (int book = 0; book < 7 && shelf < 3; ++book) {
            // One luck gives both height and binding; the factor 97 keeps the two from going
            // together visibly. A luck of 0.5 makes a book 13 high with binding 48 % 5 = 3. It
            // must not be negative, as it ends up as an index.
            const float x = -12.5f + 3.6f * book, luck = Scatter(book, shelf);
            bookcase.Box({x, -12, z}, {x + 3, -7.5f, z + 11 + 4 * luck},
                         {Rgb(kBindings[static_cast<int>(luck * 97) % 5])});
        }
    }
    return bookcase;
}

Sculpture Barrel()
{
    Sculpture barrel;
    // A tall egg cut off at 0 and 28 keeps only its bulging middle: radius 11 at half height,
    // about 9.1 at the ends.
    barrel.Egg({0, 0, 14}, {11, 11, 25}, kOak).Cut({}, {0, 0, -1}).Cut({0, 0, 28}, {0, 0, 1});
    // The hoops are slices, two units high, of a slightly larger egg, so they follow the bulge of
    // the staves.
    for (const float z : {6.f, 20.f})
        barrel.Egg({0, 0, 14}, {11.5f, 11.5f, 26}, kIron * 1.3f)
            .Cut({0, 0, z}, {0, 0, -1})
            .Cut({0, 0, z + 2}, {0, 0, 1});
    // The lid ends 0.2 above the cut and is narrower than it, which leaves a rim of staves.
    barrel.Rod({0, 0, 27}, {0, 0, 28.2f}, 7.5f, kPlanks * 0.75f);
    return barrel;
}

Sculpture Crate()
{
    Sculpture crate;
    crate.Box({-9, -9, 0}, {9, 9, 18}, kPlanks);
    for (int side = 0; side < 4; ++side) {
        // The stance stays in force until the next In, so the rim on the next line is turned along
        // with this corner post. Its top is 0.1 higher than the post's, to keep the two apart.
        crate.In(Stance().Yawed(90.f * side)).Box({7, 7, 0}, {9.8f, 9.8f, 18.5f}, kOak * 0.8f);
        crate.Box({-9, 7, 16}, {9, 9.8f, 18.6f}, kOak * 0.8f);
    }
    return crate;
}

Sculpture Chest()
{
    Sculpture chest;
    // The body and its two gold bands are built alike; the bands only swell by 0.6 to lie on top.
    // The first row settles the type of the tuple for the others, so its numbers must be floats.
    for (const auto& [left, right, swell, stuff] : {std::tuple{-12.f, 12.f, 0.f, kOak * 0.9f},
                                                    {-9, -6.5f, 0.6f, kGoldLeaf * 0.85f},
                                                    {6.5f, 9, 0.6f, kGoldLeaf * 0.85f}}) {
        chest.Box({left, -7 - swell, 0}, {right, 7 + swell, 10}, stuff);
        // The lid is a lying cylinder cut off below 10.8. The body ends at 10, which leaves a dark
        // seam between them.
        chest.Rod({left, 0, 11}, {right, 0, 11}, 7 + swell, stuff).Cut({0, 0, 10.8f}, {0, 0, -1});
    }
    chest.Box({-2, 7, 7}, {2, 8, 13}, kGoldLeaf);
    return chest;
}

Sculpture Notice(float halfWidth, float bottom, int sheets)
{
    Sculpture notice;
    for (const float x : {1.5f - halfWidth, halfWidth - 1.5f})
        notice.Box({x - 1.5f, -2, 0}, {x + 1.5f, 0, 52}, kDarkOak);
    notice.Box({-halfWidth, 0, bottom}, {halfWidth, 1.5f, 50}, kPlanks);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // Sheets are 7 wide and 8.5 apart. On a board of half width 15 three of them span -12 to
        // 12, while a fourth would stick out past the edge. Scatter hangs them at uneven heights.
        const Float3 corner{3 - halfWidth + 8.5f * sheet, 1, bottom + 3 + 9 * Scatter(sheet, 5)};
        notice.Box(corner, corner + Float3{7, 1, 11}, kLinen * 1.1f);
    }
    return notice;
}

Sculpture Sign()
{
    // A notice board without sheets. Its board spans 32 to 50, so the emblem at 41 sits in the
    // middle.
    Sculpture sign = Notice(11, 32, 0);
    sign.Egg({0, 1.5f, 41}, {5, 1, 5.5f}, kGoldLeaf);
    return sign;
}

Sculpture MarketStall()
{
    Sculpture stall = Trestle(15, 11, 18);
    for (const float x : {-16.f, 16.f})
        stall.Rod({x, -10, 0}, {x, -10, 64}, 1.3f, kDarkOak);
    for (int fruit = 0; fruit < 18; ++fruit) {
        // Three rows of six, coloured by pairs of columns, so each kind of fruit fills a block of
        // two by three.
        const int column = fruit % 6;
        const int row = fruit / 6;
        const Rgba colour = Rgb(column < 2 ? 0xE04030 : column < 4 ? 0xF0A030 : 0x90C040);
        stall.Ball({-11.f + 4.4f * column, -3.f + 5 * row, 20}, 2.4f, {colour, nullptr, 0.3f});
    }
    // Everything added after this line is tilted with the awning, so the awning has to come last.
    stall.In(Stance().Moved({0, -4, 63}).Pitched(20));
    for (int stripe = 0; stripe < 6; ++stripe)
        stall.Box({-18.f + 6 * stripe, -12, 0}, {-12.f + 6 * stripe, 14, 1.5f}, stripe % 2 ? kLinen : kRedCloth);
    return stall;
}

Painting Fountain(float phase)
{
    constexpr Stuff kPool{Rgb(0x50A8C8), MottledPattern};
    Sculpture fountain;
    // Twelve stones, 30 degrees apart, close the ring: at the outer radius of 27 each has to cover
    // about 14.5 units, and they are 15 wide.
    for (int stone = 0; stone < 12; ++stone)
        fountain.In(Stance().Yawed(30.f * stone))
            .Box({-7.5f, 22, 0}, {7.5f, 27, 11}, kRock * (1.15f + 0.1f * (stone % 2)));
    // Goes back to the plain stance; otherwise the pool and the bowl would keep the turn of the
    // last stone.
    fountain.In({}).Rod({}, {0, 0, 7}, 23, kPool);
    fountain.Cone({}, 6, {0, 0, 26}, 3, kRock * 1.2f);
    fountain.Cone({0, 0, 25}, 4, {0, 0, 31}, 11, kRock * 1.2f);
    fountain.Rod({0, 0, 30}, {0, 0, 31.2f}, 9, kPool);
    for (int drop = 0; drop < 90; ++drop) {
        const float age = Fraction(Scatter(drop) + phase);
        // A throw from the upper bowl: the drop starts at height 33, peaks near 52 at age 0.4 and
        // comes down at 8, just above the pool, 17 units out. The wrapped age lets the cycle
        // repeat smoothly.
        fountain.Ball(Around(drop * 0.382f, 17 * age, 33 + 96 * age - 121 * age * age), 0.9f, Glowing(Rgb(0xD8F0FF)));
    }
    return Upright(fountain);
}

Sculpture Lamp(Rgba glass, float height)
{
    Sculpture lamp;
    lamp.Cone({}, 4.5f, {0, 0, 9}, 2, kIron);
    lamp.Rod({}, {0, 0, height}, 1.4f, kIron);
    // The head is modelled from its own origin at the top of the pole, so the height can change
    // without touching the parts below.
    lamp.In(Stance().Moved({0, 0, height})).Cone({0, 0, -3}, 1.5f, {}, 4, kIron);
    lamp.Cone({}, 3.6f, {0, 0, 12}, 5.6f, Glowing(glass));
    // The bars lean outward with the glass, 0.2 outside of it from bottom to top.
    for (int bar = 0; bar < 4; ++bar)
        lamp.Rod(Around(bar / 4.f, 3.8f), Around(bar / 4.f, 5.8f, 12), 0.5f, kIron);
    lamp.Cone({0, 0, 12}, 6.6f, {0, 0, 18}, 1, kIron);
    lamp.Ball({0, 0, 19}, 1.5f, kGoldLeaf);
    return lamp;
}

Sculpture Candle()
{
    Sculpture candle;
    candle.Rod({}, {0, 0, 1.5f}, 4, kGoldLeaf);
    candle.Rod({}, {0, 0, 11}, 1.6f, kLinen * 1.1f);
    candle.Egg({0, 0, 14}, {1.4f, 1.4f, 3}, Glowing(Rgb(0xFFD860)));
    return candle;
}

Painting Campfire(float phase)
{
    Sculpture fire;
    for (int i = 0; i < 9; ++i) {
        fire.Ball(Around(i / 9.f, 13, 1), 3.5f + Scatter(i), kRock * 0.85f);
        // Steps of 0.382 of a turn spread the logs without lining them up, and all of them lean
        // together at the centre.
        fire.Rod(Around(i * 0.382f, 10, 1), {0, 0, 7}, 1.7f, kDarkOak * 0.7f);
    }
    for (int flame = 0; flame < 34; ++flame) {
        const float age = Fraction(Scatter(flame, 1) + phase);
        // A flame shrinks from about 3.5 to 0.3 while it rises from 7 to 29 and draws in towards
        // the middle. It is all but gone when its age wraps round.
        const float size = 3.2f * (1.1f - age);
        fire.Egg(Around(flame * 0.382f, 5.5f * (1 - 0.7f * age), 7 + 22 * age), {size, size, 2 * size},
                 Glowing(Mix(Rgb(0xFFE870), Rgb(0xF04818), age + 0.5f * Scatter(flame, 2))));
    }
    return Upright(fire);
}

void AddLightShape(SampleData& data, int index, int diameter)
{
    Bytes intensities;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured from the centre of the pixel to the centre of the shape, in half diameters,
            // which keeps even sizes symmetrical. For a diameter of 4 the columns lie at -0.75,
            // -0.25, 0.25 and 0.75.
            const float out = std::hypot(2.f * x + 1 - diameter, 2.f * y + 1 - diameter) / diameter;
            // One byte per pixel, row by row, from 31 in the middle to 0 at the rim. Corners lie
            // beyond 1 and stay at 0.
            intensities.push_back(static_cast<std::uint8_t>(std::lround(31 * (1 - SmoothStep(0.05f, 1, out)))));
        }
    }
    data.AddLight(index, {diameter, diameter}, intensities);
}

void AddLights(SampleData& data)
{
    AddLightShape(data, 0, 180); // For an item whose server names no shape.
    AddLightShape(data, SampleLight::kLarge, 300);
    AddLightShape(data, SampleLight::kSmall, 130);
    AddLightShape(data, SampleLight::kMedium, 220);

    // For a light source, quality holds the index of a light shape added above.
    const RawStaticTile lamp{
        .name = "lamp", .flags = kObstacle | Flag::kLightSource, .height = 18, .quality = SampleLight::kLarge};
    data.AddStatic(SampleArt::kStreetLamp, lamp, Upright(Lamp(Rgb(0xFFF4C0), 66)));
    data.AddStatic(SampleArt::kAmberLamp, lamp, Upright(Lamp(Rgb(0xFFB038), 48)));
    data.AddStatic(SampleArt::kRedLamp, lamp, Upright(Lamp(Rgb(0xFF5048), 48)));
    data.AddStatic(SampleArt::kGreenLamp, lamp, Upright(Lamp(Rgb(0x68F078), 48)));
    data.AddStatic(SampleArt::kBlueLamp, lamp, Upright(Lamp(Rgb(0x70A8FF), 48)));
    data.AddStatic(SampleArt::kCandle, {"candle", Flag::kArticleA | Flag::kLightSource, 3, 1, SampleLight::kMedium},
                   Upright(Candle()));
    data.AddAnimatedStatic(SampleArt::kCampfire, {"campfire", lamp.flags, 4, 255, SampleLight::kLarge},
                           PaintCycle(6, Campfire), 2);
}

void AddFurniture(SampleData& data)
{
    const RawStaticTile chair{"chair", Flag::kArticleA, 1, 20};
    // The ids run east, south, west, north. The model faces south, so the first of them needs a
    // turn of -90.
    for (int turn = 0; turn < 4; ++turn)
        data.AddStatic(SampleArt::kChairEast + turn, chair, OnGrid(Chair(), Stance().Yawed(90.f * (turn - 1))));
    data.AddStatic(SampleArt::kBenchSouth, {"bench", Flag::kArticleA, 1}, OnGrid(Trestle(15, 6, 12)));
    // The same bench with width and depth exchanged, which saves a turn.
    data.AddStatic(SampleArt::kBenchEast, {"bench", Flag::kArticleA, 1}, OnGrid(Trestle(6, 15, 12)));
    // A model 24 high goes with a height of 6, and houses.cpp puts its candles 6 above the floor
    // that the table stands on. Change these together.
    data.AddStatic(SampleArt::kTable, {"table", kObstacle | Flag::kSurface, 6}, OnGrid(Trestle(14, 14, 24)));
    data.AddStatic(SampleArt::kCounter, {"counter", kObstacle | Flag::kSurface, 6}, OnGrid(Counter()));
    data.AddStatic(SampleArt::kBed, {"bed", kObstacle, 4}, OnGrid(Bed()));
    data.AddStatic(SampleArt::kSign, {"sign", kObstacle, 12}, OnGrid(Sign()));
    data.AddStatic(SampleArt::kMarketStall, {"market stall", kObstacle, 16}, OnGrid(MarketStall()));
    data.AddAnimatedStatic(SampleArt::kFountain, {"fountain", kObstacle, 10}, PaintCycle(8, Fountain), 1);

    const std::uint32_t store = kObstacle | Flag::kContainer;
    data.AddStatic(SampleArt::kBookcase, {"bookcase", store, 15}, OnGrid(Bookcase()));
    data.AddStatic(SampleArt::kBarrel, {"barrel", store, 7}, Upright(Barrel()));
    data.AddStatic(SampleArt::kCrate, {"crate", store, 5}, OnGrid(Crate()));
    // Three ids share one picture.
    for (const GraphicId chest : {SampleArt::kChest, SampleArt::kStrongbox, SampleArt::kShopStock})
        data.AddStatic(chest, {"chest", store, 4}, OnGrid(Chest()));
    data.AddStatic(SampleArt::kBulletinBoard, {"bulletin board", store, 13}, OnGrid(Notice(15, 24, 3)));

    Sculpture post;
    post.Rod({}, {0, 0, 18}, 4, kDarkOak * 1.2f);
    post.Rod({0, 0, 9}, {0, 0, 13}, 4.8f, {Rgb(0xC8B484), LeafPattern});
    data.AddStatic(TownArt::kMooringPost, {"mooring post", kObstacle, 5}, Upright(post));
    AddLights(data);
}

const SampleContent kContent(AddFurniture);

} // namespace
