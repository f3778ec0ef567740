// Adds up everything that sounds into one stereo stream, for the sound device or for a test that listens.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// Adds its next frames to `stereo` (left, right; full scale is 32768). Runs on the device's thread, under the
    /// mixer's lock.
    virtual void AddTo(std::span<float> stereo) = 0;
};

/// Any thread may use it. It must outlive its sources. One made by itself has no device: its owner calls `Mix`.
class Mixer {
public:
    static constexpr int kRate = 44100;

    virtual ~Mixer() = default;

    void Attach(SoundSource& source);
    /// Once this returns the source is not called again.
    void Detach(SoundSource& source);

    /// Keeps the mixer from running, so that a source can change what `AddTo` reads.
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    /// Fills `stereo` with the next frames, left and right in turn.
    void Mix(std::span<std::int16_t> stereo);

private:
    std::mutex mutex_;
    std::vector<SoundSource*> sources_;
    std::vector<float> sum_;
};

/// A mixer that plays on the system's default device; null when there is none.
std::shared_ptr<Mixer> OpenSystemMixer();
