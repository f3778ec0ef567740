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
        while (!line.empty() && static_cast<signed char>(line.back()) <= ' ')
            line.remove_suffix(1);
        if (line.starts_with('#'))
            continue;
        const int song = std::atoi(std::string(TakeToken(line, " ")).c_str());
        for (std::string_view entry; !(entry = TakeToken(line, " ")).empty();)
            playlists[song].emplace_back(entry);
    }
    return playlists;
}

CMusicPlayer::CMusicPlayer(Mixer& mixer)
    : mixer_(mixer), playlists_(ParsePlaylists(ReadTextFile(GetDigitalMusicPath("CONFIG.TXT")).value_or(""))),
      thread_(&CMusicPlayer::MusicThreadProc, this)
{
}

CMusicPlayer::~CMusicPlayer()
{
    {
        const std::lock_guard lock(mutex_);
        running_ = false;
    }
    stopped_.notify_one();
    thread_.join();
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
    auto track = std::make_unique<CMusicTrack>(mixer_, std::move(stream), option == "loop" || option == "lop", volume_);

    Stop();
    const std::lock_guard lock(mutex_);
    tracks_.push_back(std::move(track));
    return true;
}

void CMusicPlayer::Stop()
{
    const std::lock_guard lock(mutex_);
    for (const auto& track : tracks_)
        track->FadeOut();
}

bool CMusicPlayer::IsPlaying() const
{
    const std::lock_guard lock(mutex_);
    return !std::ranges::all_of(tracks_, &CMusicTrack::IsFadingOut);
}

void CMusicPlayer::SetVolume(int volume)
{
    volume_ = volume;
    const std::lock_guard lock(mutex_);
    for (const auto& track : tracks_)
        track->SetMusicVolume(volume);
}

void CMusicPlayer::UpdateStreams()
{
    const std::lock_guard lock(mutex_);
    std::erase_if(tracks_, [](const auto& track) { return !track->Update(); });
}

void CMusicPlayer::MusicThreadProc()
{
    RaiseThreadPriority();
    for (;;) {
        UpdateStreams();
        std::unique_lock lock(mutex_);
        if (stopped_.wait_for(lock, kRefillPeriod, [this] { return !running_; }))
            return;
    }
}

std::unique_ptr<CMusicPlayer> StartMusicPlayer(Mixer& mixer)
{
    try {
        return std::make_unique<CMusicPlayer>(mixer);
    } catch (const std::system_error&) {
        return nullptr;
    }
}
