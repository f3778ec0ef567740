// Plays the recordings of sound.mul: plainly, from a place in the world, or as the one ambient loop.
// Without a device, a record or the Sound option nothing plays, and nothing else happens.
#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"

class Mixer;
class SoundChannel;

constexpr int kNoChannel = -1;

struct SoundOptions {
    bool loop = false;
    int pitchVariance = 0;       ///< The pitch is off by less than this many percent, at random.
    bool allowDuplicate = false; ///< Otherwise a sound that is playing already is left to play.
};

/// For a sound that comes again and again, such as a footstep.
constexpr SoundOptions kVariedSound{.pitchVariance = 14, .allowDuplicate = true};

/// Gives the channel, or `kNoChannel`. Both numbers are in hundredths of a decibel: a negative pan is to the left, and
/// an attenuation runs from 0 down to `ProgramTraits::soundFloor`. With all channels busy the quietest is taken over.
int PlaySoundEffect(int id, int pan = 0, int attenuation = 0, SoundOptions options = {});
/// Panned and fainter by where the place lies from the player; `scale` multiplies the loss by distance.
int PlaySoundAt(int id, TilePos position, float scale = 1, SoundOptions options = {});
/// A soft, varied sound of the player's own making.
int PlaySoundAtListener(int id);
void StopSoundEffect(int id);

/// Cross-fades to another ambient sound; 0 and 0xFFFF are none.
void SetLoopingSound(int id);
/// Feeds the channels and moves both fades one step. Call it very often.
void UpdateSoundFade();

void SetSoundEnabled(bool on);
/// From 0 to 255.
void SetSoundVolume(int volume);

/// Takes the switch and the volume from the settings.
void InitSoundState();
/// Makes the channels. The mixer must outlive the state.
void InitDirectSound(Mixer& mixer);

struct SoundState : Singleton<SoundState> {
    struct Ambience {
        int id = 0;
        int channel = kNoChannel;
        int attenuation = 0;
    };

    SoundState();
    ~SoundState();

    bool enabled = true;
    int masterVolume = 255;
    Mixer* mixer = nullptr;
    std::vector<std::unique_ptr<SoundChannel>> channels; ///< None without a mixer.
    Ambience loop;
    Ambience fade; ///< The loop before it, on its way out.
};
