/*
 * Plays the opening videos and checks what each leaves behind: the next window, the music setting,
 * the keyboard focus and the exclusive drawing role. A video is opened with the step that should
 * follow it, and a key, a click, its last frame or a failure to play ends it; the follow-up
 * appears in the frames after that. The host's quitting flag suppresses the follow-up, which the
 * fixtures use to take windows down quietly. A second fixture draws through a recording device to
 * see the frames arrive, and two tests cover the moving sky behind the login.
 */
#include <gtest/gtest.h>

#include "audio/intro_video.h"
#include "audio/music/music.h"
#include "client3d/device/renderer.h"
#include "client3d/ui/device_display.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/intro/start_videos.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/login_backdrop.h"
#include "data/language.h"
#include "support3d/interface_fixture.h"
#include "support3d/recording_device.h"

namespace {

// Lets a test switch to quitting in the middle of a video; windows ask the host at the moment they
// end.
class QuittingHost : public InterfaceHost {
public:
    bool IsQuitting() const override { return quitting; }
    bool quitting = false;
};

struct StartVideos : InterfaceFixture, testing::Test {
    KretdLoginWindows login;
    QuittingHost host;

    // The fixture's own host is saved before it is replaced, so the destructor can put it back.
    StartVideos() : ownHost(state.host)
    {
        InitLocalization("enu");
        state.host = &host;
    }
    ~StartVideos() override
    {
        // Quitting is set first so that a video still open at the end of a test does not open the
        // login while it is being deleted.
        host.quitting = true;
        DeleteAllTopLevel();
        FreeClosedElements();
        // The host goes back only after the closed windows are freed, as they may still ask it
        // something while they go.
        state.host = ownHost;
    }

    InterfaceHost* ownHost;

    static bool LoginShown() { return FindTopLevelGumpById(nullptr, {LoginId::kAccountLogin}) != nullptr; }
};

/// The videos on a device, which their nodes write the frames into.
struct StartVideosOnTheDevice : StartVideos {
    // The device is set in the cache before the scene begins, and the display is swapped so that
    // windows draw to the device instead of the fixture's own display.
    StartVideosOnTheDevice()
    {
        cache.device = &device;
        state.display = &shown;
        BeginSceneOnce();
    }
    // Runs before the base destructor, whose own sweep then finds no windows left, and before the
    // device and display members are destroyed.
    ~StartVideosOnTheDevice() override
    {
        // The windows go while the display that shows them exists.
        host.quitting = true;
        DeleteAllTopLevel();
        FreeClosedElements();
        state.display = &display;
    }

    RecordingDevice device;
    RenderStateCache cache;
    RendererState renderer;
    DeviceInterfaceDisplay shown;
};

} // namespace

TEST_F(StartVideos, ASkippableIntroEndsOnAClickOrAKeyAndTheAccountLoginFollows)
{
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        WeakHandle<CElement> intro = OpenOnDesktop<CIntroVideo>(StartStep::kLogin, true);
        ASSERT_TRUE(static_cast<CLogoVideo*>(intro.Get())->playing);
        // While it plays, the video holds the exclusive drawing role.
        EXPECT_EQ(state.exclusiveDrawElement, intro.Get());
        Frame();
        EXPECT_TRUE(IsIntroVideoOpen());
        if (byKey)
            Key('q');
        else
            Click({5, 5}, MouseButton::Right);
        Frame();
        EXPECT_FALSE(intro);
        EXPECT_FALSE(IsIntroVideoOpen());
        EXPECT_TRUE(LoginShown());
        // The login opened by the first pass has to go, or LoginShown would be true in the second
        // pass before its video had ended.
        DeleteAllTopLevel();
        FreeClosedElements();
    }
}

TEST_F(StartVideos, ALogoThatCannotBeSkippedTakesTheClickAndOneThatCannotPlayLeadsOnAtOnce)
{
    // The sample data has the intro only: the logo ends at its first frame, and the intro follows.
    WeakHandle<CElement> logo = OpenOnDesktop<CLogoVideo>("hlxlogo.bik", StartStep::kIntroThenLogin, false);
    auto* shown = static_cast<CLogoVideo*>(logo.Get());
    // A video that cannot play still opens as a window; the next frame is what closes it and
    // starts the following step.
    EXPECT_FALSE(shown->playing);
    EXPECT_TRUE(shown->caption);
    // The refused right click does not close the logo, yet the hit test still claims the point, so
    // the click does not fall through to something beneath.
    EXPECT_FALSE(shown->OnRightClick(1, 1));
    EXPECT_TRUE(shown->HitTest(1, 1, false));
    Frame();
    EXPECT_FALSE(logo);
    ASSERT_NE(state.exclusiveDrawElement, nullptr);
    EXPECT_TRUE(IsIntroVideoOpen());
    EXPECT_FALSE(LoginShown());
}

