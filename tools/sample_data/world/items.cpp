// Things that can be carried.
#include "sample_data/world/statics.h"

namespace {

Sculpture Backpack()
{
    Sculpture pack;
    // The cut at the ground gives the pack a flat base to stand on.
    pack.Egg({0, 0, 10}, {11, 8, 14}, kHide).Cut({}, {0, 0, -1});
    // The flap is a slightly larger, darker egg, cut off below 13 so that only a hood over the top
    // remains.
    pack.Egg({0, 1, 15}, {11.3f, 8.6f, 10}, kHide * 0.75f).Cut({0, 0, 13}, {0, 0, -1});
    pack.Egg({0, 7, 5}, {6, 3.5f, 5}, kHide * 1.15f);
    pack.Box({-1.5f, 8, 10}, {1.5f, 10, 16}, kGoldLeaf);
    return pack;
}

Sculpture Bag()
{
    Sculpture bag;
    bag.Egg({0, 0, 7}, {9, 9, 8}, kHide * 1.3f);
    bag.Cone({0, 0, 14}, 2.5f, {0, 0, 20}, 5, kHide * 1.3f);
    bag.Rod({0, 0, 14.5f}, {0, 0, 16}, 3.6f, {Rgb(0xC03830)});
    return bag;
}

Sculpture Coins(int count)
{
    Sculpture heap;
    for (int coin = 0; coin < count; ++coin) {
        // Steps of 0.382 of a turn, with a radius growing by the square root, cover the ground
        // evenly for any count.
        const float out = 2.1f * std::sqrt(static_cast<float>(coin));
        // The slope is matched to the spread, so that the heap just reaches the ground. With 30
        // coins the middle one lies at about 8.2 and the last, 11.3 out, at 0.3. Change 2.1, 1.5
        // and 0.7 together.
        const Float3 at = Around(coin * 0.382f, out, 1.5f * std::sqrt(static_cast<float>(count)) - 0.7f * out);
        // A coin is a very short rod; the small sideways shift of its far end tips it at random.
        heap.Rod(at, at + Around(Scatter(coin), 0.4f, 1.3f), 3.4f, kGoldLeaf * (0.95f + 0.25f * Scatter(coin, 1)));
    }
    return heap;
}

Sculpture Potion(Rgba colour)
{
    constexpr Stuff kGlass{Rgb(0xC8E4EC), nullptr, 0.9f};
    Sculpture flask;
    flask.Ball({0, 0, 6}, 6, {colour, nullptr, 0.9f});
    flask.Cone({0, 0, 10}, 3, {0, 0, 16}, 2, kGlass);
    flask.Rod({0, 0, 16}, {0, 0, 19}, 1.8f, kOak);
    return flask;
}

Sculpture Apple()
{
    Sculpture apple;
    apple.Ball({0, 0, 5}, 5.5f, {Rgb(0xE03828), nullptr, 0.6f});
    apple.Rod({0, 0, 9}, {0, 1, 13}, 0.7f, kDarkOak);
    apple.Egg({2, -2, 12}, {2.5f, 2, 1}, {Rgb(0x60B040)});
    return apple;
}

Sculpture Bread()
{
    Sculpture loaf;
    loaf.Egg({0, 0, 2}, {13, 6, 6}, {Rgb(0xD89848), MottledPattern}).Cut({}, {0, 0, -1});
    // The cuts in the crust are lower towards the ends, following the curve of the loaf. In the
    // middle they reach 8.2 where the loaf is 8 high.
    for (const float x : {-5.f, 0.f, 5.f})
        loaf.Egg({x, 0, 6.6f - std::abs(x) / 10}, {1.2f, 4, 1.6f}, kLinen);
    return loaf;
}

Sculpture Cheese()
{
    Sculpture wedge;
    // A whole wheel, cut twice through its axis. What remains lies between east and north-east, a
    // wedge of 45 degrees.
    wedge.Rod({-6, 4, 0}, {-6, 4, 7}, 17, {Rgb(0xFCD458), MottledPattern})
        .Cut({-6, 4, 0}, {0, 1, 0})
        .Cut({-6, 4, 0}, {-1, -1, 0});
    return wedge;
}

Sculpture Book(Rgba colour, bool jewelled)
{
    Sculpture book;
    for (const float z : {0.f, 5.f})
        book.Box({-8, -10, z}, {8, 10, z + 1.2f}, {colour, MottledPattern});
    book.Box({-8.5f, -10, 0}, {-7, 10, 6.2f}, {colour * 0.8f});
    // The pages reach slightly into both covers, from 1 to 5, and stop 0.7 short of them at the
    // ends, so that the covers stand over.
    book.Box({-7, -9.3f, 1}, {7.3f, 9.3f, 5}, kLinen * 1.15f);
    book.Egg({0, 0, 6}, {4, 5, 0.8f}, kGoldLeaf);
    if (jewelled)
        book.Ball({0, 0, 6.5f}, 2.2f, {Rgb(0x60E0F0), nullptr, 0.9f});
    return book;
}

Sculpture Roll(float halfLength, float radius, Rgba ribbon)
{
    Sculpture roll;
    // The axis lies one radius up, so the roll rests on the ground whatever its thickness.
    roll.Rod({-halfLength, 0, radius}, {halfLength, 0, radius}, radius, kLinen * 1.1f);
    roll.Rod({-1.2f, 0, radius}, {1.2f, 0, radius}, radius + 0.5f, {ribbon});
    return roll;
}

Sculpture Sheet(Rgba mark, Float3 markSize)
{
    Sculpture sheet;
    sheet.Box({-11, -8, 0}, {11, 8, 0.6f}, {Rgb(0xE8D4A0), MottledPattern});
    for (const float x : {-11.f, 11.f})
        sheet.Rod({x, -8, 1.5f}, {x, 8, 1.5f}, 1.8f, kLinen);
    // Centred on the surface of the sheet, so that half of the mark is buried. The last size sets
    // how far it stands out: 0.3 for the map, 1 for the deed.
    sheet.Egg({0, 1, 0.6f}, markSize, {mark, LeafPattern});
    return sheet;
}

Sculpture Key()
{
    Sculpture key;
    for (int link = 0; link < 10; ++link)
        key.Ball(Around(link / 10.f, 3.5f) + Float3{-8, 0, 1}, 1.3f, kGoldLeaf);
    // The shaft starts at -5, inside the ring of balls, whose eastern side lies at -4.5, so the
    // two join.
    key.Rod({-5, 0, 1}, {10, 0, 1}, 1.1f, kGoldLeaf);
    key.Box({5, 0, 0}, {9, 5, 1.6f}, kGoldLeaf);
    return key;
}

Sculpture DyeTub()
{
    Sculpture tub;
    tub.Cone({}, 8, {0, 0, 11}, 10, kOak);
    // The dye is narrower than the tub's mouth and stands 0.3 above it, or the solid cone would
    // hide it.
    tub.Rod({0, 0, 10}, {0, 0, 11.3f}, 8.2f, {Grey(0.85f)});
    return tub;
}

void AddItems(SampleData& data)
{
    constexpr std::uint32_t kA = Flag::kArticleA, kStacks = Flag::kStackable, kHolds = kA | Flag::kContainer;
    constexpr int kBackpackLayer = 21;
    // Height and weight are 1 for everything carried. The quality field takes the layer here,
    // where lamps use it for the light shape; 0 stands for items that name no layer.
    const auto add = [&](GraphicId graphic, const char* name, std::uint32_t flags, const Sculpture& model,
                         int layer = 0) {
        data.AddStatic(graphic, {.name = name, .flags = flags, .height = 1, .weight = 1, .quality = layer},
                       Loose(model));
    };
    add(SampleArt::kBackpack, "backpack", kHolds, Backpack(), kBackpackLayer);
    add(SampleArt::kBag, "bag", kHolds, Bag());
    add(SampleArt::kCorpse, "corpse", kHolds, Bag());
    // Three consecutive ids for growing heaps of 1, 5 and 30 coins.
    add(SampleArt::kGold, "gold coin%s%", kStacks, Coins(1));
    add(SampleArt::kGold + 1, "gold coins", kStacks, Coins(5));
    add(SampleArt::kGold + 2, "gold coins", kStacks, Coins(30));
    add(SampleArt::kRedPotion, "red potion%s%", kA | kStacks, Potion(Rgb(0xE83040)));
    add(SampleArt::kBluePotion, "blue potion%s%", kA | kStacks, Potion(Rgb(0x4078F8)));
    add(SampleArt::kGreenPotion, "green potion%s%", kA | kStacks, Potion(Rgb(0x40C858)));
    add(SampleArt::kBandage, "bandage%s%", kA | kStacks, Roll(5, 4, Grey(0.85f)));
    add(SampleArt::kApple, "apple%s%", Flag::kArticleAn | kStacks, Apple());
    add(SampleArt::kBread, "bread", kStacks, Bread());
    add(SampleArt::kCheese, "cheese", kStacks, Cheese());
    add(SampleArt::kBook, "book", kA, Book(Rgb(0xA03830), false));
    add(SampleArt::kSpellbook, "spellbook", kHolds, Book(Rgb(0x5840A8), true), 1);
    // Further spellbooks that differ in id and cover only. The first row names the pair type so
    // that the others can be plain braces.
    for (const auto& [graphic, cover] : {std::pair<GraphicId, std::uint32_t>{8787, 0x383840},
                                         {8786, 0xB89838},
                                         {9100, 0x983030},
                                         {9120, 0x283858},
                                         {11600, 0x38804C}})
        add(graphic, "spellbook", kHolds, Book(Rgb(cover), true), 1);
    add(SampleArt::kScroll, "scroll", kA, Roll(12, 3, Rgb(0xC03030)));
    add(SampleArt::kMap, "map", kA | Flag::kMap, Sheet(Rgb(0x68A058), {7, 5, 0.3f}));
    add(SampleArt::kDeed, "deed", kA, Sheet(Rgb(0xC03030), {3, 3, 1}));
    add(SampleArt::kKey, "key", kA, Key());
    add(SampleArt::kDyeTub, "dye tub", kA | Flag::kPartialHue, DyeTub());
}

const SampleContent kContent(AddItems);

} // namespace
