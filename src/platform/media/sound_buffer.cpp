/*
 * Plays a looping ring of samples into the mixer's stream, stretched to the ring's own rate and
 * scaled by volume and pan. The public calls change the shared state under the mixer's lock.
 * `AddTo` takes no lock because the mixer already holds it when it calls, and the mutex must not
 * be locked twice by one thread. The play cursor is `frame_` plus `fraction_`, and only `AddTo`
 * moves it.
 */
#include "platform/media/sound_buffer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLowestRate = 100;
constexpr int kHighestRate = 100'000;
constexpr std::size_t kWriteLeadFrames = 256;

float GainOf(int volume)
{
    // 2000 hundredths of a decibel are a factor of ten, so -2000 gives 0.1. The lowest value gives
    // true silence, not 0.00001.
    return volume <= SoundBuffer::kSilent ? 0 : std::pow(10.0F, static_cast<float>(volume) / 2000);
}

} // namespace

SoundBuffer::SoundBuffer(Mixer& mixer, std::size_t size, int channels, int rate)
    : mixer_(mixer), channels_(channels), ownRate_(rate), samples_(size / sizeof(std::int16_t)), rate_(rate)
{
    // Comes last, because the mixer's thread may call `AddTo` as soon as this is done.
    mixer_.Attach(*this);
}

SoundBuffer::~SoundBuffer()
{
    mixer_.Detach(*this);
}

void SoundBuffer::Play()
{
    const auto lock = mixer_.Lock();
    playing_ = true;
}

void SoundBuffer::Stop()
{
    const auto lock = mixer_.Lock();
    playing_ = false;
}

bool SoundBuffer::SetVolume(int volume)
{
    if (volume < kSilent || volume > 0)
        return false;
    const auto lock = mixer_.Lock();
    volume_ = volume;
    return true;
}

bool SoundBuffer::SetPan(int pan)
{
    if (pan < kSilent || pan > -kSilent)
        return false;
    const auto lock = mixer_.Lock();
    pan_ = pan;
    return true;
}

bool SoundBuffer::SetFrequency(int rate)
{
    if (rate != 0 && (rate < kLowestRate || rate > kHighestRate))
        return false;
    const auto lock = mixer_.Lock();
    rate_ = rate != 0 ? rate : ownRate_;
    return true;
}

int SoundBuffer::GetVolume() const
{
    const auto lock = mixer_.Lock();
    return volume_;
}

std::size_t SoundBuffer::GetWriteCursor() const
{
    const auto lock = mixer_.Lock();
    return (frame_ + kWriteLeadFrames) * BytesPerFrame() % Size();
}

std::size_t SoundBuffer::GetFreeSpan(std::size_t position) const
{
    const auto lock = mixer_.Lock();
    // Adding the size first keeps the unsigned difference from wrapping. With a ring of 1000
    // bytes, the cursor at 100 and `position` at 900, 200 bytes are free. At the cursor itself the
    // answer is 0, not the whole ring.
    return (frame_ * BytesPerFrame() + Size() - position) % Size();
}

std::size_t SoundBuffer::Write(std::size_t position, ByteSpan pcm)
{
    const auto lock = mixer_.Lock();
    while (!pcm.empty()) {
        // `position` must lie within the ring, or this subtraction wraps. Data that crosses the
        // end goes on at byte 0 in the next pass.
        const std::size_t count = std::min(pcm.size(), Size() - position);
        std::copy_n(pcm.data(), count, &ByteAt(position));
        pcm = pcm.subspan(count);
        position = (position + count) % Size();
    }
    return position;
}

std::size_t SoundBuffer::WriteSilence(std::size_t position, std::size_t count)
{
    static constexpr std::uint8_t kZeros[4096] = {};
    // `Write` locks for itself, so no lock is held here and the mixer may run between two blocks.
    // 10,000 bytes go as 4096, 4096 and 1808.
    for (std::size_t done = 0; done < count; done += sizeof kZeros)
        position = Write(position, {kZeros, std::min(sizeof kZeros, count - done)});
    return position;
}

void SoundBuffer::AddTo(std::span<float> stereo)
{
    if (!playing_)
        return;
    // Pan only ever quietens one side: at 2000 the left gets 0.1 of the volume's gain and the
    // right all of it.
    const float gains[] = {GainOf(volume_) * GainOf(-std::max(pan_, 0)), GainOf(volume_) * GainOf(std::min(pan_, 0))};
    const std::size_t frames = samples_.size() / channels_;
    // The last frame is followed by the first, so the blend below has no gap at the seam.
    const auto after = [frames](std::size_t frame) { return frame + 1 == frames ? 0 : frame + 1; };

    for (std::size_t out = 0; out + 1 < stereo.size(); out += 2) {
        const float between = static_cast<float>(fraction_) * (1.0F / Mixer::kRate);
        for (int side = 0; side < 2; ++side) {
            const int channel = channels_ == 1 ? 0 : side;
            const float from = samples_[frame_ * channels_ + channel];
            const float to = samples_[after(frame_) * channels_ + channel];
            stereo[out + side] += (from + (to - from) * between) * gains[side];
        }
        // At 22,050 the cursor moves on one frame for every second output frame; at 88,200 it
        // moves two each time.
        for (fraction_ += rate_; fraction_ >= Mixer::kRate; fraction_ -= Mixer::kRate)
            frame_ = after(frame_);
    }
}
