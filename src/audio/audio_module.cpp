/*
 * Connects sound effects and music to one mixer and to their settings. The constructor ties four
 * settings to the calls that apply them, `Start` hands over the mixer, and `PumpAudio` then keeps
 * fades and songs going.
 */
#include "audio/audio_module.h"

#include "platform/media/midi_player.h"
#include "settings/sound_settings.h"

AudioModule::AudioModule()
    : watches_{{ConfigKey::Sound, [] { SetSoundEnabled(SoundSettings::Get().sound); }},
               {ConfigKey::SoundVol, [] { SetSoundVolume(SoundSettings::Get().soundVol); }},
               {ConfigKey::Music, [] { SetMusicEnabled(SoundSettings::Get().music); }},
               {ConfigKey::MusicVol, [] { SetMusicVolume(SoundSettings::Get().musicVol); }}}
{
}

void AudioModule::Start(std::shared_ptr<Mixer> mixer)
{
    mixer_ = std::move(mixer);
    InitSoundState();
    // Sound effects need a real mixer; music is set up either way and gets null without one.
    if (mixer_)
        InitDirectSound(*mixer_);
    InitMusic(mixer_.get());
}

void ApplyAudioSettings()
{
    const SoundSettings& settings = SoundSettings::Get();
    SetMusicEnabled(settings.music);
    SetSoundEnabled(settings.sound);
    if (settings.sound)
        SetSoundVolume(settings.soundVol);
}

void PumpAudio()
{
    UpdateSoundFade();
    if (MidiPlayer* midi = MusicState::Get().midi.get(); midi && midi->TakeEndNotice())
        ChooseNextSong();
}
