// One of the eight rings that sound effects play through.
#pragma once

#include <string>
#include <string_view>

#include "platform/media/sound_buffer.h"

constexpr int kNoSound = 0xFFFF;
constexpr int kSoundRate = 22048;

/// The 16-bit mono samples of a sound; empty when the data files have none.
ByteSpan GetSoundSamples(int id);

/// The text of the box that reports a failed sound call: the sentence and the program's ending.
std::string SoundFailureText(std::string_view sentence);

/// Both in hundredths of a decibel. The master factor, 0 to 1, moves the volume towards the program's floor.
int AttenuationToVolume(int attenuation, float masterFactor);

class SoundChannel {
public:
    static constexpr std::size_t kRingSize = 65'536;

    explicit SoundChannel(Mixer& mixer) : buffer_(mixer, kRingSize, 1, kSoundRate) { Pause(); }

    /// A frequency of 0 is the recording's own.
    void Play(int id, int pan, int attenuation, bool loop, int frequency);
    /// Writes what the play cursor has made room for, and frees the channel once its sound has been heard.
    void Service();
    /// Holds the sound until the next `Service`.
    void Pause() { buffer_.Stop(); }
    /// Drops the sound and frees the channel.
    void Stop();

    int SoundId() const { return soundId_; }
    int Volume() const { return buffer_.GetVolume(); }
    void SetAttenuation(int attenuation) { buffer_.SetVolume(AttenuationToVolume(attenuation, masterFactor_)); }
    /// Passes the present volume through the curve again, so repeating it makes a playing sound quieter.
    void SetMasterVolume(int volume);

private:
    const char* Start(int pan, int attenuation, int frequency);
    void Refill();
    void Free();

    SoundBuffer buffer_;
    int soundId_ = kNoSound;
    std::size_t position_ = 0; ///< In the sound.
    std::size_t silenceBytes_ = 0;
    std::size_t writePosition_ = 0;
    bool loop_ = false;
    float masterFactor_ = 1;
};
