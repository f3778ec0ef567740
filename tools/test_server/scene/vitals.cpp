/*
 * Keeps the mobiles' health and the player's mana, and tells the client when they change.
 * AddVitals hooks this to the scene: it answers status queries, lets the player recover on a
 * timer, and sets up a healer and a pet. Damage goes through Hurt, which at 0 hits turns the
 * player into a ghost, and Resurrect is the way back. A ghost is known by its body alone, so the
 * player's graphic is state that these functions share.
 */
#include "test_server/scene/vitals.h"

#include "net/requests/fields.h"
#include "net/requests/world_requests.h"
#include "sample_data/catalog.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"

namespace {

// Dying adds this to the body and Resurrect takes it off, so both must use the same number as
// IsGhost.
constexpr int kGhostBodyOffset = 2;
constexpr int kFullMana = SceneObject::kFullMana;
constexpr int kStamina = 45;
constexpr Ticks kRecoveryPeriod = 3000;

void SendHits(Scene& scene, const SceneObject& mobile)
{
    // The full value goes before the current one, the reverse of SendStatus.
    scene.Send(BeginPacket(PacketId::Hits).U32(mobile.serial).U16(SceneObject::kFullHealth).U16(mobile.hits));
}

void SetMana(Scene& scene, int mana)
{
    SceneObject& player = scene.Player();
    player.mana = mana;
    scene.Send(BeginPacket(PacketId::Mana).U32(player.serial).U16(kFullMana).U16(mana));
}

void AppendPlayerNumbers(Scene& scene, ByteWriter& packet)
{
    // Stands where SendStatus puts a 0 for anybody else, and announces the fields that follow,
    // whose order and widths must match it.
    constexpr int kVersion = 4;
    packet.U8(kVersion).U8(0).U16(70).U16(kStamina).U16(kFullMana); // Strength, dexterity and intelligence.
    packet.U16(kStamina).U16(kStamina).U16(scene.Player().mana).U16(kFullMana).U32(CountGold(scene));
    packet.U16(12).U16(38).U16(225).U8(1).U8(5); // Armour, weight, stat cap and followers.
    packet.U16(5).U16(3).U16(8).U16(4).U16(20);  // Four resistances and luck.
    packet.U16(9).U16(16).U32(150);              // Damage and tithing points.
}

void KillPlayer(Scene& scene)
{
    SceneObject& player = scene.Player();
    scene.Send(BeginPacket(PacketId::DeathScreen).U8(0));
    // Must happen once per death, or the body would no longer match IsGhost. Hurt sees to that by
    // ignoring a mobile that has no hits.
    player.graphic += kGhostBodyOffset;
    scene.Update(player);
}

void Resurrect(Scene& scene)
{
    SceneObject& player = scene.Player();
    // The body has to change back first, because Heal does nothing for a ghost. A living player is
    // only healed.
    if (IsGhost(player)) {
        player.graphic -= kGhostBodyOffset;
        scene.Update(player);
    }
    Heal(scene, player, SceneObject::kFullHealth);
}

void AddHealer(Scene& scene)
{
    const Appearance looks{
        .female = true, .skinHue = SampleHue::kSkin + 6, .shirtHue = SampleHue::kWhite, .pantsHue = SampleHue::kBlue};
    AddPerson(scene, "Ione the healer", looks, SamplePlace::kStart + TilePos{0, -6}).onDoubleClick =
        [&scene](SceneObject& healer) {
            scene.Say(healer, IsGhost(scene.Player()) ? "Rise, and take more care." : "Be well.");
            Resurrect(scene);
        };
}

void AddPet(Scene& scene)
{
    constexpr std::uint8_t kFriend = 2;
    SceneObject& pet = scene.AddMobile({.name = "Ash",
                                        .graphic = SampleBody::kWolf,
                                        .position = SamplePlace::kStart + TilePos{1, -6},
                                        .notoriety = kFriend,
                                        .isPet = true});
    scene.OnEnter([&scene, &pet] {
        scene.Send(BeginPacket(PacketId::CombatantList).U32(scene.Player().serial).U8(1).U32(pet.serial).U8(0));
    });
    scene.On(PacketId::Rename, [&scene, &pet](PacketReader packet) {
        if (packet.U32() != pet.serial)
            return;
        pet.name = packet.FixedText(kNameFieldWidth);
        SendStatus(scene, pet);
    });
}

} // namespace

