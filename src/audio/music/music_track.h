// One MP3 file on its way through a ring buffer, with its fades.
#pragma once

#include "audio/mpeg/mpeg_decoder.h"
#include "base/ids.h"
#include "platform/files.h"
#include "platform/media/sound_buffer.h"

class CMp3Stream {
public:
    /// Null when the file is missing, or its first byte 0xFF does not begin a frame.
    static std::unique_ptr<CMp3Stream> Open(std::string_view path);

    /// Gives the number of bytes of PCM written: all that were asked for, or 0 at the end.
    std::size_t Read(std::span<std::uint8_t> pcm) { return decoder_.IsPastEnd() ? 0 : decoder_.Read(pcm); }
    void Rewind() { decoder_.Rewind(); }

    int SampleRate() const { return decoder_.SampleRate(); }
    int Channels() const { return decoder_.Channels(); }

private:
    FileMapping file_;
    MpegDecoder decoder_;
};

/// Rises by 10 dB to its volume in its first two seconds. The player's lock guards it.
class CMusicTrack {
public:
    CMusicTrack(Mixer& mixer, std::unique_ptr<CMp3Stream> stream, bool loop, int musicVolume);

    /// False once the stream has ended or the track has faded out.
    bool Update() { return FillBuffer() && UpdateVolume(); }

    void FadeOut();
    bool IsFadingOut() const { return state_ == State::FadingOut; }
    /// Ignored during a fade.
    void SetMusicVolume(int musicVolume);

private:
    enum class State { FadingIn, Playing, FadingOut };

    bool FillBuffer();
    bool UpdateVolume();

    std::unique_ptr<CMp3Stream> stream_;
    SoundBuffer buffer_;
    bool loop_;
    int baseVolume_;
    State state_ = State::FadingIn;
    Ticks stateTime_;
    std::optional<std::size_t> writePosition_;
};
