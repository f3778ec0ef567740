/*
 * Plays sound records on a fixed pool of channels and cross-fades one ambient loop into the next.
 * Positional and listener sounds end in `PlaySoundEffect`, which picks a channel and takes it from
 * the loop or the fade if either held it. Both of these live in `SoundState` beside the channels.
 * Until `InitDirectSound` has filled the pool, a play gives `kNoChannel`. After that,
 * `UpdateSoundFade` services the channels and moves the ambient levels by one step a call.
 */
#include "audio/sound/sound_effects.h"

#include "audio/listener.h"
#include "audio/sound/sound_channel.h"
#include "data/def_tables.h"
#include "platform/random.h"
#include "seam/program_traits.h"
#include "settings/sound_settings.h"

namespace {

constexpr int kChannelCount = 8;
constexpr int kSoundCount = 1488;
constexpr int kFadeStep = 20;
constexpr int kAmbientAttenuation = -2200;

/// A sound this many tiles away is as faint, and as far to the side, as it gets.
constexpr int kHearingRange = 18;
constexpr int kFarthestAttenuation = -2500;
constexpr int kWidestPan = 2500;

int Floor()
{
    return ProgramTraits::Get().soundFloor;
}

bool IsAmbientSound(int id)
{
    return id != 0 && id != kNoSound;
}

int FindChannel(const SoundState& state, int id)
{
    for (int index = 0; index < kChannelCount; ++index) {
        if (state.channels[index]->SoundId() == id)
            return index;
    }
    return kNoChannel;
}

// A channel without a sound comes first. Otherwise the quietest is taken, but not the loop's own,
// so a burst of effects cannot cut off the ambience.
int ChooseChannel(const SoundState& state)
{
    int chosen = FindChannel(state, kNoSound);
    if (chosen != kNoChannel)
        return chosen;
    int quietest = 0;
    for (int index = 0; index < kChannelCount; ++index) {
        // With `<=` and a start of 0, a channel at full volume still qualifies; among equals the
        // last one wins.
        if (const int volume = state.channels[index]->Volume(); index != state.loop.channel && volume <= quietest) {
            quietest = volume;
            chosen = index;
        }
    }
    return chosen;
}

int ChooseFrequency(int pitchVariance)
{
    if (pitchVariance == 0)
        return 0;
    // A variance of 14 draws 0 to 13, so the rate moves by at most 13 percent either way.
    const int offset = RandomInt(pitchVariance) * kSoundRate / 100;
    return RandomInt(2) == 1 ? kSoundRate + offset : kSoundRate - offset;
}

void EndFade(SoundState& state)
{
    if (state.fade.channel != kNoChannel)
        state.channels[state.fade.channel]->Stop();
    state.fade = {};
}

// The id stays set even when no channel is given, so `SetSoundEnabled` can try again later.
void StartLoop(SoundState& state)
{
    state.loop.channel = IsAmbientSound(state.loop.id)
                             ? PlaySoundEffect(state.loop.id, 0, state.loop.attenuation, {.loop = true})
                             : kNoChannel;
}

} // namespace

SoundState::SoundState() = default;
SoundState::~SoundState() = default;

void InitSoundState()
{
    SetSoundVolume(SoundSettings::Get().soundVol);
    SoundState::Get().enabled = SoundSettings::Get().sound;
}

void InitDirectSound(Mixer& mixer)
{
    SoundState& state = SoundState::Get();
    state.mixer = &mixer;
    for (int index = 0; index < kChannelCount; ++index)
        state.channels.push_back(std::make_unique<SoundChannel>(mixer));
    // A volume set before this point reached no channel, so it is handed to the new ones here.
    SetSoundVolume(state.masterVolume);
}

int PlaySoundEffect(int id, int pan, int attenuation, SoundOptions options)
{
    SoundState& state = SoundState::Get();
    if (!state.enabled || state.channels.empty())
        return kNoChannel;
    if (ProgramTraits::Get().substitutesSounds)
        id = CDefTables::Get().sound.Resolve(id);
    if (id < 0 || id >= kSoundCount || GetSoundSamples(id).empty())
        return kNoChannel;
    // This compares the id after substitution. The playing sound keeps its own pan and
    // attenuation.
    if (const int playing = FindChannel(state, id); playing != kNoChannel && !options.allowDuplicate)
        return playing;

    const int index = ChooseChannel(state);
    // Whoever held this channel must forget it, or the next `UpdateSoundFade` would change the
    // volume of the new sound.
    for (SoundState::Ambience* ambience : {&state.fade, &state.loop}) {
        if (ambience->channel == index)
            ambience->channel = kNoChannel;
    }
    state.channels[index]->Play(id, pan, attenuation, options.loop, ChooseFrequency(options.pitchVariance));
    return index;
}

