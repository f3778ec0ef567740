/*
 * Plays the intro video on a client started from a temporary folder and checks when it runs, what
 * is seen and heard, and what it leaves behind. However the video ends, by a key, by its last
 * frame or by a file that cannot be played, the login must follow with its music and main menu.
 * Time passes only through the waits, so the moments checked are counted from the start or from
 * the click that opens the video.
 */
#include <gtest/gtest.h>

#include "audio/intro_video.h"
#include "audio/music/music.h"
#include "client2d/windows/intro/video_gump.h"
#include "client2d/windows/login/main_menu_gump.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "platform/media/mixer.h"

namespace {

constexpr Rect kVideoArea{0, 54, 640, 374};
constexpr Rect kSubtitleArea{40, 400, 600, 440};

struct Intro : PlayedClient, testing::Test {
    Intro()
    {
        mixer = std::make_shared<Mixer>();
        // Marks a first launch, which makes the video open by itself before the login.
        folder.Write("kr.cfg", "ClientFirstLaunch=yes\r\n");
    }

    // One pixel other than 0 is enough, so an area counts as dark only if all of it is black.
    bool IsLit(Rect area)
    {
        const Surface screen = GetWindow().screen.View();
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (screen.Get({x, y}) != 0)
                    return true;
            }
        }
        return false;
    }

    static void ExpectLogin()
    {
        EXPECT_EQ(FindGump<CVideoGump>(), nullptr);
        EXPECT_FALSE(IsIntroVideoOpen());
        EXPECT_EQ(MusicState::Get().currentSong, kLoginSong);
        EXPECT_TRUE(IsMusicPlaying());
        EXPECT_NE(FindGump<CMainMenuGump>(), nullptr);
    }
};

TEST_F(Intro, PlaysWithItsSoundOnFirstLaunchUntilAKeyEndsIt)
{
    StartAtLogin();
    Wait(1000);
    EXPECT_NEAR(GetIntroVideoFrame(), 26, 3);
    EXPECT_TRUE(IsLit(kVideoArea));
    EXPECT_FALSE(IsMusicPlaying());
    std::vector<std::int16_t> heard(Mixer::kRate);
    mixer->Mix(heard);
    EXPECT_GT(std::ranges::max(heard), 1000);

    PressKey(Key::Escape);
    Wait(100);
    ExpectLogin();
}

TEST_F(Intro, SubtitlesComeAtTheirTimeAndTheLoginFollowsTheLastFrame)
{
    StartAtLogin();
    // Ends the automatic showing, so that the times below count from the click on the button.
    PressKey(Key::Escape);
    Wait(100);
    constexpr GumpArtId kIntroButton = 5510;
    Click(ChildWithArt(*FindAccountScreen(), kIntroButton));
    Wait(4900);
    EXPECT_FALSE(IsLit(kSubtitleArea));
    Wait(1000);
    EXPECT_TRUE(IsLit(kSubtitleArea));
    Screenshot("intro");

    // 4900 + 1000 + 5800 = 11700 ms after the click the video is still open; 500 ms later it must
    // have given way to the login.
    Wait(5800);
    EXPECT_TRUE(IsIntroVideoOpen());
    Wait(500);
    ExpectLogin();
}

TEST_F(Intro, AFileThatIsNoVideoGoesStraightToTheLogin)
{
    folder.Write("music/intro.bik", "BIKi, and then nothing of use");
    StartAtLogin();
    Wait(100);
    ExpectLogin();
}

TEST_F(Intro, AGumpThatIsFreedWithoutClosingLeavesNoVideoOpenAndTheMusicOn)
{
    StartAtLogin();
    ASSERT_TRUE(IsIntroVideoOpen());
    ASSERT_FALSE(IsMusicEnabled());
    const CGump* video = FindGump<CVideoGump>();
    // Takes the gump out of the list directly, so it is destroyed without being closed. Its
    // destruction alone has to end the video and turn the music back on.
    std::erase_if(const_cast<GumpList&>(GumpManager::Get().Windows()), [&](auto& gump) { return gump.get() == video; });
    EXPECT_FALSE(IsIntroVideoOpen());
    EXPECT_TRUE(IsMusicEnabled());
}

} // namespace
