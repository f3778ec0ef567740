// Which of the region's music, combat music and a one-off song is wanted now, and what follows a song that ends.
#include <algorithm>

#include "audio/listener.h"
#include "audio/music/music.h"
#include "platform/random.h"
#include "seam/program_traits.h"
#include "settings/sound_settings.h"

namespace {

using Kind = MusicRequest::Kind;

constexpr int kRegionMode = 0;
constexpr int kOneOffMode = 1;
// The countdown begins at 0, so the first call of `UpdateMusic` does the work, and after that each
// 36th.
constexpr int kCallsBetweenUpdates = 36;

constexpr int kFirstCombatSong = 38;
constexpr int kCombatSongCount = 3;

// One facet, and two areas of another, have a combat song of their own.
constexpr int kSpecialCombatSong = 51;
constexpr int kSpecialFacet = 4;
constexpr int kFacetOfSpecialAreas = 3;
constexpr Rect kSpecialAreas[] = {{0, 0, 280, 712}, {263, 623, 460, 1176}};

MusicRequestStack& Stack()
{
    return MusicState::Get().stack;
}

// The pointer leads into the vector and is good only until a request is added or removed.
MusicRequest* FindMusicRequest(Kind kind)
{
    const auto found = std::ranges::find(Stack().requests, kind, &MusicRequest::kind);
    return found != Stack().requests.end() ? &*found : nullptr;
}

bool RemoveRequest(Kind kind)
{
    return std::erase_if(Stack().requests, [kind](const MusicRequest& request) { return request.kind == kind; }) != 0;
}

// Compares songs, not kinds: a request of another kind with the same song does not restart it. A
// change of kind forces the new song through the ten-second rule, while one region's music
// following another's has to wait. Silence goes to `StopMusic` directly, since an unforced
// `PlayMusic` could keep the old song.
void ApplyMusicRequest()
{
    MusicRequestStack& stack = Stack();
    const MusicRequest top = stack.Top();
    const bool changed = top.song != stack.applied.song;
    if (stack.requests.empty() || (changed && top.song == kNoSong))
        StopMusic();
    else if (changed)
        PlayMusic(top.song, top.kind != stack.applied.kind);
    stack.applied = top;
}

/// An older request of that kind keeps its place in the stack.
void Request(Kind kind, int song)
{
    // With region song 5 below combat song 39, a request for region song 7 only changes the lower
    // entry. The top is still 39, so nothing is heard of it until the combat request goes.
    if (MusicRequest* request = FindMusicRequest(kind))
        request->song = song;
    else
        Stack().requests.push_back({kind, song});
    ApplyMusicRequest();
}

void RequestOneOff(int song)
{
    // Removed first so that the new request lands on top; otherwise it would take over the old
    // place, perhaps below combat music.
    RemoveRequest(Kind::OneOff);
    Request(Kind::OneOff, song);
}

bool WantsCombatMusic(const AudioListener& player)
{
    // The player's setting counts only in programs that offer the option.
    return player.IsInWarMode() && (SoundSettings::Get().combatMusic || !ProgramTraits::Get().hasCombatMusicOption);
}

int PickCombatSong(const AudioListener& player)
{
    const Point at{player.Position().x, player.Position().y};
    const bool inSpecialArea = player.Facet() == kFacetOfSpecialAreas &&
                               std::ranges::any_of(kSpecialAreas, [at](const Rect& area) { return area.Contains(at); });
    if (inSpecialArea || player.Facet() == kSpecialFacet)
        return kSpecialCombatSong;
    return kFirstCombatSong + RandomInt(kCombatSongCount);
}

void UpdateMusicRequests()
{
    // A one-off song below combat music is not looked at until it is on top again.
    if (Stack().Top().kind == Kind::OneOff && !IsMusicPlaying()) {
        Stack().requests.pop_back();
        ApplyMusicRequest();
    }

    const AudioListener& player = AudioListener::Get();
    if (!player.IsPresent())
        return;
    // The combat song is picked once and kept while war mode lasts. Switching the option off
    // meanwhile does not remove the request.
    if (!player.IsInWarMode() && RemoveRequest(Kind::Combat))
        ApplyMusicRequest();
    else if (WantsCombatMusic(player) && !FindMusicRequest(Kind::Combat))
        Request(Kind::Combat, PickCombatSong(player));
}

} // namespace

void RequestServerMusic(int song, int mode)
{
    if (mode == kRegionMode) {
        Request(Kind::Region, song);
    } else if (mode == kOneOffMode && song == kNoSong) {
        // Without a one-off song to cancel, this request silences the region instead.
        if (RemoveRequest(Kind::OneOff))
            ApplyMusicRequest();
        else
            Request(Kind::Region, kNoSong);
    } else if (mode == kOneOffMode) {
        // A moment of silence makes the same song start over.
        if (song == Stack().Top().song)
            RequestOneOff(kNoSong);
        // If 42 was playing as a one-off, the silence has set both `applied.song` and
        // `currentSong` to `kNoSong`, so neither comparison takes 42 for the song already running.
        RequestOneOff(song);
    }
}

void UpdateMusic()
{
    if (--Stack().countdown <= 0) {
        Stack().countdown = kCallsBetweenUpdates;
        if (IsMusicEnabled())
            UpdateMusicRequests();
    }
    // A digital track takes a new volume only once it has faded in.
    SetMusicVolume(MusicState::Get().musicVolume);
}

void ChooseNextSong()
{
    int& next = MusicState::Get().nextSongCounter;
    // What follows a one-off song is left to `UpdateMusicRequests`. If the song cannot be played,
    // the counter stays where it is.
    if (Stack().Top().kind == Kind::OneOff || !PlayMusic(next))
        return;

    ++next;
    const AudioListener& player = AudioListener::Get();
    // Sets the number for the next call. In combat 40 is followed by 38; otherwise a present
    // player goes from 8 back to 0, and without one the count runs through 66.
    if (player.IsPresent() && WantsCombatMusic(player)) {
        if (next >= kFirstCombatSong + kCombatSongCount)
            next = kFirstCombatSong;
    } else if (next >= (player.IsPresent() ? kBackgroundSongCount : kSongCount)) {
        next = 0;
    }
}
