/*
 * Decodes an MP3 file into a ring buffer and works out the track's volume from the time since its
 * state began. Each `Update` fills the free part of the ring first and sets the volume after that;
 * when either step reports the end, the track is over.
 */
#include "audio/music/music_track.h"

#include <algorithm>

#include "platform/clock.h"

namespace {

constexpr std::size_t kRingSize = 131'072;
constexpr Ticks kFadeStepTime = 2;
constexpr int kFadeSteps = 1000;
constexpr int kFadeOutStep = 10;

int BaseVolumeOf(int musicVolume)
{
    constexpr int kRange = 2500;
    // 255 gives 2490 - 2500 = -10, and 0 gives -2500.
    return (musicVolume * kRange >> 8) - kRange;
}

} // namespace

std::unique_ptr<CMp3Stream> CMp3Stream::Open(std::string_view path)
{
    std::optional<FileMapping> file = FileMapping::Open(path);
    if (!file)
        return nullptr;
    auto stream = std::make_unique<CMp3Stream>();
    // The mapping moves into the stream before the decoder opens its data, and as the earlier
    // member it also outlives the decoder.
    stream->file_ = std::move(*file);
    return stream->decoder_.Open(SkipToFirstFrame(stream->file_.Data())) ? std::move(stream) : nullptr;
}

CMusicTrack::CMusicTrack(Mixer& mixer, std::unique_ptr<CMp3Stream> stream, bool loop, int musicVolume)
    : stream_(std::move(stream)), buffer_(mixer, kRingSize, stream_->Channels(), stream_->SampleRate()), loop_(loop),
      baseVolume_(BaseVolumeOf(musicVolume)), stateTime_(GetTimeMs())
{
    // Silent until the first `UpdateVolume` sets the start of the fade.
    buffer_.SetVolume(SoundBuffer::kSilent);
}

void CMusicTrack::FadeOut()
{
    // Starting the fade again would bring a track that is almost gone back at full volume.
    if (IsFadingOut())
        return;
    state_ = State::FadingOut;
    stateTime_ = GetTimeMs();
}

void CMusicTrack::SetMusicVolume(int musicVolume)
{
    if (state_ == State::Playing)
        baseVolume_ = BaseVolumeOf(musicVolume);
}

bool CMusicTrack::FillBuffer()
{
    if (!writePosition_)
        writePosition_ = buffer_.GetWriteCursor();
    std::uint8_t block[4096];
    for (std::size_t room = buffer_.GetFreeSpan(*writePosition_); room > 0;) {
        const std::span<std::uint8_t> wanted(block, std::min(room, sizeof block));
        std::size_t count = stream_->Read(wanted);
        // One rewind per block: if the stream still gives nothing, the track ends instead of
        // looping here forever.
        if (count == 0 && loop_) {
            stream_->Rewind();
            count = stream_->Read(wanted);
        }
        if (count == 0)
            return false;
        writePosition_ = buffer_.Write(*writePosition_, wanted.first(count));
        room -= count;
    }
    return true;
}

bool CMusicTrack::UpdateVolume()
{
    // After one second the step is 500. With a base of -10, a track fading in is then at -510 and
    // one fading out at -5010.
    const int step = static_cast<int>((GetTimeMs() - stateTime_) / kFadeStepTime);
    if (step > kFadeSteps) {
        if (IsFadingOut())
            return false;
        state_ = State::Playing;
    }

    int volume = baseVolume_;
    if (state_ == State::FadingIn)
        volume -= kFadeSteps - step;
    else if (IsFadingOut())
        volume -= kFadeOutStep * step;
    buffer_.SetVolume(std::max(volume, SoundBuffer::kSilent));
    return true;
}
