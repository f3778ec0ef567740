// Commands that change how the world looks: light, time, weather, facet and effects.

#include <charconv>

#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

/// A command with one number, which the player may leave out.
void OnNumber(Scene& scene, const char* word, const char* help, int fallback, std::function<void(int)> run)
{
    scene.OnCommand(word, help, [fallback, run = std::move(run)](std::string_view text) {
        int number = fallback;
        std::from_chars(text.data(), text.data() + text.size(), number);
        run(number);
    });
}

struct Effect {
    std::uint8_t kind;
    GraphicId graphic;
    bool explodes = false;
};

/// A missile, lightning, a burst on the ground and a sparkle that follows the player.
constexpr Effect kEffects[] = {
    {0, SampleArt::kFireball, true}, {1, 0}, {2, SampleArt::kBurst}, {3, SampleArt::kSparkle}};

void ShowEffect(Scene& scene, const Effect& effect)
{
    constexpr std::uint8_t kSpeed = 5, kDuration = 20;
    const SceneObject& player = scene.Player();
    ByteWriter packet = BeginPacket(PacketId::GraphicEffect).U8(effect.kind).U32(player.serial).U32(0);
    packet.U16(effect.graphic);
    for (const TilePos end : {player.position, player.position + TilePos{5, -3}})
        packet.U16(end.x).U16(end.y).U8(end.z);
    scene.Send(packet.U8(kSpeed).U8(kDuration).U16(0).U8(effect.kind != 0).U8(effect.explodes));
}

} // namespace

void AddSights(Scene& scene)
{
    OnNumber(scene, ".light", "0 to 30: from day to night", 22,
             [&scene](int level) { scene.Send(BeginPacket(PacketId::GlobalLight).U8(level)); });
    OnNumber(scene, ".time", "0 to 23: set the hour", 12,
             [&scene](int hour) { scene.Send(BeginPacket(PacketId::GameTime).U8(hour)); });
    OnNumber(scene, ".weather", "0 to 35: that much snow", 30, [&scene](int amount) {
        constexpr std::uint8_t kSnow = 2, kClear = 255;
        scene.Send(BeginPacket(PacketId::Weather).U8(amount > 0 ? kSnow : kClear).U8(amount));
    });
    OnNumber(scene, ".facet", "0 or 1: go to that facet", 1, [&scene](int facet) {
        scene.Send(BeginExtendedPacket(ExtendedCommand::Facet).U8(facet != 0));
        scene.Teleport(scene.Player().position);
    });
    OnNumber(scene, ".effect", "0 to 3: a fireball, lightning, a burst, a sparkle", 0, [&scene](int number) {
        ShowEffect(scene, kEffects[static_cast<unsigned>(number) % std::size(kEffects)]);
    });
}