int PlaySoundAt(int id, TilePos position, float scale, SoundOptions options)
{
    const AudioListener& listener = AudioListener::Get();
    const TilePos ear = listener.Position();
    const int distance = std::min(listener.DistanceTo(position), kHearingRange);
    // At scale 1 a sound 9 tiles away gets 9 * -2500 / 18 = -1250.
    const int attenuation = static_cast<int>(double{scale} * distance * kFarthestAttenuation / kHearingRange);

    // On the screen x runs to the right and y to the left, half a tile's width each.
    const int halfTilesRight = (position.x - position.y) - (ear.x - ear.y);
    // A place 9 tiles up in x and 9 down in y from the ear is 18 half tiles to the right: 18 *
    // 2500 / 36 = 1250.
    const int pan = std::clamp(halfTilesRight * kWidestPan / (2 * kHearingRange), -kWidestPan, kWidestPan);
    return PlaySoundEffect(id, SoundSettings::Get().reverseSpeakers ? -pan : pan, attenuation, options);
}

int PlaySoundAtListener(int id)
{
    constexpr int kAttenuation = -1000;
    return PlaySoundEffect(id, 0, kAttenuation, kVariedSound);
}

void StopSoundEffect(int id)
{
    for (const auto& channel : SoundState::Get().channels) {
        if (channel->SoundId() == id)
            channel->Stop();
    }
}

void SetLoopingSound(int id)
{
    SoundState& state = SoundState::Get();
    if (id == state.loop.id)
        return;
    if (id == state.fade.id && IsAmbientSound(id) && state.fade.channel != kNoChannel) {
        // Going back to the sound that is still fading swaps the two with their levels, so both
        // turn round where they are, without a restart or a jump.
        std::swap(state.loop, state.fade);
        return;
    }

    if (state.loop.channel != kNoChannel) {
        // Only one sound can fade, and a forgotten one would loop for ever.
        EndFade(state);
        state.fade = state.loop;
    }
    state.loop.id = id;
    // The new loop starts at the floor and is raised from there by `UpdateSoundFade`.
    state.loop.attenuation = Floor();
    StartLoop(state);
    // Two ids can stand for the same recording.
    if (state.loop.channel == state.fade.channel)
        state.fade = {};
}

void UpdateSoundFade()
{
    SoundState& state = SoundState::Get();
    if (!state.enabled)
        return;
    for (const auto& channel : state.channels)
        channel->Service();

    if (SoundState::Ambience& fade = state.fade; fade.channel != kNoChannel) {
        fade.attenuation -= kFadeStep;
        if (fade.attenuation > Floor())
            state.channels[fade.channel]->SetAttenuation(fade.attenuation);
        else
            EndFade(state);
    }
    if (SoundState::Ambience& loop = state.loop; loop.channel != kNoChannel) {
        // The rise stops at the ambient level: -2210 becomes -2200, not -2190.
        loop.attenuation = std::min(loop.attenuation + kFadeStep, kAmbientAttenuation);
        state.channels[loop.channel]->SetAttenuation(loop.attenuation);
    }
}

void SetSoundEnabled(bool on)
{
    SoundState& state = SoundState::Get();
    state.enabled = on;
    if (on) {
        SetSoundVolume(state.masterVolume);
        // A loop chosen while sound was off has no channel yet.
        if (state.loop.channel == kNoChannel)
            StartLoop(state);
        return;
    }
    EndFade(state);
    // The loop keeps its channel but drops to the floor, so it fades in again once sound is back
    // on.
    state.loop.attenuation = Floor();
    for (const auto& channel : state.channels)
        channel->Pause();
}

void SetSoundVolume(int volume)
{
    SoundState& state = SoundState::Get();
    // The value is kept even without channels. It is cut to a byte, so callers must stay within 0
    // to 255.
    state.masterVolume = static_cast<std::uint8_t>(volume);
    for (const auto& channel : state.channels)
        channel->SetMasterVolume(state.masterVolume);
}
