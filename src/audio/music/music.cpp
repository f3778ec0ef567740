/*
 * Starts and stops songs through two players that may each be missing: the digital one is tried
 * first, and the MIDI one when it is absent or has no track to play. `PlayMusic` filters a
 * request, stops what runs and lets `StartSong` choose the player. The number that really began
 * goes into `MusicState`, which later requests are compared with. `InitMusic` creates the players
 * and passes on the volume before the first song.
 */
#include "audio/music/music.h"

#include <utility>

#include "audio/music/music_player.h"
#include "base/text.h"
#include "data/file_manager.h"
#include "net/session_state.h"
#include "platform/busy_lock.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/media/midi_player.h"
#include "platform/random.h"
#include "seam/program_traits.h"
#include "settings/sound_settings.h"

namespace {

constexpr Ticks kLeastPlayTime = 10'000;

/// Songs 0 to 48 have a file of their own; the eight after them borrow these.
constexpr int kMidiFileCount = 49;
constexpr int kBorrowedFiles[] = {3, 19, 5, 2, 1, 41, 40, 29};

/// Digital tracks fade out; a MIDI song stops at once.
void StopPlayers(MusicState& state)
{
    if (state.digital)
        state.digital->Stop();
    if (state.midi)
        state.midi->Close();
}

std::string BuildMusicPath(const std::string& name)
{
    // The first path wins if a file is there. The second is returned without a check, so a file
    // missing from both places shows only when `Play` fails.
    const std::string path = GetDataFilePath("music/" + name);
    return FileExists(path) ? path : GetHardwareDataPath("music/" + name);
}

bool PlayMidiFile(MusicState& state, const std::string& name)
{
    return state.midi && !name.empty() && state.midi->Play(BuildMusicPath(name));
}

int PickBackgroundSong()
{
    if (ProgramTraits::Get().picksSongByClock)
        return static_cast<int>(GetWallTimeSeconds() % kBackgroundSongCount);
    return RandomInt(kBackgroundSongCount);
}

/// Gives the song that has begun, or `kNoSong`.
int StartSong(MusicState& state, int song)
{
    if (state.digital && state.digital->Play(song)) {
        SetMusicVolume(SoundSettings::Get().musicVol);
        return song;
    }
    // A one-off request for song 0 means that very song, so it is not replaced by a random one.
    if (song == 0 && state.stack.Top().kind != MusicRequest::Kind::OneOff)
        song = PickBackgroundSong();
    return PlayMidiFile(state, GetMidiFileName(song)) ? song : kNoSong;
}

} // namespace

// Defined here because the header only declares the player classes, and `unique_ptr` needs the
// complete types to delete them.
MusicState::MusicState() = default;
MusicState::~MusicState() = default;

std::string GetMidiFileName(int song)
{
    // Songs 57 to 66 pass the range check in `PlayMusic` but get an empty name here, which
    // `PlayMidiFile` refuses.
    if (song < 0 || song >= kMidiFileCount + std::ssize(kBorrowedFiles))
        return {};
    // Song 50 takes entry 1 of the table, 19, and so gives "song19.mid".
    return Format("song%02d.mid", song < kMidiFileCount ? song : kBorrowedFiles[song - kMidiFileCount]);
}

void InitMusic(Mixer* mixer)
{
    MusicState& state = MusicState::Get();
    state.enabled = SoundSettings::Get().music;
    if (mixer) {
        state.midi = std::make_unique<MidiPlayer>(*mixer);
        state.digital = StartMusicPlayer(*mixer);
    }
    // The digital player begins with volume 0 and gives each new track the volume it holds, so
    // this must come before `PlayMusic`.
    SetMusicVolume(SoundSettings::Get().musicVol);
    if (ProgramTraits::Get().playsMusicAtStart)
        PlayMusic(0);
}

bool IsMusicPlaying()
{
    const MusicState& state = MusicState::Get();
    return (state.digital && state.digital->IsPlaying()) || (state.midi && state.midi->IsPlaying());
}

bool PlayMusic(int song, bool force)
{
    MusicState& state = MusicState::Get();
    if (SessionState::Get().shuttingDown)
        return false;
    // A refused song still counts as success. With a start at 50,000 ms, a request at 57,000
    // changes nothing and one at 60,000 goes through.
    if (!force && IsMusicPlaying() && GetTimeMs() - state.lastStart < kLeastPlayTime)
        return true;
    if (song != kNoSong && (song < 0 || song >= kSongCount))
        return false;
    if (!state.enabled || song == state.currentSong)
        return true;

    const BusyLock lock;
    // Needed even though the digital player fades its old tracks itself: if it cannot play the new
    // song, the old one must not sound on under the MIDI file.
    StopMusic();
    if (song == kNoSong)
        return true;
    state.currentSong = StartSong(state, song);
    if (state.currentSong == kNoSong)
        return false;
    if (!std::exchange(state.volumeApplied, true))
        SetMusicVolume(SoundSettings::Get().musicVol);
    state.lastStart = GetTimeMs();
    return true;
}

void StopMusic()
{
    MusicState& state = MusicState::Get();
    StopPlayers(state);
    state.currentSong = kNoSong;
}

void SetMusicEnabled(bool on)
{
    MusicState& state = MusicState::Get();
    state.enabled = on;
    if (!on)
        StopPlayers(state);
}

bool IsMusicEnabled()
{
    return MusicState::Get().enabled;
}

void SetMusicVolume(int volume)
{
    MusicState& state = MusicState::Get();
    // The cast wraps numbers outside the range: 256 would become 0.
    state.musicVolume = static_cast<std::uint8_t>(volume);
    if (state.midi)
        state.midi->SetVolume(state.musicVolume);
    if (state.digital)
        state.digital->SetVolume(state.musicVolume);
}