void SendStatus(Scene& scene, const SceneObject& mobile)
{
    ByteWriter packet = BeginPacket(PacketId::MobileStatus).U32(mobile.serial).FixedText(mobile.name, kNameFieldWidth);
    packet.U16(mobile.hits).U16(SceneObject::kFullHealth).U8(mobile.isPet);
    // The player is told apart by address, so a copy of the player would get the short form.
    if (&mobile == &scene.Player())
        AppendPlayerNumbers(scene, packet);
    else
        packet.U8(0);
    scene.Send(packet);
}

bool IsGhost(const SceneObject& mobile)
{
    const int living = mobile.graphic - kGhostBodyOffset;
    return living == SampleBody::kMan || living == SampleBody::kWoman;
}

void Hurt(Scene& scene, SceneObject& mobile, int damage)
{
    const bool isPlayer = &mobile == &scene.Player();
    if (mobile.hits == 0 || (!isPlayer && !mobile.onDeath))
        return;
    // Hits stop at 0, but the packet shows the whole damage: 8 against 5 hits leaves 0 and reports
    // 8.
    mobile.hits = std::max(mobile.hits - damage, 0);
    scene.Send(BeginPacket(PacketId::Damage).U32(mobile.serial).U16(damage));
    SendHits(scene, mobile);
    // Comes last, when the client already has the damage and the empty hits.
    if (mobile.hits == 0)
        isPlayer ? KillPlayer(scene) : mobile.onDeath();
}

void Heal(Scene& scene, SceneObject& mobile, int health)
{
    if (IsGhost(mobile) || mobile.hits == SceneObject::kFullHealth)
        return;
    mobile.hits = std::min(mobile.hits + health, SceneObject::kFullHealth);
    SendHits(scene, mobile);
}

bool SpendMana(Scene& scene, int mana)
{
    // Having exactly enough will do: a cost of 4 from 4 leaves 0. When there is too little,
    // nothing is spent or sent.
    if (scene.Player().mana < mana)
        return false;
    SetMana(scene, scene.Player().mana - mana);
    return true;
}

void AddVitals(Scene& scene)
{
    AddHealer(scene);
    AddPet(scene);
    scene.On(PacketId::MobileQuery, [&scene](PacketReader packet) {
        packet.Skip(4);
        const MobileQuery query{packet.U8()};
        if (const SceneObject* mobile = scene.Find(packet.U32()); mobile != nullptr && query == MobileQuery::Status)
            SendStatus(scene, *mobile);
    });
    scene.OnEnter([&scene] {
        SendStatus(scene, scene.Player()); // A client that knows of no stamina does not run.
        constexpr int kWithStatLocks = 2;
        scene.Send(BeginExtendedPacket(ExtendedCommand::ExtendedStatus)
                       .U8(kWithStatLocks)
                       .U32(scene.Player().serial)
                       .U8(0)
                       .U8(0));
    });
    scene.Every(kRecoveryPeriod, [&scene] {
        // A ghost gets no health from this, but does regain mana. At full, neither sends a packet.
        Heal(scene, scene.Player(), 1);
        if (scene.Player().mana < kFullMana)
            SetMana(scene, std::min(scene.Player().mana + 4, kFullMana));
    });
    // The client hears nothing while the world fades out, and says when that has ended.
    scene.On(PacketId::DeathScreen, [&scene](PacketReader packet) {
        constexpr std::uint8_t kFadeEnded = 2;
        if (packet.U8() == kFadeEnded && IsGhost(scene.Player()))
            scene.Tell("The healer north of the square can raise you.");
    });
    scene.OnCommand(".die", "become a ghost",
                    [&scene](std::string_view) { Hurt(scene, scene.Player(), scene.Player().hits); });
}
