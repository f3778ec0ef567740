// Plays a MIDI file into the mixer with the system's General MIDI sound font.
#pragma once

#include <string_view>
#include <thread>

#include "platform/media/mixer.h"

/// The sound font is loaded in the background when the first song is asked for; that song begins once it is there.
class MidiPlayer : private SoundSource {
public:
    static constexpr int kFullVolume = 255;

    explicit MidiPlayer(Mixer& mixer);
    ~MidiPlayer() override;

    /// Closes the song before it. False when the file is missing or is not MIDI, or the system has no sound font.
    bool Play(std::string_view path);
    void Close();
    bool IsPlaying() const;
    void SetVolume(int volume);

    /// True once for every song that has ended, or was closed before its end.
    bool TakeEndNotice();

private:
    class Synthesizer;

    void AddTo(std::span<float> stereo) override;
    void LoadSynthesizer(const char* soundFont);
    void EndSong();

    Mixer& mixer_;
    std::thread loader_;

    // Under the mixer's lock.
    std::unique_ptr<Synthesizer> synthesizer_;
    std::vector<std::uint8_t> waitingSong_;
    bool playing_ = false;
    bool broken_ = false;
    int endNotices_ = 0;
    int volume_ = kFullVolume;
};
