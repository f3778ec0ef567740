// A ring of 16-bit PCM that the mixer plays round and round while its owner writes ahead of the play cursor.
#pragma once

#include "base/byte_reader.h"
#include "platform/media/mixer.h"

/// Silent and playing at first. Sizes and cursors are in bytes. Any thread may use it.
class SoundBuffer : private SoundSource {
public:
    /// Volumes and pans are in hundredths of a decibel.
    static constexpr int kSilent = -10'000;

    SoundBuffer(Mixer& mixer, std::size_t size, int channels, int rate);
    ~SoundBuffer() override;

    void Play();
    void Stop();

    // These three refuse a value outside its range.
    /// From `kSilent` to 0.
    bool SetVolume(int volume);
    /// By how much the far side is quieter; negative is to the left.
    bool SetPan(int pan);
    /// From 100 to 100,000 frames a second; 0 is the buffer's own rate.
    bool SetFrequency(int rate);
    int GetVolume() const;

    /// The earliest place at which something new is sure to be heard from its start.
    std::size_t GetWriteCursor() const;
    /// How much can be written at `position` before it reaches the play cursor.
    std::size_t GetFreeSpan(std::size_t position) const;

    /// Both wrap at the end of the ring and give the position after the last byte.
    std::size_t Write(std::size_t position, ByteSpan pcm);
    std::size_t WriteSilence(std::size_t position, std::size_t count);

private:
    void AddTo(std::span<float> stereo) override;
    std::size_t Size() const { return samples_.size() * sizeof(std::int16_t); }
    std::size_t BytesPerFrame() const { return channels_ * sizeof(std::int16_t); }
    std::uint8_t& ByteAt(std::size_t position) { return reinterpret_cast<std::uint8_t*>(samples_.data())[position]; }

    Mixer& mixer_;
    const int channels_;
    const int ownRate_;
    std::vector<std::int16_t> samples_;
    std::size_t frame_ = 0;
    int fraction_ = 0; ///< How far the cursor is past `frame_`, out of `Mixer::kRate`.
    int rate_;
    int volume_ = 0;
    int pan_ = 0;
    bool playing_ = true;
};
