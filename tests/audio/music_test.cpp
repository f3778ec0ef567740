/*
 * Drives the music player through its public calls and measures the mixed output by frequency and
 * level, so the tests judge what is heard as well as which song is current. Each test first writes
 * its songs and playlist into the sample folder, then calls Start, then alternates requests with
 * Listen, which moves the sound on. The request tests share a playlist in which every song number
 * is playable. They follow how region, one-off and combat music replace one another, and depend on
 * a clock that is advanced by hand.
 */
#include "audio/heard_audio.h"
#include "settings/sound_settings.h"

namespace {

// The time in milliseconds for which region music holds its place: at 9,999 a new region request
// is dropped, at 10,000 it is taken.
constexpr Ticks kLongEnough = 10'000;

struct Music : HeardAudio {
    // Set before Start, so that the first song a test hears is one it asked for.
    Music() { traits.playsMusicAtStart = false; }

    void AddMp3(const std::string& name, const RawSound& sound) const
    {
        folder.Write("music/digital/" + name, EncodeMp3(sound, 64));
    }

    void SetPlaylists(std::string_view config) const { folder.Write("music/digital/config.txt", config); }

    /// One A on a flute.
    void AddMidi(int song, int lengthMs) const
    {
        // Key 69 sounds at 440 Hz, the frequency measured where this song is played.
        folder.Write("music/" + GetMidiFileName(song), EncodeMidi({73}, {{0, lengthMs, 69}}));
    }

    /// The sound font loads on a thread of its own.
    bool WaitForSound()
    {
        // The limit is real time, since the loading thread does not follow the sound that Listen
        // consumes.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < limit) {
            // Each try consumes 20 of the output, so the chunk that first carries sound is gone
            // when this returns.
            if (!Listen(20).IsSilent())
                return true;
        }
        return false;
    }

    int Song() const { return audio.music.currentSong; }
};

TEST(Playlists, CollectEntriesByNumber)
{
    // A line starting with # is skipped, "12" names nothing and adds no entry, and "word" counts
    // as number 0. The second line for 3 adds to the first. Spaces separate names but a tab does
    // not, so "c\te" stays one name.
    const Playlists expected = {{0, {"d"}}, {3, {"a", "b,loop", "c\te"}}};
    EXPECT_EQ(ParsePlaylists("# 1 no\r\n\r\n3  a b,loop \xA0\r\n12\nword d\n3 c\te"), expected);
}

TEST_F(Music, AChangeOfSongFadesAndAMonoFileKeepsItsSpeed)
{
    AddMp3("one.mp3", MakeTone(400, 44100, 2, 8));
    // One channel at half the rate: played at the wrong speed, its tone would leave 1000 Hz and
    // the measurements below would miss it.
    AddMp3("two.mp3", MakeTone(1000, 22050, 1, 8));
    // A playlist name may leave out the extension or write it in capitals.
    SetPlaylists("1 one\n2 two.MP3\n");
    Start();
    ASSERT_TRUE(PlayMusic(1));
    Listen(960);
    // The window is centred on 1000 ms, where the song must still be 5 dB under its full level.
    const double rising = Listen(80).Decibels(400);
    Listen(1000);
    const double full = Listen(100).Decibels(400, Recording::Right);
    EXPECT_NEAR(full, 0, 1);
    EXPECT_NEAR(rising, full - 5, 0.5);

    ASSERT_TRUE(PlayMusic(2, true));
    Listen(360);
    // Centred on 410 ms after the change. The old song is already 20 dB down, while the new one is
    // 8 dB down, on the same line as before: 10 dB less 5 dB per second.
    const Recording both = Listen(100);
    EXPECT_NEAR(both.Decibels(400), full - 20, 1);
    EXPECT_NEAR(both.Decibels(1000), full - 8, 1);

    // The volume changes during the fade. The next measurement begins 2060 ms into the song, when
    // only the new setting should still lower it.
    SetIntOption("MusicVol", 128);
    Listen(1600);
    UpdateMusic();
    EXPECT_NEAR(Listen(100).Decibels(1000), full - 12.5, 1);

    StopMusic();
    // The player counts as stopped at once, even though the sound is still fading.
    EXPECT_FALSE(IsMusicPlaying());
    Listen(1000);
    StopMusic();
    // This ends 2040 ms after the first stop but only 1040 ms after the second, so a fade begun
    // afresh would not be over.
    Listen(1040);
    EXPECT_TRUE(Listen(100).IsSilent()) << "a second stop must not start the fade again";
}

