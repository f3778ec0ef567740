// The window and the full screen: what each new device is told, and how the window's moves and sizes are kept.

#include <gtest/gtest.h>

#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/shell/display_mode.h"
#include "settings/settings.h"
#include "support/core/test_session.h"
#include "support3d/kretd_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// The hooks and the host write into one log, so a test can check the order of calls across both as
// a single list of strings.
struct Display : TestSession, testing::Test {
    DisplayHooks Hooks()
    {
        return {
            .started = [this](RenderDevice&, Size size) { log.Log("started", size.width, size.height); },
            .stopping = [this] { log.Log("stopping"); },
            .resized =
                [this](Size size, Size change) {
                    log.Log("resized", size.width, size.height, change.width, change.height);
                },
            .gameViewSize = [this] { return gameView; },
            .presentBlack = [this] { log.Log("presentBlack"); },
        };
    }
    // Empties the log while reading it, so each expectation covers just the calls made since the
    // last Take.
    Calls Take() { return std::exchange(log.calls, {}); }

    RenderStateCache states;
    RendererState renderer;
    CallLog log;
    RecordingHost host{log};
    std::mutex present;
    Size gameView{800, 600};
    // Stays last: it is built from host, present and Hooks(), and members are set up in the order
    // of their declaration.
    DisplayMode display{host, present, Hooks()};
};

TEST_F(Display, EachDeviceIsToldToWhatDrawsOnItAndTheFullScreenIsLeftBlack)
{
    display.Placement().fullScreenSize = {1024, 768};
    ASSERT_TRUE(display.Start());
    EXPECT_EQ(Take(), (Calls{"StartRenderer 640 480 0", "started 640 480"}));

    display.ToggleFullScreen();
    EXPECT_TRUE(display.IsFullScreen() && Settings::Get().fullScreen);
    // The last two numbers of "resized" are the change from the size before: 1024 - 640 = 384 and
    // 768 - 480 = 288. It follows "started", when the new device is there.
    EXPECT_EQ(Take(), (Calls{"stopping", "StopRenderer", "StartRenderer 1024 768 1", "started 1024 768",
                             "resized 1024 768 384 288"}));

    EXPECT_TRUE(display.LeaveFullScreen());
    EXPECT_EQ(Take(), (Calls{"presentBlack", "stopping", "StopRenderer", "StartRenderer 640 480 0", "started 640 480",
                             "resized 640 480 -384 -288"}));
    EXPECT_FALSE(display.LeaveFullScreen()) << "in the window already";

    display.Stop();
    display.ToggleFullScreen();
    EXPECT_EQ(Take(), (Calls{"stopping", "StopRenderer"})) << "no switch without a renderer";
}

TEST_F(Display, AResizedWindowGoesBackOutsideTheWorldAndInItKeepsAtLeastTheGameView)
{
    ASSERT_TRUE(display.Start());
    display.SetMaximizable(true);
    Take();

    // Outside the world a size of 700x500 is answered by putting the window back to 640x480, with
    // no restart of the renderer.
    display.OnWindowEvent(ResizeEvent{{700, 500}}, false);
    EXPECT_EQ(Take(), (Calls{"PlaceWindow 0 0 640 480"}));

    // Each side is held to the game view on its own: width 700 is raised to 800, while height 900
    // is above 600 and stays. The change told is 800 - 640 = 160 and 900 - 480 = 420.
    display.OnWindowEvent(ResizeEvent{{700, 900}}, true);
    EXPECT_EQ(display.Placement().clientSize, (Size{800, 900}));
    EXPECT_EQ(Take(), (Calls{"PlaceWindow 0 0 800 900", "stopping", "StopRenderer", "StartRenderer 800 900 0",
                             "started 800 900", "resized 800 900 160 420"}));
}

TEST_F(Display, WhereThePlayerMovesTheWindowIsKeptButNotTheMaximizedWindowsPlace)
{
    ASSERT_TRUE(display.Start());
    display.OnWindowEvent(MoveEvent{{30, 40}}, true);
    EXPECT_EQ(display.Placement().position, (Point{30, 40}));

    host.maximized = true;
    // A maximized window reports a place too, here 0,0; keeping it would lose 30,40.
    display.OnWindowEvent(MoveEvent{{0, 0}}, true);
    EXPECT_TRUE(display.Placement().maximized);
    EXPECT_EQ(display.Placement().position, (Point{30, 40}));
}

} // namespace
