// Decides which song plays, and hands it to the digital player or, failing that, plays its MIDI file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"

class CMusicPlayer;
class MidiPlayer;
class Mixer;

constexpr int kSongCount = 67;
constexpr int kBackgroundSongCount = 9; ///< The first songs.
constexpr int kNoSong = 0xFFFF;
constexpr int kLoginSong = 1;
constexpr int kDeathSong = 42;

/// Unless forced, a song that has played for less than 10 seconds is not replaced. False only when the number is
/// invalid, the song cannot be played or the program is ending. Song 0 as MIDI is any of the background songs.
bool PlayMusic(int song, bool force = false);
void StopMusic();
bool IsMusicPlaying();

/// Switching it on starts nothing by itself.
void SetMusicEnabled(bool on);
bool IsMusicEnabled();
/// From 0 to 255.
void SetMusicVolume(int volume);

/// Mode 0 sets the region's music; mode 1 plays a song once, after which the music before it returns.
void RequestServerMusic(int song, int mode);
/// For the tick's logic group: lets combat music follow war mode, and notices the end of a one-off song.
void UpdateMusic();
/// When a MIDI song has ended or was closed.
void ChooseNextSong();

/// The song's file in the folder "music"; empty for the songs that exist only as digital music.
std::string GetMidiFileName(int song);

/// Starts the players and the first song. The mixer may be null, and must outlive the state.
void InitMusic(Mixer* mixer);

struct MusicRequest {
    enum class Kind { Region, Combat, OneOff };

    Kind kind = Kind::Region;
    int song = kNoSong;
};

struct MusicRequestStack {
    /// Silence while there is no request.
    MusicRequest Top() const { return requests.empty() ? MusicRequest() : requests.back(); }

    std::vector<MusicRequest> requests; ///< At most one of each kind.
    MusicRequest applied;
    int countdown = 0; ///< Calls of `UpdateMusic` until the requests are looked at again.
};

struct MusicState : Singleton<MusicState> {
    MusicState();
    ~MusicState();

    bool enabled = true;
    int musicVolume = 255;
    int currentSong = kNoSong;
    Ticks lastStart = 0;
    int nextSongCounter = 0;
    bool volumeApplied = false;
    MusicRequestStack stack;
    std::unique_ptr<MidiPlayer> midi;
    std::unique_ptr<CMusicPlayer> digital;
};
