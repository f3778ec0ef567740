// Commands that show what the view can draw: night, snow, a rider, a cave and a scripted run of effects.

#include <utility>

#include "sample_data/catalog.h"
#include "seam/world_presenter.h"
#include "test_server/scene/features.h"
#include "world/objects/layer.h"

namespace {

constexpr int kNight = 22;
constexpr TilePos kCave{SamplePlace::kHilltop.x, SamplePlace::kHilltop.y, -6};

void SendEffect(Scene& scene, const EffectRequest& effect)
{
    auto packet = BeginPacket(PacketId::GraphicEffect);
    packet.U8(static_cast<int>(effect.kind)).U32(effect.source.mobile).U32(effect.target.mobile).U16(effect.graphic);
    for (const TilePos at : {effect.source.position, effect.target.position})
        packet.U16(at.x).U16(at.y).U8(at.z);
    packet.U8(effect.speed).U8(effect.duration).U8(effect.reverse).U8(effect.bounce);
    scene.Send(packet.U8(effect.fixedDirection).U8(effect.explodes));
}

/// A gesture, sparks, a fireball and a bolt of lightning, one after another.
void CastSpells(Scene& scene, int repeats)
{
    constexpr int kCastAction = 16;
    constexpr int kCastFrames = 7;
    const SceneObject& player = scene.Player();
    const EffectEnd caster{player.serial, player.position};

    scene.Send(BeginPacket(PacketId::Sequence).U8(0));
    scene.Send(
        BeginPacket(PacketId::Animation).U32(player.serial).U16(kCastAction).U16(kCastFrames).U16(1).U8(0).U8(0).U8(0));
    SendEffect(scene, {.kind = EffectKind::Attached, .source = caster, .graphic = SampleArt::kSparkle, .duration = 15});
    SendEffect(scene, {.kind = EffectKind::Moving,
                       .source = caster,
                       .target = {.position = player.position + TilePos{7, -1, 0}},
                       .graphic = SampleArt::kFireball,
                       .speed = 2,
                       .explodes = true});
    SendEffect(scene, {.kind = EffectKind::Lightning, .source = caster});
    scene.Send(BeginPacket(PacketId::Sequence).U8(std::clamp(repeats, 1, 255)));
}

void DigCave(Scene& scene)
{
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
    if (SceneObject* mount = scene.WornBy(scene.Player(), kLayerMount))
        scene.Remove(*mount);
    else
        scene.Wear(scene.Player(), kLayerMount, {.name = "a mount", .graphic = SampleArt::kHorseMount});
}

} // namespace

void AddSights(Scene& scene)
{
    scene.OnCommand(".night", "set the darkness, from 0 for day to 30", [&scene](std::string_view level) {
        scene.Send(BeginPacket(PacketId::GlobalLight).U8(NumberOr(level, kNight)));
    });
    scene.OnCommand(".snow", "let it snow, up to 50 thick; 0 ends it", [&scene](std::string_view thickness) {
        constexpr int kSnow = 2;
        constexpr int kClear = 255;
        const int count = NumberOr(thickness, 50);
        scene.Send(BeginPacket(PacketId::Weather).U8(count > 0 ? kSnow : kClear).U8(count).U8(0));
    });
    scene.OnCommand(".magic", "cast a run of spells N times",
                    [&scene](std::string_view repeats) { CastSpells(scene, NumberOr(repeats, 1)); });
    scene.OnCommand(".ride", "mount a horse, or get off it", [&scene](std::string_view) { MountOrDismount(scene); });
    scene.OnCommand(".cave", "go under the hill, or come back", [&scene, dug = false](std::string_view) mutable {
        if (!std::exchange(dug, true))
            DigCave(scene);
        scene.Teleport(scene.Player().position.z == kCave.z ? SamplePlace::kStart : kCave);
    });
}