TEST_F(StartVideos, ClosingTheProgramDuringAVideoStartsNothingMoreButGivesTheMusicBack)
{
    // The music must be on beforehand, since the video switches it off and gives back the state it
    // found.
    SetMusicEnabled(true);
    WeakHandle<CElement> intro = OpenOnDesktop<CIntroVideo>(StartStep::kLogin, true);
    Frame();
    // Set before the key, so the video ends with the program already quitting and skips its login
    // step.
    host.quitting = true;
    Key('q');
    Frame();
    EXPECT_FALSE(intro);
    EXPECT_FALSE(LoginShown());
    EXPECT_EQ(state.exclusiveDrawElement, nullptr);
    EXPECT_TRUE(IsMusicEnabled());
}

TEST_F(StartVideos, AVideoDeletedWithEveryWindowClosesAndGivesTheMusicBack)
{
    SetMusicEnabled(true);
    WeakHandle<CElement> intro = OpenOnDesktop<CIntroVideo>(StartStep::kNothing, true);
    Frame();
    ASSERT_TRUE(IsIntroVideoOpen());
    EXPECT_FALSE(IsMusicEnabled());
    // No key or last frame ends the video here; deletion alone has to hand back the music and
    // clear the open state.
    DeleteAllTopLevel();
    FreeClosedElements();
    EXPECT_FALSE(intro);
    EXPECT_FALSE(IsIntroVideoOpen());
    EXPECT_TRUE(IsMusicEnabled());
}

