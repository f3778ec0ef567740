// Plays the MP3 files that music/digital/config.txt lists for a song, on a thread of its own.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <thread>

#include "audio/music/music_track.h"

using Playlists = std::map<int, std::vector<std::string>>;

/// A line is a song number followed by entries such as "harbour" or "harbour.mp3,loop".
Playlists ParsePlaylists(std::string_view config);

class CMusicPlayer {
public:
    static constexpr std::chrono::milliseconds kShutdownWait{5000};

    explicit CMusicPlayer(Mixer& mixer, std::chrono::milliseconds shutdownWait = kShutdownWait);
    /// Waits for the thread at most `shutdownWait`. A thread that is still busy then is left to end by itself, with
    /// the tracks that it holds.
    ~CMusicPlayer();

    /// Fades from what is playing to one of the song's files, chosen at random. False when the song has no playlist
    /// or that file cannot be played.
    bool Play(int song);
    /// Every track fades out.
    void Stop();
    /// Tracks that are fading out do not count.
    bool IsPlaying() const;
    /// From 0 to 255. A track that is fading keeps the volume that it had.
    void SetVolume(int volume);

    /// One round of the thread: refills and fades every track, and drops those that are over.
    void UpdateStreams();

private:
    /// What the thread shares with us. It outlives us while the thread runs.
    struct Shared {
        mutable std::mutex mutex;
        std::vector<std::unique_ptr<CMusicTrack>> tracks;
        std::atomic<bool> running = true;
        std::condition_variable stopped;
    };

    bool StartTrack(std::string_view entry);
    static void MusicThreadProc(const std::shared_ptr<Shared>& shared, std::promise<void>& ended);

    Mixer& mixer_;
    const Playlists playlists_;
    int volume_ = 0;
    const std::chrono::milliseconds shutdownWait_;

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::future<void> ended_;
    std::thread thread_;
};

/// Null when the system gives us no thread.
std::unique_ptr<CMusicPlayer> StartMusicPlayer(Mixer& mixer);
