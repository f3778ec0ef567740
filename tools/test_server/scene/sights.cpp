// Commands that change how the world looks: light, time, weather, facet and effects; and a mount and a cave.

#include <charconv>
#include <utility>

#include "sample_data/catalog.h"
#include "test_server/scene/features.h"
#include "world/objects/layer.h"

namespace {

// Straight below the hilltop. Its height also tells the ".cave" command whether the player is down
// there.
constexpr TilePos kCave{SamplePlace::kHilltop.x, SamplePlace::kHilltop.y, -6};

/// A command with one number, which the player may leave out.
void OnNumber(Scene& scene, const char* word, const char* help, int fallback, std::function<void(int)> run)
{
    scene.OnCommand(word, help, [fallback, run = std::move(run)](std::string_view text) {
        int number = fallback;
        // from_chars leaves the number alone when the text does not start with one, so the
        // fallback stands. ".light" with nothing after it thus sends 22.
        std::from_chars(text.data(), text.data() + text.size(), number);
        run(number);
    });
}

struct Effect {
    std::uint8_t kind;
    GraphicId graphic;
    bool explodes = false;
};

constexpr Effect kMissile{0, SampleArt::kFireball, true};
constexpr Effect kLightning{1, 0};
constexpr Effect kBurstOnGround{2, SampleArt::kBurst};
constexpr Effect kSparkleOnPlayer{3, SampleArt::kSparkle};
// Each effect sits at the index equal to its kind, in the order that the help of ".effect" gives.
constexpr Effect kEffects[] = {kMissile, kLightning, kBurstOnGround, kSparkleOnPlayer};

void ShowEffect(Scene& scene, const Effect& effect)
{
    constexpr std::uint8_t kSpeed = 5, kDuration = 20;
    const SceneObject& player = scene.Player();
    ByteWriter packet = BeginPacket(PacketId::GraphicEffect).U8(effect.kind).U32(player.serial).U32(0);
    packet.U16(effect.graphic);
    // Both ends are written for every kind: the player's tile, and one 5 further in x and 3 less
    // in y. From 1058, 1063 that is 1063, 1060.
    for (const TilePos end : {player.position, player.position + TilePos{5, -3}})
        packet.U16(end.x).U16(end.y).U8(end.z);
    scene.Send(packet.U8(kSpeed).U8(kDuration).U16(0).U8(effect.kind != 0).U8(effect.explodes));
}

/// Particles on the player and nothing else: the particle file is the effect's number less one.
void ShowParticles(Scene& scene, int effect)
{
    constexpr std::uint8_t kOnMobile = 3, kDuration = 30;
    const SceneObject& player = scene.Player();
    ByteWriter packet = BeginPacket(PacketId::ParticleEffect).U8(kOnMobile).U32(player.serial).U32(0).U16(0);
    // Start and end are the same tile, as the particles stay on the player.
    for (int end = 0; end < 2; ++end)
        packet.U16(player.position.x).U16(player.position.y).U8(player.position.z);
    packet.U8(0).U8(kDuration).U16(0).U8(1).U8(0).U32(0).U32(0);
    scene.Send(packet.U16(effect).U16(0).U16(0).U32(player.serial).U8(0).U8(0).U8(0));
}

/// The client records these and plays one after another.
void CastSpells(Scene& scene, int repeats)
{
    constexpr int kCastAction = 16, kCastFrames = 7;
    // A 0 opens the recording, and whatever is sent up to the closing packet becomes part of it.
    scene.Send(BeginPacket(PacketId::Sequence).U8(0));
    scene.Send(BeginPacket(PacketId::Animation).U32(scene.Player().serial).U16(kCastAction).U16(kCastFrames).U16(1));
    for (const Effect& effect : {kSparkleOnPlayer, kMissile, kLightning})
        ShowEffect(scene, effect);
    // Closes the recording with the number of times to play it. The clamp keeps out 0, which has
    // the other meaning above, and anything too large for one byte.
    scene.Send(BeginPacket(PacketId::Sequence).U8(std::clamp(repeats, 1, 255)));
}

void DigCave(Scene& scene)
{
    // Two tiles each way from the middle make a floor of 5 by 5, or 25 items.
    constexpr int kReach = 2;
    for (int dx = -kReach; dx <= kReach; ++dx) {
        for (int dy = -kReach; dy <= kReach; ++dy)
            scene.AddItem({.name = "rock", .graphic = SampleArt::kStoneFloor, .position = kCave + TilePos{dx, dy, 0}});
    }
    scene.AddItem({.name = "a campfire",
                   .graphic = SampleArt::kCampfire,
                   .position = kCave + TilePos{1, -1, 0},
                   .direction = SampleLight::kLarge});
}

void MountOrDismount(Scene& scene)
{
    // The item on the mount layer is the only record of riding, so its presence decides which way
    // the command goes.
    if (SceneObject* mount = scene.WornBy(scene.Player(), kLayerMount))
        scene.Remove(*mount);
    else
        scene.Wear(scene.Player(), kLayerMount, {.name = "a mount", .graphic = SampleArt::kHorseMount});
}

} // namespace

void AddSights(Scene& scene)
{
    OnNumber(scene, ".light", "0 to 31: from day to night (0 to 30 in client)", 22,
             [&scene](int level) { scene.Send(BeginPacket(PacketId::GlobalLight).U8(level)); });
    OnNumber(scene, ".time", "0 to 23: set the hour", 12,
             [&scene](int hour) { scene.Send(BeginPacket(PacketId::GameTime).U8(hour)); });
    OnNumber(scene, ".weather", "0 to 35: that much snow", 30, [&scene](int amount) {
        constexpr std::uint8_t kSnow = 2, kClear = 255;
        // An amount of 0 or less clears the sky instead of asking for snow.
        scene.Send(BeginPacket(PacketId::Weather).U8(amount > 0 ? kSnow : kClear).U8(amount));
    });
    OnNumber(scene, ".facet", "0 or 1: go to that facet", 1, [&scene](int facet) {
        scene.Send(BeginExtendedPacket(ExtendedCommand::Facet).U8(facet != 0));
        // The player stays on the spot, but this describes everything in sight again after the
        // change of facet, so it has to follow that packet.
        scene.Teleport(scene.Player().position);
    });
    OnNumber(scene, ".effect", "0 to 3: a fireball, lightning, a burst, a sparkle", 0, [&scene](int number) {
        // The cast keeps the index in range for negative numbers too: -1 becomes 4294967295, which
        // leaves 3, and 5 leaves 1.
        ShowEffect(scene, kEffects[static_cast<unsigned>(number) % std::size(kEffects)]);
    });
    OnNumber(scene, ".particles", "a particle effect on the player, by its number", 8001,
             [&scene](int effect) { ShowParticles(scene, effect); });
    OnNumber(scene, ".magic", "cast a run of spells that many times", 1,
             [&scene](int repeats) { CastSpells(scene, repeats); });
    scene.OnCommand(".ride", "mount a horse, or get off it", [&scene](std::string_view) { MountOrDismount(scene); });
    scene.OnCommand(".cave", "go under the hill, or come back", [&scene, dug = false](std::string_view) mutable {
        // The flag lives in the lambda itself, so the cave is dug on the first visit and found
        // ready on later ones.
        if (!std::exchange(dug, true))
            DigCave(scene);
        scene.Teleport(scene.Player().position.z == kCave.z ? SamplePlace::kStart : kCave);
    });
}