TEST_F(StartVideosOnTheDevice, TheIntroIsShownThroughItsNodeUntilItsLastFrameAndThenTheLoginFollows)
{
    WeakHandle<CElement> intro = OpenOnDesktop<CIntroVideo>(StartStep::kLogin, true);
    auto* video = static_cast<CIntroVideo*>(intro.Get());
    ASSERT_TRUE(video->playing);
    // The frames go to the screen, not through a picture of the element's own.
    EXPECT_TRUE(video->Buffer().IsEmpty());
    const Size screen = Host().ScreenSize();
    const Point picture = video->videoNode->destination;
    // The picture of 640 by 374 is centred; on a screen of 800 by 600, for example, its corner
    // would be at 80, 113.
    EXPECT_EQ(picture, (Point{(screen.width - 640) / 2, (screen.height - 374) / 2}));

    // Drops the calls made while opening, so the count covers this one frame.
    device.calls.clear();
    Frame();
    EXPECT_EQ(device.Count("LockBackBuffer"), 1);
    // Halfway between the screen's corner and the picture's corner lies the border, which stays
    // black, while the next point is well inside the picture.
    EXPECT_EQ(device.BackBufferAt({picture.x / 2, picture.y / 2}), 0);
    EXPECT_NE(device.BackBufferAt({picture.x + 320, picture.y + 20}), 0);
    EXPECT_TRUE(renderer.sceneBegun);

    // A minute is beyond the end of the sample intro. The first frame afterwards marks the node
    // finished, but the window stays, which is why it may still be read through the raw pointer.
    clock.Advance(60'000);
    Frame();
    EXPECT_TRUE(video->videoNode->IsFinished());
    EXPECT_FALSE(LoginShown());
    device.calls.clear();
    Frame();
    // A finished node writes nothing more to the back buffer, even though its window goes only
    // with the frame after this one.
    EXPECT_EQ(device.Count("LockBackBuffer"), 0);
    Frame();
    EXPECT_FALSE(intro);
    EXPECT_FALSE(IsIntroVideoOpen());
    EXPECT_TRUE(LoginShown());
}

TEST_F(StartVideos, TheSkyWrapsWithoutAJumpAndTheSunFlaresAsItClearsTheHills)
{
    CSkyBackdrop backdrop({800, 600});
    // The sample's pictures are read.
    EXPECT_TRUE(backdrop.sky && backdrop.castle && backdrop.sun && backdrop.horizon && backdrop.flare);
    // The backdrop of 640 by 480 is centred: (800 - 640) / 2 = 80 and (600 - 480) / 2 = 60.
    EXPECT_EQ(backdrop.x, 80);
    EXPECT_EQ(backdrop.y, 60);
    // The first Advance only fixes the starting time, so nothing has moved yet although the clock
    // reads 10.
    backdrop.Advance(10.0F);
    EXPECT_EQ(backdrop.skyOffset, 0);
    EXPECT_EQ(backdrop.sunX, 200);
    EXPECT_EQ(backdrop.sunY, 390);
    backdrop.Advance(110.0F);
    // A hundred seconds after the start the sky has moved 819 pixels, in keeping with a strip of
    // 2048 pixels passing in 250 seconds.
    EXPECT_EQ(backdrop.skyOffset, -819);
    // The wrap moves by exactly the strip's width, so the picture stays where it was.
    backdrop.Advance(260.0F);
    EXPECT_EQ(backdrop.skyOffset + backdrop.skyWrap, -2048 + 2048);
    backdrop.Advance(261.0F);
    // One second after the wrap the sky has gone on by about 8.2 pixels, cut to 8, so the speed is
    // the same on both sides of the seam.
    EXPECT_EQ(backdrop.skyOffset + backdrop.skyWrap, -8);

    struct Case {
        double angle;
        bool flares;
    };
    for (const Case c : {Case{0.1, false}, Case{0.21, true}, Case{0.25, true}, Case{0.31, false}}) {
        CSkyBackdrop fresh({640, 480});
        // Starts the clock at zero, so that angle divided by speed is exactly the time needed to
        // turn the sun that far.
        fresh.Advance(0.0F);
        fresh.Advance(static_cast<float>(c.angle / CSkyBackdrop::kSunSpeed));
        // A negative brightness means no flare. The flare shows at 0.21 and 0.25 but not at 0.1 or
        // 0.31.
        EXPECT_EQ(fresh.flareBrightness >= 0, c.flares) << c.angle;
    }
}

TEST_F(StartVideos, TheSkyRedrawnPieceByPieceMatchesOneDrawnWhole)
{
    // In steps of 30 ms many redraws find only the sun moved, and touch only the places the sun
    // and the flare left and reached; each must leave the picture as a whole redraw would. Nine seconds in, the
    // sun clears the hills and the flare comes and goes.
    CSkyBackdrop stepped({640, 480});
    stepped.Advance(0.0F);
    stepped.Compose();
    // Copies the visible pixels out, because the surface itself changes with the next Compose.
    const auto picture = [](const CSkyBackdrop& b) {
        const Surface s = b.Pixels();
        std::vector<Pixel> out;
        for (int y = 0; y < s.Clip().bottom; ++y)
            for (int x = 0; x < s.Clip().right; ++x)
                out.push_back(s.Get({x, y}));
        return out;
    };
    for (const float until : {1.0F, 8.1F, 12.1F})
        for (int step = 10; step >= 0; --step) {
            // Counts up to the end of each span in eleven times, 0.03 seconds apart: for 1.0 they
            // run from 0.7 to 1.0. Between spans the stepped backdrop makes one long jump.
            const float now = until - static_cast<float>(step) * 0.03F;
            stepped.Advance(now);
            stepped.Compose();
            CSkyBackdrop whole({640, 480});
            // The fresh backdrop needs the same start time as the stepped one, or the two would
            // stand at different points of their movement.
            whole.Advance(0.0F);
            whole.Advance(now);
            whole.Compose();
            // The pictures can only be compared if both backdrops agree on the sun and the flare,
            // so a difference here stops the test first.
            ASSERT_EQ(std::tie(whole.sunX, whole.sunY, whole.flareBrightness),
                      std::tie(stepped.sunX, stepped.sunY, stepped.flareBrightness));
            EXPECT_TRUE(picture(stepped) == picture(whole)) << now;
        }
}

TEST_F(StartVideos, TheIntroPlayedAgainFromTheLoginGivesTheKeysBackToTheEntryThatHadThem)
{
    login.OpenLoginGump();
    CElement* entry = state.keyboardFocus;
    ASSERT_NE(entry, nullptr);
    // With nothing to follow, the intro opens no second login, and the focus can return to the
    // entry of the one already open.
    WeakHandle<CElement> intro = OpenOnDesktop<CIntroVideo>(StartStep::kNothing, true);
    EXPECT_EQ(state.keyboardFocus, intro.Get());
    Frame();
    Key('q');
    Frame();
    ASSERT_FALSE(intro);
    EXPECT_EQ(state.keyboardFocus, entry) << "typing goes on in the login's entry";
}
