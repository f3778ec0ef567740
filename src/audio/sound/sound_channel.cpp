/*
 * Feeds a sound into a ring buffer piece by piece. `Play` sets the buffer up and fills it, and
 * repeated calls of `Service` top it up as it empties. Behind the last sample comes silence, whose
 * amount tells when the channel can be freed. `soundId_` is `kNoSound` while the channel is free.
 */
#include "audio/sound/sound_channel.h"

#include "data/records.h"
#include "platform/busy_lock.h"
#include "platform/window.h"
#include "seam/program_traits.h"

ByteSpan GetSoundSamples(int id)
{
    const ByteSpan record = GetMulRecord(DataFile::SoundIndex, DataFile::Sound, id).data;
    if (record.size() <= kSoundHeaderSize)
        return {};
    // Half a sample at the end would turn every second round of a loop into noise.
    return record.subspan(kSoundHeaderSize, (record.size() - kSoundHeaderSize) / 2 * 2);
}

std::string SoundFailureText(std::string_view sentence)
{
    std::string text(sentence);
    text += ProgramTraits::Get().soundFailureEnding;
    return text;
}

int AttenuationToVolume(int attenuation, float masterFactor)
{
    const int floor = ProgramTraits::Get().soundFloor;
    // Factor 1 keeps the attenuation and 0 gives the floor. With a floor of -4000, -1000 at factor
    // 0.5 becomes -2500.
    return static_cast<int>(floor + double{masterFactor} * (attenuation - floor));
}

void SoundChannel::Play(int id, int pan, int attenuation, bool loop, int frequency)
{
    soundId_ = id;
    position_ = silenceBytes_ = 0;
    loop_ = loop;
    if (const char* failure = Start(pan, attenuation, frequency))
        ShowMessageBox(SoundFailureText(failure), "DirectSound Error");
}

/// Gives what went wrong, which must be shown without the lock.
const char* SoundChannel::Start(int pan, int attenuation, int frequency)
{
    const BusyLock lock;
    if (!buffer_.SetPan(pan))
        return "DirectSound SetPan failed.";
    if (!buffer_.SetVolume(AttenuationToVolume(attenuation, masterFactor_)))
        return "DirectSound SetVolume failed.";
    if (!buffer_.SetFrequency(frequency))
        return "DirectSound SetFrequency failed.";
    writePosition_ = buffer_.GetWriteCursor();
    // Filled before it starts, so the sound begins with its own samples.
    Refill();
    buffer_.Play();
    return nullptr;
}

void SoundChannel::Refill()
{
    std::size_t room = buffer_.GetFreeSpan(writePosition_);
    if (room == 0)
        return;
    // Looked up anew each time: the server may replace a record while it plays.
    const ByteSpan samples = GetSoundSamples(soundId_);
    // A missing sound, or a replaced record that is now shorter than `position_`, skips the loop
    // and leaves the whole room to silence.
    while (room > 0 && position_ < samples.size()) {
        const std::size_t count = std::min(room, samples.size() - position_);
        writePosition_ = buffer_.Write(writePosition_, samples.subspan(position_, count));
        room -= count;
        position_ += count;
        // Going back to the start lets a looping sound use up the room, so no silence is counted
        // and the channel stays taken.
        if (loop_ && position_ == samples.size())
            position_ = 0;
    }
    writePosition_ = buffer_.WriteSilence(writePosition_, room);
    silenceBytes_ += room;
}

void SoundChannel::Service()
{
    if (soundId_ == kNoSound)
        return;
    const BusyLock lock;
    buffer_.Play();
    Refill();
    // Silence goes only into room already played, so a full ring of it means that the last sample
    // has been heard.
    if (silenceBytes_ >= kRingSize)
        Free();
}

void SoundChannel::Stop()
{
    // Clears the ring so that nothing of this sound remains in it for the next one.
    buffer_.WriteSilence(0, kRingSize);
    Free();
}

void SoundChannel::Free()
{
    buffer_.Stop();
    soundId_ = kNoSound;
}

void SoundChannel::SetMasterVolume(int volume)
{
    masterFactor_ = static_cast<float>(volume) / 255;
    SetAttenuation(Volume());
}
