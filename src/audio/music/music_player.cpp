/*
 * Keeps a list of MP3 tracks that callers add to and fade, while a thread refills them and drops
 * those that are over. The mutex in `Shared` guards that list on both sides. The thread holds
 * `Shared` and its promise by shared pointer and never touches the player itself, so it can
 * outlast the player. The promise tells the destructor whether the thread has left its loop.
 */
#include "audio/music/music_player.h"

#include <algorithm>
#include <system_error>

#include "base/text.h"
#include "data/file_manager.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/thread_priority.h"

namespace {

constexpr std::chrono::milliseconds kRefillPeriod(15);

std::string GetDigitalMusicPath(std::string_view name)
{
    return FileManager::getRootDir() + "MUSIC\\DIGITAL\\" + std::string(name);
}

/// Empty for a file of another type.
std::string GetTrackPath(std::string_view name)
{
    constexpr std::string_view kExtension = ".mp3";
    const std::string path = GetDigitalMusicPath(name);
    // The folder in front makes the path longer than four characters, so the subtraction cannot
    // wrap. "harbour" ends in "bour", has no dot there and gets the extension; "harbour.wav" gives
    // an empty path.
    const std::string ending = path.substr(path.size() - kExtension.size());
    if (ending.find('.') == std::string::npos)
        return path + std::string(kExtension);
    return EqualsNoCase(ending, kExtension) ? path : std::string();
}

} // namespace

Playlists ParsePlaylists(std::string_view config)
{
    Playlists playlists;
    for (std::string_view line : SplitLines(config)) {
        // As signed characters, bytes from 0x80 up are negative, so they are trimmed along with
        // blanks and control characters.
        while (!line.empty() && static_cast<signed char>(line.back()) <= ' ')
            line.remove_suffix(1);
        if (line.starts_with('#'))
            continue;
        const int song = std::atoi(std::string(TakeToken(line, " ")).c_str());
        // The map is touched only when there is an entry. A song without entries therefore has no
        // playlist at all, and `Play` can rely on a list that is not empty.
        for (std::string_view entry; !(entry = TakeToken(line, " ")).empty();)
            playlists[song].emplace_back(entry);
    }
    return playlists;
}

CMusicPlayer::CMusicPlayer(Mixer& mixer, std::chrono::milliseconds shutdownWait)
    : mixer_(mixer), playlists_(ParsePlaylists(ReadTextFile(GetDigitalMusicPath("CONFIG.TXT")).value_or(""))),
      shutdownWait_(shutdownWait)
{
    auto ended = std::make_shared<std::promise<void>>();
    ended_ = ended->get_future();
    // Started last, when `shared_` and the other members exist.
    thread_ = std::thread([shared = shared_, ended] { MusicThreadProc(shared, *ended); });
}

CMusicPlayer::~CMusicPlayer()
{
    // The thread may be stuck holding the lock, so stopping it must not need the lock.
    shared_->running = false;
    // Should this come just before the thread begins to wait, it is lost, but the wait ends after
    // 15 ms and looks at `running` again.
    shared_->stopped.notify_one();
    // Destroying a thread that is neither joined nor detached would end the program.
    if (ended_.wait_for(shutdownWait_) == std::future_status::ready)
        thread_.join();
    else
        thread_.detach();
}

bool CMusicPlayer::Play(int song)
{
    const auto found = playlists_.find(song);
    if (found == playlists_.end())
        return false;
    return StartTrack(found->second[RandomInt(static_cast<int>(found->second.size()))]);
}

bool CMusicPlayer::StartTrack(std::string_view entry)
{
    const std::size_t comma = entry.find(',');
    const std::string_view option = comma != std::string_view::npos ? entry.substr(comma + 1) : "";
    std::unique_ptr<CMp3Stream> stream = CMp3Stream::Open(GetTrackPath(entry.substr(0, comma)));
    if (!stream)
        return false;
    // Built before the old tracks are faded, so a file that cannot be opened leaves the present
    // music alone.
    auto track = std::make_unique<CMusicTrack>(mixer_, std::move(stream), option == "loop" || option == "lop", volume_);

    // `Stop` takes the same mutex, which is not recursive, so it has to run before the lock below.
    Stop();
    const std::lock_guard lock(shared_->mutex);
    shared_->tracks.push_back(std::move(track));
    return true;
}

void CMusicPlayer::Stop()
{
    const std::lock_guard lock(shared_->mutex);
    for (const auto& track : shared_->tracks)
        track->FadeOut();
}

bool CMusicPlayer::IsPlaying() const
{
    const std::lock_guard lock(shared_->mutex);
    return !std::ranges::all_of(shared_->tracks, &CMusicTrack::IsFadingOut);
}

void CMusicPlayer::SetVolume(int volume)
{
    volume_ = volume;
    const std::lock_guard lock(shared_->mutex);
    for (const auto& track : shared_->tracks)
        track->SetMusicVolume(volume);
}

namespace {

void UpdateTracks(std::vector<std::unique_ptr<CMusicTrack>>& tracks)
{
    std::erase_if(tracks, [](const auto& track) { return !track->Update(); });
}

} // namespace

void CMusicPlayer::UpdateStreams()
{
    const std::lock_guard lock(shared_->mutex);
    UpdateTracks(shared_->tracks);
}

void CMusicPlayer::MusicThreadProc(const std::shared_ptr<Shared>& shared, std::promise<void>& ended)
{
    RaiseThreadPriority();
    for (;;) {
        std::unique_lock lock(shared->mutex);
        UpdateTracks(shared->tracks);
        // The wait gives up the lock while it sleeps, which is when the other methods get their
        // turn.
        if (shared->stopped.wait_for(lock, kRefillPeriod, [&] { return !shared->running; }))
            break;
    }
    ended.set_value();
}

std::unique_ptr<CMusicPlayer> StartMusicPlayer(Mixer& mixer)
{
    try {
        return std::make_unique<CMusicPlayer>(mixer);
    } catch (const std::system_error&) {
        return nullptr;
    }
}
