// What the server shows and plays: effects, actions, sounds, music, light, weather and the time of day.
#include <algorithm>

#include "audio/music/music.h"
#include "audio/sound/sound_effects.h"
#include "data/def_tables.h"
#include "seam/login_ui.h"
#include "seam/program_traits.h"
#include "seam/world_presenter.h"
#include "seam/world_presenter_2d.h"
#include "session/handlers/handlers.h"
#include "session/handlers/packet_fields.h"
#include "world/game_clock.h"
#include "world/objects/environment.h"
#include "world/objects/world_objects.h"
#include "world/weather.h"

namespace {

/// 0 unless the serial is that of a mobile in the world.
Serial ReadMobileSerial(PacketReader& packet)
{
    const Serial serial = packet.U32();
    // An unknown serial gives 0 and no failure. Its four bytes are used up either way, so the
    // field after it is still read from the right place.
    return FindMobile(serial) ? serial : 0;
}

// Fills in the speed and the fixed direction itself, as it reads neither from the packet.
void HandleMovingEffectPacket(PacketReader packet)
{
    constexpr int kDragSpeed = 5;
    EffectRequest effect;
    effect.graphic = packet.U16();
    // The graphic comes as a base and an increment: 100 and 3 give 103.
    effect.graphic += packet.U8();
    packet.Skip(4);
    // Inside the braces the serial is read before the position, as the packet has them.
    effect.source = {ReadMobileSerial(packet), ReadTilePos(packet)};
    effect.target = {ReadMobileSerial(packet), ReadTilePos(packet)};
    effect.speed = kDragSpeed;
    effect.fixedDirection = true;
    WorldPresenter::Get().LaunchMovingEffect(effect);
}

// The base layout of the three effect packets: the hued one adds to its end, and the particle one
// adds to the hued one. A change here therefore shifts the fields of all three. The order of the
// statements is the packet's order, with both serials ahead of the graphic and both positions
// after it.
EffectRequest ReadGraphicEffect(PacketReader& packet)
{
    EffectRequest effect;
    effect.kind = EffectKind{packet.U8()};
    effect.source.mobile = ReadMobileSerial(packet);
    effect.target.mobile = ReadMobileSerial(packet);
    effect.graphic = packet.U16();
    effect.source.position = ReadTilePos(packet);
    effect.target.position = ReadTilePos(packet);
    effect.speed = packet.U8();
    effect.duration = packet.U8();
    effect.reverse = packet.U8() != 0;
    effect.bounce = packet.U8() != 0;
    effect.fixedDirection = packet.U8() != 0;
    effect.explodes = packet.U8() != 0;
    return effect;
}

// Adds eight bytes, hue and render mode, to the base layout.
EffectRequest ReadHuedEffect(PacketReader& packet)
{
    EffectRequest effect = ReadGraphicEffect(packet);
    effect.hue = packet.U32();
    effect.renderMode = packet.U32();
    return effect;
}

void HandleGraphicEffectPacket(PacketReader packet)
{
    WorldPresenter::Get().CreateEffect(ReadGraphicEffect(packet));
}

void HandleHuedEffectPacket(PacketReader packet)
{
    WorldPresenter::Get().CreateEffect(ReadHuedEffect(packet));
}

// Reads the longest of the three layouts. An effect with graphic 1 is created only where the
// program shows particles; one with graphic 2 is created everywhere, since it has something to
// draw without them.
void HandleParticleEffectPacket(PacketReader packet)
{
    EffectRequest effect = ReadHuedEffect(packet);
    // The initializers run from top to bottom, which is the order of the fields in the packet.
    effect.particles = {.effect = packet.U16(),
                        .explodeEffect = packet.U16(),
                        .explodeSound = packet.U16(),
                        .item = packet.U32(),
                        .layer = packet.U8(),
                        .flags = packet.U8(),
                        .value = packet.U8()};
    // Graphics 0 and 1 stand for an effect that is nothing but particles.
    if (effect.graphic > 1 || ProgramTraits::Get().showsParticles)
        WorldPresenter::Get().CreateEffect(effect);
}

void HandleAnimationPacket(PacketReader packet)
{
    // The mobile may be unknown; the fields are then read for nothing and no animation is played.
    CMobile* mobile = FindMobile(packet.U32());
    ActionAnimation animation = {.action = packet.U16(),
                                 .frameCount = packet.U16(),
                                 .repeatCount = packet.U16(),
                                 .backward = packet.U8() != 0,
                                 .bounce = packet.U8() != 0};
    animation.delay = packet.U8();
    if (mobile)
        mobile->PlayAnimation(animation);
}

// The one byte is both command and count: 0 begins a sequence, and any other number plays the one
// begun, with that number as its repeat count.
void HandleSequencePacket(PacketReader packet)
{
    const int repeatCount = packet.U8();
    // A program that draws no sequences shows each effect as it comes.
    WorldPresenter2D* sequences = WorldPresenter2D::Find();
    if (!sequences)
        return;
    // Both calls return false when they come at the wrong time, which is reported as a message: a
    // second begin while one is open, or a play with none begun.
    if (repeatCount == 0 && !sequences->BeginSequence())
        LoginUi::Get().ShowMessage({.text = "already sequencing!"});
    else if (repeatCount != 0 && !sequences->PlaySequence(repeatCount))
        LoginUi::Get().ShowMessage({.text = "not sequencing!"});
}

// Sorts a sound into one of four ways: background loop, thunder, part of a sequence being
// recorded, or played at once at its position. The order of the tests matters, since the first two
// work on the number as sent and the last two on the resolved one.
void HandleSoundPacket(PacketReader packet)
{
    constexpr int kLastSound = 1488;
    const bool background = packet.U8() == 0;
    const int requested = packet.U16();
    packet.Skip(2);
    const TilePos position = ReadWideTilePos(packet);
    // A background sound has no use for the position, and its number goes on unresolved.
    if (background) {
        SetLoopingSound(requested);
        return;
    }

    // Compared before Resolve, because the thunder list holds numbers as the server sends them.
    if (std::ranges::find(ProgramTraits::Get().thunderSounds, requested) != ProgramTraits::Get().thunderSounds.end()) {
        WorldPresenter::Get().StartThunder(requested);
        return;
    }
    const int sound = CDefTables::Get().sound.Resolve(requested);
    WorldPresenter2D* sequences = WorldPresenter2D::Find();
    // The limit applies to the resolved number, so a replacement above 1488 is dropped too. When
    // RecordSound returns true the sequence has taken the sound, and playing it here as well would
    // sound it twice.
    if (sound > kLastSound || (sequences && sequences->RecordSound(sound, position)))
        return;
    PlaySoundAt(sound, position);
}

// Splits one word: the low 12 bits are the song and the top 4 go along as a separate number.
// 0x2005 is song 5 with 2, and 0x1FFF has all song bits set, so it is kNoSong with 1.
void HandleMusicPacket(PacketReader packet)
{
    constexpr int kSongMask = 0xFFF;
    const int word = packet.U16();
    const int song = (word & kSongMask) == kSongMask ? kNoSong : word & kSongMask;
    RequestServerMusic(song, word >> 12);
}

void HandleGlobalLightPacket(PacketReader packet)
{
    SetGlobalLight(packet.U8());
}

// Sets the shared clock field by field, in the order hour, minute, second.
void HandleGameTimePacket(PacketReader packet)
{
    GameClock& clock = GameClock::Get();
    clock.hour = packet.U8();
    clock.minute = packet.U8();
    clock.second = packet.U8();
}

void HandleWeatherPacket(PacketReader packet)
{
    // Rain and storm are shown as snow, and the doubled count wraps at 8 bits.
    const WeatherType type{packet.U8()};
    // A count of 70 becomes 140, but 200 would be 400 and wraps to 144.
    const auto count = static_cast<std::uint8_t>(packet.U8() * 2);
    // Types other than rain and storm pass through unchanged.
    SetWeather(type == WeatherType::Rain || type == WeatherType::Storm ? WeatherType::Snow : type, count);
}

} // namespace

// The three effect ids need separate handlers, since each has its own packet length and layout.
void RegisterEffectHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::MovingEffect, HandleMovingEffectPacket);
    dispatcher.Register(PacketId::GraphicEffect, HandleGraphicEffectPacket);
    dispatcher.Register(PacketId::HuedEffect, HandleHuedEffectPacket);
    dispatcher.Register(PacketId::ParticleEffect, HandleParticleEffectPacket);
    dispatcher.Register(PacketId::Animation, HandleAnimationPacket);
    dispatcher.Register(PacketId::Sequence, HandleSequencePacket);
    dispatcher.Register(PacketId::Sound, HandleSoundPacket);
    dispatcher.Register(PacketId::Music, HandleMusicPacket);
    dispatcher.Register(PacketId::GlobalLight, HandleGlobalLightPacket);
    dispatcher.Register(PacketId::GameTime, HandleGameTimePacket);
    dispatcher.Register(PacketId::Weather, HandleWeatherPacket);
}