TEST_F(Music, ShutdownWaitsForTheThreadOnlySoLong)
{
    using namespace std::chrono;
    AddMp3("one.mp3", MakeTone(400, 44100, 2, 1));
    SetPlaylists("1 one\n");
    // A player of its own, apart from the one in the session, so that the test can choose the 200
    // ms limit and the moment of destruction.
    auto player = std::make_unique<CMusicPlayer>(*mixer, milliseconds(200));
    ASSERT_TRUE(player->Play(1));
    steady_clock::duration waited;
    {
        // Each round of the thread sets a track's volume, which needs the mixer.
        const auto held = mixer->Lock();
        // Gives the player's thread time to reach the mixer and block on the lock held here.
        std::this_thread::sleep_for(milliseconds(50));
        const auto start = steady_clock::now();
        // The lock is released only after this returns, so a destructor that waited without limit
        // would hang the test.
        player.reset();
        waited = steady_clock::now() - start;
    }
    EXPECT_GE(waited, milliseconds(200));
    EXPECT_LT(waited, milliseconds(2000));
    // The thread that was left ends by itself, with its tracks, before the mixer goes.
    std::this_thread::sleep_for(milliseconds(200));
}

TEST_F(Music, OnlyTheExactOptionsLoopAndUnplayableFilesAreRefused)
{
    AddMp3("a.mp3", MakeTone(400, 22050, 2, 0.3));
    AddMp3("a.ogg", MakeTone(400, 22050, 2, 0.3));
    folder.Write("music/digital/text.mp3", "without any frame");
    folder.Write("music/digital/empty.mp3", "");
    // The clip lasts 300 ms, so a song still playing after 400 ms is looping: ",loop" and ",lop"
    // do, ",LOOP" starts but ends. Song 4 is refused for its extension although its bytes are a
    // valid MP3, and song 8 has no playlist line.
    SetPlaylists("1 a,loop\n2 a,lop\n3 a,LOOP\n4 a.ogg\n5 text\n6 empty\n7 missing\n");
    Start();
    for (int song = 1; song <= 8; ++song) {
        EXPECT_EQ(PlayMusic(song, true), song <= 3) << song;
        Listen(400);
        EXPECT_EQ(IsMusicPlaying(), song <= 2) << song;
    }
    // Song numbers end at kSongCount - 1.
    EXPECT_FALSE(PlayMusic(kSongCount));
}

