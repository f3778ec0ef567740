// Owns sound effects, music and the video. Until `Start` it has no device and no thread, and everything is silent.
#pragma once

#include "audio/intro_video.h"
#include "audio/music/music.h"
#include "audio/sound/sound_effects.h"
#include "settings/setting_watch.h"

/// Needs the data, the settings and the session for as long as it lives.
class AudioModule {
public:
    AudioModule();

    /// Once, when the window is up: `Start(OpenSystemMixer())`. Without a mixer the game stays silent.
    void Start(std::shared_ptr<Mixer> mixer);

private:
    std::shared_ptr<Mixer> mixer_;

public:
    SoundState sound;
    MusicState music;
    IntroVideo video;

private:
    SettingWatch watches_[4];
};

/// After settings were read from a file: applies both switches and, with sound on, its volume.
void ApplyAudioSettings();

/// The main loop calls this on every pass: it feeds the sound channels and lets a song follow one that has ended.
void PumpAudio();
