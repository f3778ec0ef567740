// The troll west of the square, which fights whoever attacks it and leaves a corpse.
#include <cstdlib>
#include <utility>

#include "sample_data/catalog.h"
#include "test_server/scene/features.h"
#include "test_server/scene/vitals.h"
#include "world/combat/weapon_abilities.h"
#include "world/objects/direction.h"

namespace {

// Runs a single troll through one Fight object that the packet handlers and two timers share. An
// attack request starts the fight; from then on Chase moves the troll a tile at a time and
// PlayRound exchanges blows once the two are next to each other. The fight ends when the player is
// a ghost, strays too far from the lair, or kills the troll. Its death leaves a corpse with gold
// and sets a timer for the next troll.
constexpr TilePos kLair = SamplePlace::kStart + TilePos{-7, 0};
constexpr int kChaseRange = 8;
constexpr std::uint8_t kEnemy = 5;
// A bit in the flags of a mobile. Without it the player takes blows but returns none.
constexpr std::uint8_t kAtWar = 0x40;
constexpr Ticks kStepPeriod = 400;
constexpr Ticks kRoundPeriod = 1500;
constexpr Ticks kRespawnDelay = 30'000;
constexpr int kPlayerDamage = 14;
constexpr int kTrollDamage = 7;
constexpr int kPlayerSwing = 9;
constexpr int kTrollSwing = 4;

// The longer of the two distances: 3 across and 2 down make 3. A diagonal neighbour is at 1, so
// `<= 1` covers the eight tiles around and the tile itself.
int TilesBetween(TilePos one, TilePos other)
{
    return std::max(std::abs(one.x - other.x), std::abs(one.y - other.y));
}

// `fighting_` is true only while `troll_` is set, which is why the timers test the flag and then
// use the pointer. The callbacks hold `this`, so the object must not move.
class Fight {
public:
    explicit Fight(Scene& scene) : scene_(scene) { Spawn(); }

    void OnAttack(Serial target)
    {
        if (troll_ == nullptr || target != troll_->serial || IsGhost(scene_.Player()))
            return scene_.Tell("Only the troll west of the square will fight, and only the living.");
        SetFighting(true);
    }

    void OnTypedCommand(PacketReader& packet)
    {
        packet.Skip(4);
        // Other typed commands come in the same packet, those of the house among them, and are
        // passed over.
        if (packet.U16() != kArmAbilityCommand)
            return;
        packet.Skip(1);
        // Any ability but 0 arms, and 0 disarms; which one it was is not kept.
        abilityArmed_ = packet.U32() != 0;
    }

    /// The server has no map, so the troll stays near its lair, where the ground is level.
    void Chase()
    {
        if (!fighting_)
            return;
        const TilePos goal = scene_.Player().position;
        // Measured from the lair and not from the troll: a player 9 tiles from the lair ends the
        // fight even with the troll beside them.
        if (IsGhost(scene_.Player()) || TilesBetween(goal, kLair) > kChaseRange)
            return SetFighting(false);
        if (TilesBetween(goal, troll_->position) <= 1)
            return;
        const TilePos way = goal - troll_->position;
        // Cuts the way down to one step on each axis: an offset of {5, -2} becomes {1, -1}, a
        // diagonal step.
        const auto direction = DirectionOfOffset({std::clamp(way.x, -1, 1), std::clamp(way.y, -1, 1)});
        if (!direction)
            return;
        troll_->direction = *direction;
        troll_->position = StepFrom(troll_->position, troll_->direction);
        scene_.Update(*troll_);
    }

