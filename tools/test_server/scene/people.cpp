// The player, and the townsfolk and animals who stroll about.

#include "platform/random.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"
#include "world/objects/direction.h"
#include "world/objects/layer.h"

namespace {

constexpr Ticks kWanderPeriod = 700;
constexpr std::uint8_t kAttackable = 3;
/// The status bit that tells a woman from a man.
constexpr std::uint8_t kFemale = 0x02;

// Serves the player and the townsfolk alike. Name and position must be set before, since Update
// sends the person from here.
void Embody(Scene& scene, SceneObject& person, const Appearance& looks)
{
    person.graphic = looks.female ? SampleBody::kWoman : SampleBody::kMan;
    // Changes only this one bit and keeps the other flags.
    person.flags = static_cast<std::uint8_t>(looks.female ? person.flags | kFemale : person.flags & ~kFemale);
    person.hue = looks.skinHue;
    person.direction = kSouth;
    // The person goes out before the clothes, which refer to it as their wearer.
    scene.Update(person);

    scene.Wear(person, kLayerShoes, {.name = "boots", .graphic = SampleArt::kBoots});
    scene.Wear(person, kLayerShirt, {.name = "a shirt", .graphic = SampleArt::kShirt, .hue = looks.shirtHue});
    // Character creation offers a woman the colour of a skirt.
    if (looks.female)
        scene.Wear(person, kLayerSkirt, {.name = "a skirt", .graphic = SampleArt::kSkirt, .hue = looks.pantsHue});
    else
        scene.Wear(person, kLayerPants, {.name = "trousers", .graphic = SampleArt::kPants, .hue = looks.pantsHue});
    // Style 0 means none, so no item is made for a bald head or, below, a bare chin.
    if (looks.hairStyle != 0)
        scene.Wear(person, kLayerHair, {.name = "hair", .graphic = looks.hairStyle, .hue = looks.hairHue});
    if (looks.beardStyle != 0)
        scene.Wear(person, kLayerFacialHair, {.name = "a beard", .graphic = looks.beardStyle, .hue = looks.beardHue});
}

/// The server has no map, so the area must be level and free.
void Wander(Scene& scene, SceneObject& mobile, Rect area)
{
    // The timer keeps references, so the mobile must stay at its address for as long as the timer
    // runs. The generator is seeded with the serial to give each mobile a walk of its own, and it
    // lives in the mutable lambda from one step to the next.
    scene.Every(kWanderPeriod, [&scene, &mobile, area, random = RandomGenerator(mobile.serial)]() mutable {
        // Of the five choices 0 rests, 1 turns and the other three walk on.
        enum { kRest, kTurn, kChoices = 5 };
        const int choice = random.Next() % kChoices;
        if (choice == kRest)
            return;
        const TilePos next = StepFrom(mobile.position, mobile.direction);
        // A step that would leave the area becomes a turn on the spot. The new direction is random
        // and may lead out again; then the next round turns once more. So a mobile that starts
        // inside stays inside.
        if (choice == kTurn || !area.Contains({next.x, next.y}))
            mobile.direction = static_cast<std::uint8_t>(random.Next() % kDirectionCount);
        else
            mobile.position = next;
        scene.Update(mobile);
    });
}

} // namespace

// Must come before anything that uses GetBackpack, as the backpack is put on here.
void AddPlayer(Scene& scene, const std::string& name, const Appearance& appearance)
{
    SceneObject& player = scene.Player();
    player.name = name;
    player.position = SamplePlace::kStart;
    Embody(scene, player, appearance);
    scene.Wear(player, kLayerBackpack, {.name = "a backpack", .graphic = SampleArt::kBackpack});
}

SceneObject& AddPerson(Scene& scene, const std::string& name, const Appearance& appearance, TilePos position)
{
    SceneObject& person = scene.AddMobile({.name = name, .position = position});
    Embody(scene, person, appearance);
    return person;
}

// Does not test for a missing backpack, so it may be called only after AddPlayer.
SceneObject& GetBackpack(Scene& scene)
{
    return *scene.WornBy(scene.Player(), kLayerBackpack);
}

void AddWanderers(Scene& scene)
{
    const auto around = [](TilePos center, int tiles) { return Rect::At({center.x, center.y}, {1, 1}).Grown(tiles); };
    const TilePos start = SamplePlace::kStart;
    // Maren and Tobin start three tiles to the side, so a smaller square would leave them outside
    // it.
    const Rect square = around(start, 3);

    const Appearance maren{.female = true,
                           .skinHue = SampleHue::kSkin + 3,
                           .hairStyle = SampleArt::kLongHair,
                           .hairHue = SampleHue::kHair + 20,
                           .shirtHue = SampleHue::kRed,
                           .pantsHue = SampleHue::kGreen};
    // Party finds the two strollers by these names.
    Wander(scene, AddPerson(scene, "Maren", maren, {start.x + 3, start.y - 2, start.z}), square);

    const Appearance tobin{.skinHue = SampleHue::kSkin + 12,
                           .hairStyle = SampleArt::kPonyTail,
                           .hairHue = SampleHue::kHair,
                           .beardStyle = SampleArt::kShortBeard,
                           .beardHue = SampleHue::kHair,
                           .shirtHue = SampleHue::kYellow,
                           .pantsHue = SampleHue::kViolet};
    Wander(scene, AddPerson(scene, "Tobin", tobin, {start.x - 3, start.y + 2, start.z}), square);

    const TilePos meadow = SamplePlace::kFreePlot + TilePos{7, 0, 0}; // East of the house.
    // Both animals start on the same tile and part as their walks differ. They wear nothing, so a
    // plain double click opens no paperdoll for them.
    for (const auto& [name, body] : {std::pair{"a horse", SampleBody::kHorse}, {"a wolf", SampleBody::kWolf}}) {
        SceneObject& animal =
            scene.AddMobile({.name = name, .graphic = body, .position = meadow, .notoriety = kAttackable});
        Wander(scene, animal, around(meadow, 2));
    }
}
