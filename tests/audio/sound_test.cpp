/*
 * Plays generated tones through the sound effects code and measures the level of each frequency,
 * so a test can tell which sound is heard, on which side and how loudly. Sounds share eight
 * channels, one of which may hold the looping sound. Fades advance only by explicit steps, which
 * lets a test stop halfway through one. Levels are in decibels, while the code under test takes
 * hundredths of a decibel.
 */
#include "audio/heard_audio.h"
#include "audio/sound/sound_channel.h"
#include "data/records.h"
#include "sample_data/formats/records.h"
#include "settings/sound_settings.h"

namespace {

/// Sound n is a second of n * 200 Hz.
struct Sound : HeardAudio {
    Sound()
    {
        // Only 1 to 10 get a record, which leaves 0 and 11 as ids without one.
        for (int id = 1; id <= 10; ++id) {
            const IndexedRecord record = EncodeSound("tone", MakeTone(200 * id, kSoundRate, 1, 1).samples);
            EXPECT_TRUE(WriteMulRecord(DataFile::SoundIndex, DataFile::Sound, id, 0, record.data));
        }
    }

    /// Past the time that a new sound takes to begin.
    Recording Sample()
    {
        Listen(20);
        return Listen(100);
    }

    static void Fade(int steps)
    {
        for (int step = 0; step < steps; ++step)
            UpdateSoundFade();
    }

