// What the player hears of the server's sounds and songs, through the whole program.
#include <gtest/gtest.h>

#include "audio/music/music.h"
#include "client_support/played_client.h"
#include "platform/media/mixer.h"
#include "sample_data/catalog.h"
#include "world/objects/world_objects.h"
#include "world/war_mode.h"

namespace {

struct Hearing : testing::Test, PlayedClient {
    struct Peaks {
        int left = 0;
        int right = 0;
    };

    // Only the mixer is made here. Logging in is left to the tests, so that one can change the
    // settings first.
    Hearing() { mixer = std::make_shared<Mixer>(); }

    Peaks Listen(Ticks duration)
    {
        constexpr Ticks kStep = 50;
        Peaks peaks;
        // Left and right samples alternate, hence the factor 2: at a rate of 48000, a step of 50
        // ms is 2400 pairs, or 4800 values.
        std::vector<std::int16_t> stereo(2 * Mixer::kRate * kStep / 1000);
        // Time passes in whole steps, so a duration of 120 would listen for 150.
        for (Ticks passed = 0; passed < duration; passed += kStep) {
            Wait(kStep);
            mixer->Mix(stereo);
            for (std::size_t i = 0; i < stereo.size(); i += 2)
                peaks = {std::max(peaks.left, std::abs(stereo[i])), std::max(peaks.right, std::abs(stereo[i + 1]))};
        }
        return peaks;
    }

    Peaks HearSpell(int tilesEast)
    {
        const TilePos at = GetPlayer().Position();
        ByteWriter sound = BeginPacket(PacketId::Sound).U8(1).U16(SampleSound::kSpell).U16(0);
        // The packet carries a place in the world, not a distance, so the offset is added to the
        // player's own tile.
        GetScene().Send(sound.U16(at.x + tilesEast).U16(at.y).U16(at.z));
        return Listen(3000);
    }
};

TEST_F(Hearing, ASoundInTheEastIsOnTheRightAndFainterFromAfar)
{
    // Must come before the login for the settings to count. With music and footsteps off, what is
    // heard later is the spell.
    folder.Write("kr.cfg", folder.Read("kr.cfg") + "Music=off\r\nFootsteps=off\r\n");
    LogIn();
    ASSERT_FALSE(IsMusicEnabled());
    ASSERT_EQ(Listen(1000).left, 0);
    const Peaks near = HearSpell(4);
    const Peaks far = HearSpell(16);
    EXPECT_GT(near.right, near.left);
    EXPECT_GT(near.right, 2 * far.right);
    EXPECT_GT(far.right, 2 * far.left);
}

TEST_F(Hearing, TheTownHasItsSongAndWarAnother)
{
    const auto playsTownSong = [] { return MusicState::Get().currentSong == SampleSong::kTown; };
    StartAtLogin();
    Wait(10'000); // The first song is not replaced sooner.
    LogIn();
    EXPECT_TRUE(playsTownSong());

    ToggleWarMode(true);
    EXPECT_TRUE(WaitUntil(std::not_fn(playsTownSong)));
    // Without this, mere silence would also pass as "not the town's song".
    EXPECT_TRUE(IsMusicPlaying());
    ToggleWarMode(false);
    EXPECT_TRUE(WaitUntil(playsTownSong));
}

} // namespace