    void PlayRound()
    {
        SceneObject& player = scene_.Player();
        if (!fighting_ || TilesBetween(player.position, troll_->position) > 1)
            return;
        Strike(*troll_, kTrollSwing, player, kTrollDamage);
        // Tested after the troll's blow, which may have killed the player.
        if (IsGhost(player) || (player.flags & kAtWar) == 0)
            return;
        scene_.Send(BeginPacket(PacketId::Swing).U8(0).U32(player.serial).U32(troll_->serial));
        // The ability is spent here and not earlier, so it stays armed through rounds in which the
        // player does not strike. It doubles the damage from 14 to 28.
        Strike(player, kPlayerSwing, *troll_, TakeArmedAbility() ? 2 * kPlayerDamage : kPlayerDamage);
    }

private:
    void Spawn()
    {
        troll_ = &scene_.AddMobile({.name = "a troll",
                                    .graphic = SampleBody::kTroll,
                                    .position = kLair,
                                    .direction = kEast,
                                    .notoriety = kEnemy,
                                    .onDeath = [this] { LeaveCorpse(); }});
    }

    void SetFighting(bool fighting)
    {
        fighting_ = fighting;
        // Serial 0 tells the client that nobody is being fought. Starting a fight needs a living
        // troll.
        scene_.Send(BeginPacket(PacketId::AttackTarget).U32(fighting ? troll_->serial : 0));
    }

    bool TakeArmedAbility()
    {
        if (abilityArmed_)
            scene_.Send(BeginExtendedPacket(ExtendedCommand::ClearWeaponAbility));
        // Hands back the old value and disarms in one go, so arming lasts for one blow.
        return std::exchange(abilityArmed_, false);
    }

    void Strike(const SceneObject& attacker, int action, SceneObject& victim, int damage)
    {
        constexpr int kFrames = 5;
        const TilePos at = victim.position;
        scene_.Send(BeginPacket(PacketId::Animation).U32(attacker.serial).U16(action).U16(kFrames).U16(1));
        scene_.Send(BeginPacket(PacketId::Sound).U8(1).U16(SampleSound::kHit).U16(0).U16(at.x).U16(at.y).U16(at.z));
        Hurt(scene_, victim, damage);
    }

    void LeaveCorpse()
    {
        // Comes before the pointer is cleared, so that the timers do not go on fighting a troll
        // that is gone.
        SetFighting(false);
        SceneObject& dead = *std::exchange(troll_, nullptr);
        // The amount of a corpse carries the body it came from, and the direction is that of the
        // dead troll.
        SceneObject& corpse = scene_.AddItem({.name = "a troll's corpse",
                                              .graphic = SampleArt::kCorpse,
                                              .position = dead.position,
                                              .amount = dead.graphic,
                                              .direction = dead.direction});
        scene_.AddItem({.name = "gold",
                        .graphic = SampleArt::kGold,
                        .position = {40, 100},
                        .amount = 60,
                        .parent = corpse.serial});
        // Names both serials, so it is sent while the troll is still in the scene; `dead` must not
        // be used after Remove.
        scene_.Send(BeginPacket(PacketId::DeathAction).U32(dead.serial).U32(corpse.serial));
        scene_.Remove(dead);
        scene_.After(kRespawnDelay, [this] { Spawn(); });
    }

    Scene& scene_;
    SceneObject* troll_ = nullptr; ///< Null while it is dead.
    bool fighting_ = false;
    bool abilityArmed_ = false;
};

} // namespace

void AddFight(Scene& scene)
{
    const auto fight = std::make_shared<Fight>(scene);
    scene.On(PacketId::AttackRequest, [fight](PacketReader packet) { fight->OnAttack(packet.U32()); });
    scene.On(PacketId::TypedCommand, [fight](PacketReader packet) { fight->OnTypedCommand(packet); });
    scene.Every(kStepPeriod, [fight] { fight->Chase(); });
    scene.Every(kRoundPeriod, [fight] { fight->PlayRound(); });
    scene.OnCommand(".abilities", "open the book of weapon abilities", [&scene](std::string_view) {
        constexpr Serial kNoObject = 0xFFFFFFFF;
        constexpr GumpArtId kAbilityBook = 11010;
        scene.Send(BeginPacket(PacketId::OpenContainer).U32(kNoObject).U16(kAbilityBook));
    });
}