    // With kNoSound this counts the free channels.
    int ChannelsPlaying(int id) const
    {
        return static_cast<int>(std::ranges::count(audio.sound.channels, id, &SoundChannel::SoundId));
    }
};

TEST_F(Sound, IsPannedAndFainterByItsPlace)
{
    // Nine tiles along x cost 12.5 dB, and 6.25 more on the far side; eighteen along y cost twice
    // that, with the other side fainter. {109, 109} cancels the pan and still counts as nine
    // tiles, not eighteen. Far away the near side stops at -25 and the far side at -50.
    const struct {
        TilePos place;
        bool reversed;
        double left, right;
    } kCases[] = {{{100, 100}, false, 0, 0},         {{109, 100}, false, -18.75, -12.5},
                  {{109, 100}, true, -12.5, -18.75}, {{100, 118}, false, -25, -37.5},
                  {{109, 109}, false, -12.5, -12.5}, {{200, 100}, false, -50, -25}};
    Start();
    for (const auto& c : kCases) {
        SoundSettings::Get().reverseSpeakers = c.reversed;
        PlaySoundAt(2, c.place);
        const Recording heard = Sample();
        EXPECT_NEAR(heard.Decibels(400, Recording::Left), c.left, 0.3);
        EXPECT_NEAR(heard.Decibels(400, Recording::Right), c.right, 0.3);
        // Without this the next case would find sound 2 still playing, and it would not be started
        // again at the new place.
        StopSoundEffect(2);
    }
}

TEST_F(Sound, PlaysOnceAndFreesItsChannelWhenHeard)
{
    Start();
    ASSERT_EQ(PlaySoundEffect(1), 0);
    Listen(500);
    EXPECT_EQ(PlaySoundEffect(1), 0) << "a playing sound is not started again";
    Listen(400);
    // The last tenth of the one-second tone is still at full level. Had the second call restarted
    // it at 500 ms, it would go on for another half second and break the silence expected next.
    EXPECT_NEAR(Listen(100).Decibels(200), 0, 0.3);
    Listen(20);
    EXPECT_TRUE(Listen(3000).IsSilent());
    EXPECT_EQ(ChannelsPlaying(kNoSound), 8);
}

TEST_F(Sound, NothingPlaysWithoutADeviceARecordOrTheOption)
{
    EXPECT_EQ(PlaySoundEffect(1), kNoChannel);
    Start();
    for (const int id : {-1, 0, 11, 1488, 0xFFFF})
        EXPECT_EQ(PlaySoundEffect(id), kNoChannel) << id;
    // The same id was refused just above; now it plays record 3, whose tone is 600 Hz.
    data.defTables.sound.Add(11, {{3}});
    PlaySoundEffect(11);
    EXPECT_NEAR(Sample().Decibels(600), 0, 0.3) << "its substitute";

    SetOnOffOption("Sound", false);
    EXPECT_EQ(PlaySoundEffect(1), kNoChannel);
    // Sound 11 would still be playing here, so switching the option off also cuts what has already
    // started.
    EXPECT_TRUE(Sample().IsSilent());
}

TEST_F(Sound, TheQuietestChannelIsTakenOverButNeverTheLoop)
{
    Start();
    // The loop plays at -22 dB, fainter than any sound below, and so would be the first to go if
    // loudness alone decided.
    SetLoopingSound(10);
    for (int id = 1; id <= 7; ++id)
        PlaySoundEffect(id, 0, id == 2 || id == 4 ? -900 : -100);
    // Sounds 2 and 4 are equally faint and the later channel goes first. The second request for 8
    // takes channel 2 only because of kVariedSound; a plain one would return the channel already
    // playing it.
    EXPECT_EQ(PlaySoundEffect(8), 4);
    EXPECT_EQ(PlaySoundEffect(8, 0, 0, kVariedSound), 2);
    EXPECT_EQ(ChannelsPlaying(10), 1);
}

TEST_F(Sound, TheMasterVolumeCompoundsOnAPlayingSound)
{
    Start();
    PlaySoundEffect(1);
    // 204 is 0.8 of 255. Above the floor of -5000, the first call leaves 5000 * 0.8 = 4000, or -10
    // dB, and the second 4000 * 0.8 = 3200, or -18 dB.
    SetIntOption("SoundVol", 204);
    EXPECT_NEAR(Sample().Decibels(200), -10, 0.3);
    SetIntOption("SoundVol", 204);
    EXPECT_NEAR(Sample().Decibels(200), -18, 0.3);
}

TEST_F(Sound, LoopsCrossFadeAndNoneIsLeftBehind)
{
    Start();
    SetLoopingSound(1);
    // Four times the length of the tone, so only a loop can still be heard.
    Listen(4000);
    EXPECT_NEAR(Sample().Decibels(200), -22, 0.3);

    SetLoopingSound(2);
    // Halfway through the fade both loops are midway between -22 and the floor of -50, at -36 dB.
    Fade(66);
    const Recording halfway = Sample();
    EXPECT_NEAR(halfway.Decibels(200), -36, 1);
    EXPECT_NEAR(halfway.Decibels(400), -36, 1);

    SetLoopingSound(1);
    EXPECT_NEAR(Sample().Decibels(200), -36, 1) << "it comes back from where it was";

    // Asked for while two loops are still fading. Afterwards one channel is in use, so both older
    // loops have given theirs back.
    SetLoopingSound(3);
    Fade(140);
    EXPECT_NEAR(Sample().Decibels(600), -22, 0.3);
    EXPECT_EQ(ChannelsPlaying(kNoSound), 7);

    SetLoopingSound(0);
    Fade(140);
    EXPECT_TRUE(Sample().IsSilent());
}

TEST_F(Sound, ALoopAskedForWhileSoundIsOffStartsWhenItComesOn)
{
    SoundSettings::Get().sound = false;
    Start();
    // The request is kept although nothing can play yet.
    SetLoopingSound(1);
    SetOnOffOption("Sound", true);
    Fade(140);
    EXPECT_NEAR(Sample().Decibels(200), -22, 0.3);
}

} // namespace

TEST_F(Sound, TheVolumeScaleEndsAtTheProgramsFloor)
{
    // The result is floor + (attenuation - floor) * master: -5000 + 4000 * 0.5 = -3000, and with
    // the higher floor -2500 + 1500 * 0.5 = -1750. Master 0 gives the floor itself, and master 1
    // leaves the attenuation as it is.
    const struct {
        int floor, attenuation;
        float master;
        int volume;
    } kCases[] = {{-5000, -1000, 0.5F, -3000}, {-5000, 0, 0.0F, -5000}, {-5000, -5000, 1.0F, -5000},
                  {-2500, -1000, 0.5F, -1750}, {-2500, 0, 0.0F, -2500}, {-2500, -700, 1.0F, -700}};
    for (const auto& c : kCases) {
        traits.soundFloor = c.floor;
        EXPECT_EQ(AttenuationToVolume(c.attenuation, c.master), c.volume) << c.floor << " " << c.attenuation;
    }
}