TEST_F(Music, MidiStandsInForAMissingTrackAndTheNextSongFollowsIt)
{
    AddMidi(5, 1000);
    AddMidi(6, 60'000);
    SetPlaylists("5 missing\n");
    Start();
    // Chooses what follows song 5, whose MIDI lasts only a second.
    audio.music.nextSongCounter = 6;
    ASSERT_TRUE(PlayMusic(5));
    ASSERT_TRUE(WaitForSound());
    Listen(200);
    const Recording heard = Listen(100);
    EXPECT_GT(heard.Level(440), 300);
    // 600 Hz is not in the note, so this tells a clear tone from broad noise.
    EXPECT_GT(heard.Level(440), 10 * heard.Level(600));

    Listen(4000);
    EXPECT_EQ(Song(), 6);
    EXPECT_FALSE(Listen(100).IsSilent());
    SetOnOffOption("Music", false);
    // Switching the option off silences the song at once, with no fade.
    EXPECT_TRUE(Listen(100).IsSilent());
}

TEST_F(Music, ADamagedMidiFileIsSilence)
{
    folder.Write("music/" + GetMidiFileName(1), "no music");
    // This one has the right first four bytes and then ends, so it gets past a check of the
    // signature alone. Song 3 must be sounding first, to show that the damaged song does not leave
    // it playing.
    folder.Write("music/" + GetMidiFileName(2), "MThd and no more");
    AddMidi(3, 60'000);
    Start();
    EXPECT_FALSE(PlayMusic(1));
    ASSERT_TRUE(PlayMusic(3));
    ASSERT_TRUE(WaitForSound());
    PlayMusic(2, true);
    Listen(200);
    EXPECT_FALSE(IsMusicPlaying());
}

/// Every song loops but 20, which is over at once.
struct MusicRequests : Music {
    MusicRequests()
    {
        AddMp3("a.mp3", MakeTone(400, 22050, 1, 0.2));
        std::string config;
        for (int song = 0; song < kSongCount; ++song)
            config += std::to_string(song) + (song == 20 ? " a\n" : " a,loop\n");
        SetPlaylists(config);
        Start();
    }

    // One call is enough for war mode to change the song, or for a finished song to give way to
    // the region's.
    void Update()
    {
        Listen(20);
        for (int call = 0; call < 36; ++call)
            UpdateMusic();
    }
};

TEST_F(MusicRequests, RegionMusicIsNotReplacedWithinTenSeconds)
{
    RequestServerMusic(10, 0);
    clock.Advance(kLongEnough - 1);
    RequestServerMusic(11, 0);
    EXPECT_EQ(Song(), 10);
    clock.Advance(1);
    RequestServerMusic(12, 0);
    EXPECT_EQ(Song(), 12);
    // The request with 2 changes nothing, while one with 1 takes effect without waiting for the
    // ten seconds.
    RequestServerMusic(13, 2);
    EXPECT_EQ(Song(), 12);
    RequestServerMusic(kNoSong, 1);
    EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(MusicRequests, AOneOffSongGivesWayToTheRegionWhenItEndsOrIsCancelled)
{
    RequestServerMusic(10, 0);
    RequestServerMusic(21, 1);
    // A region request during a one-off song is remembered, not played: 11 is heard only once 21
    // is cancelled.
    RequestServerMusic(11, 0);
    Update();
    EXPECT_EQ(Song(), 21);
    RequestServerMusic(21, 1);
    EXPECT_EQ(audio.music.lastStart, GetTimeMs()) << "the same song starts over";
    RequestServerMusic(kNoSong, 1);
    EXPECT_EQ(Song(), 11);

    const Ticks before = GetTimeMs();
    RequestServerMusic(20, 1);
    Update();
    EXPECT_EQ(Song(), 11);
    // Song 11 was current before 20 as well, so its number alone would not show that 20 had ever
    // replaced it; the later start does.
    EXPECT_GT(audio.music.lastStart, before);
}

TEST_F(MusicRequests, CombatMusicFollowsWarMode)
{
    // With the option on, facet 0 gives one of 38 to 40 and facet 4 gives 51. On facet 3 the place
    // decides: {279, 711} gives 51 but {280, 622} the common range. With the option off, region
    // song 10 plays on.
    const struct {
        int facet;
        TilePos place;
        bool option;
        int lowest, highest;
    } kCases[] = {{0, {100, 100}, true, 38, 40},  {4, {900, 900}, true, 51, 51}, {3, {279, 711}, true, 51, 51},
                  {3, {459, 1175}, true, 51, 51}, {3, {280, 622}, true, 38, 40}, {0, {100, 100}, false, 10, 10}};
    RequestServerMusic(10, 0);
    for (const auto& c : kCases) {
        listener.facet = c.facet;
        listener.position = c.place;
        SoundSettings::Get().combatMusic = c.option;
        listener.warMode = true;
        Update();
        EXPECT_GE(Song(), c.lowest);
        EXPECT_LE(Song(), c.highest);
        // Leaving war mode brings song 10 back, so each case starts from the same state.
        listener.warMode = false;
        Update();
        EXPECT_EQ(Song(), 10);
    }

    // Where the option does not exist, war always brings combat music.
    traits.hasCombatMusicOption = false;
    SoundSettings::Get().combatMusic = false;
    listener.facet = 0;
    listener.position = {100, 100};
    listener.warMode = true;
    Update();
    EXPECT_GE(Song(), 38);
    EXPECT_LE(Song(), 40);
}

} // namespace
