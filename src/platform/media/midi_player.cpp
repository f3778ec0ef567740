/*
 * Plays one song at a time through FluidSynth, with work spread over three threads. The caller's
 * thread reads the file and leaves its bytes in `waitingSong_`; a loader thread, started once,
 * builds the synthesizer; the mixer's callback starts the waiting song and renders it block by
 * block. The mixer's lock guards the state these threads share. A song that finishes or is closed
 * passes through `EndSong`, which counts a notice for the caller to collect.
 */
#include "platform/media/midi_player.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>

#include "platform/files.h"

namespace {

/// The small font first: the system's default can be one of 150 MB.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/soundfonts/default.sf2"};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

fluid_settings_t* MakeSettings()
{
    for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO})
        fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    // Must be the mixer's rate, because the rendered samples are added to the mix one for one.
    fluid_settings_setnum(settings, "synth.sample-rate", Mixer::kRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.polyphony", 64);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // The synthesizer does no locking of its own: the loader has it alone until it is handed over,
    // and from then on it is used under the mixer's lock.
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    // A font's samples are read when a channel selects one of its instruments, and let go when none holds it, so
    // that a song keeps only the instruments that it plays in memory, whatever the size of the font.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    return settings;
}

/// Where FluidSynth is built with OpenMP it would load the font on every processor, in the middle of our start-up.
void KeepOpenMpOnThisThread()
{
    if (void* setThreadCount = dlsym(RTLD_DEFAULT, "omp_set_num_threads"))
        reinterpret_cast<void (*)(int)>(setThreadCount)(1);
}

} // namespace

class MidiPlayer::Synthesizer {
public:
    bool Load(const char* soundFont)
    {
        return synth_ && fluid_synth_sfload(synth_.get(), soundFont, 1) != FLUID_FAILED;
    }

    void Start(ByteSpan song)
    {
        // Every song gets a new player. If the data is refused, the player never starts playing,
        // so `AddTo` reports the song as over after its first block.
        player_.reset(new_fluid_player(synth_.get()));
        if (player_ && fluid_player_add_mem(player_.get(), song.data(), song.size()) == FLUID_OK)
            fluid_player_play(player_.get());
    }

    void Stop()
    {
        // The player goes first, so that it can send no more notes after the reset has silenced
        // the synthesizer.
        player_.reset();
        fluid_synth_system_reset(synth_.get());
    }

    /// False once the song is over.
    bool AddTo(std::span<float> stereo, float gain)
    {
        block_.resize(stereo.size());
        // Left and right are written to the same block, from offsets 0 and 1 in steps of 2. A span
        // of 2048 floats is thus 1024 frames.
        fluid_synth_write_float(synth_.get(), static_cast<int>(stereo.size() / 2), block_.data(), 0, 2, block_.data(),
                                1, 2);
        for (std::size_t i = 0; i < stereo.size(); ++i)
            stereo[i] += block_[i] * gain;
        return player_ && fluid_player_get_status(player_.get()) == FLUID_PLAYER_PLAYING;
    }

private:
    // The order of these members matters: the synthesizer is built from the settings and the
    // player from the synthesizer, and they are destroyed in reverse.
    Owned<fluid_settings_t> settings_{MakeSettings(), delete_fluid_settings};
    Owned<fluid_synth_t> synth_{new_fluid_synth(settings_.get()), delete_fluid_synth};
    Owned<fluid_player_t> player_{nullptr, delete_fluid_player};
    std::vector<float> block_;
};

MidiPlayer::MidiPlayer(Mixer& mixer) : mixer_(mixer)
{
    mixer_.Attach(*this);
}

MidiPlayer::~MidiPlayer()
{
    // Detaching first means that the callback no longer reaches this object. The loader still
    // writes to the members, so it has to finish before they go.
    mixer_.Detach(*this);
    if (loader_.joinable())
        loader_.join();
}

bool MidiPlayer::Play(std::string_view path)
{
    Close();
    std::optional<Bytes> song = ReadWholeFile(path);
    if (!song || !AsText(*song).starts_with("MThd"))
        return false;
    // The thread is joined only in the destructor, so it stays joinable after its work is done and
    // the font is loaded at most once.
    if (!loader_.joinable()) {
        const auto* font = std::ranges::find_if(kSoundFonts, FileExists);
        if (font == std::end(kSoundFonts))
            return false;
        loader_ = std::thread(&MidiPlayer::LoadSynthesizer, this, *font);
    }

    const auto lock = mixer_.Lock();
    waitingSong_ = std::move(*song);
    // While the font is still loading this is already true, though nothing sounds yet; after a
    // failed load it is false.
    playing_ = !broken_;
    return playing_;
}

void MidiPlayer::LoadSynthesizer(const char* soundFont)
{
    KeepOpenMpOnThisThread();
    auto synthesizer = std::make_unique<Synthesizer>();
    // Loaded without the lock, so that the mixer keeps running meanwhile; only the handover below
    // holds it.
    const bool loaded = synthesizer->Load(soundFont);

    const auto lock = mixer_.Lock();
    broken_ = !loaded;
    if (loaded)
        synthesizer_ = std::move(synthesizer);
    else
        playing_ = false;
}

void MidiPlayer::Close()
{
    const auto lock = mixer_.Lock();
    if (playing_)
        EndSong();
}

// The caller holds the mixer's lock. The synthesizer is still null when a song is closed before
// the font is there.
void MidiPlayer::EndSong()
{
    if (synthesizer_)
        synthesizer_->Stop();
    waitingSong_.clear();
    playing_ = false;
    // A count rather than a flag, so that two songs ending before the caller asks give two
    // notices.
    ++endNotices_;
}

bool MidiPlayer::IsPlaying() const
{
    const auto lock = mixer_.Lock();
    return playing_;
}

void MidiPlayer::SetVolume(int volume)
{
    const auto lock = mixer_.Lock();
    volume_ = volume;
}

bool MidiPlayer::TakeEndNotice()
{
    const auto lock = mixer_.Lock();
    if (endNotices_ == 0)
        return false;
    --endNotices_;
    return true;
}

void MidiPlayer::AddTo(std::span<float> stereo)
{
    // Runs with the mixer's lock held by `Mix`. Until the synthesizer arrives, the song simply
    // stays waiting.
    if (!playing_ || !synthesizer_)
        return;
    if (!waitingSong_.empty()) {
        synthesizer_->Start(waitingSong_);
        waitingSong_.clear();
    }
    // The mixer sums in 16-bit units, while the synthesizer's full scale is 1: volume 255 gives a
    // gain of 32767, and 0 gives silence while the song runs on.
    if (!synthesizer_->AddTo(stereo, static_cast<float>(INT16_MAX * volume_) / kFullVolume))
        EndSong();
}
