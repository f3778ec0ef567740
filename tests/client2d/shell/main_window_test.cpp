/*
 * Plays a whole client against a test server and a fake window, and checks what becomes of mouse
 * moves, keys, resizing and a world that is left. A test starts at the login screen or in the
 * world, posts events, lets client time pass and then looks at the window's picture, the settings
 * or the packets that the server received.
 */
#include <gtest/gtest.h>

#include "client2d/ui/gump_screen.h"
#include "client2d/ui/main_window.h"
#include "client2d/windows/chat/bark_gump.h"
#include "client_support/played_client.h"
#include "data/journal.h"
#include "net/network.h"
#include "net/session_state.h"
#include "seam/world_presenter.h"
#include "session/login/logout.h"
#include "session/login/shard_switching.h"
#include "settings/display_settings.h"
#include "settings/game_window.h"
#include "support/sent_packets.h"
#include "world/objects/world_objects.h"

namespace {

struct MainWindowTest : testing::Test, PlayedClient {
    /// Nobody is told that the player has seen a death in a world that has gone.
    void LeaveDuringDeathFade(const std::function<void()>& leave)
    {
        WorldPresenter::Get().BeginDeathFade();
        Wait(100);
        // Without a running fade the checks after `leave` would pass and prove nothing.
        ASSERT_TRUE(WorldPresenter::Get().IsDeathFadeRunning());
        leave();
        Wait(3000);
        EXPECT_FALSE(WorldPresenter::Get().IsDeathFadeRunning());
        EXPECT_TRUE(server.Received(PacketId::DeathScreen).empty());
        ForEachGump<CBarkGump>([](const CBarkGump& bark) { EXPECT_NE(bark.Text().text, u"You are dead."); });
    }
};

/// Where the presented picture differs from what the windows drew.
Rect FindCursor(const FakeWindow& window)
{
    // Grows pixel by pixel into the box around all differences; equal pictures give back the
    // default Rect.
    Rect found;
    const Surface drawn = GumpScreen::Get().pixels.View();
    for (int y = 0; y < drawn.Clip().bottom; ++y) {
        for (int x = 0; x < drawn.Clip().right; ++x) {
            if (window.screen.View().Get({x, y}) != drawn.Get({x, y}))
                found = found.Union(Rect::At({x, y}, {1, 1}));
        }
    }
    return found;
}

} // namespace

TEST_F(MainWindowTest, CursorMovesBetweenFramesAndLeavesNoTrail)
{
    StartAtLogin();
    for (const Point at : {Point{100, 100}, Point{300, 120}, Point{635, 470}, Point{20, 300}}) {
        Post(MouseMoveEvent{at});
        Wait(25);
        const Rect cursor = FindCursor(GetWindow());
        EXPECT_TRUE(cursor.Grown(3).Contains(at));
        // A cursor left behind would stretch the box: from {100, 100} to {300, 120} it would be
        // about 200 wide, far over 48.
        EXPECT_LE(std::max(cursor.Width(), cursor.Height()), 48);
    }
}

TEST_F(MainWindowTest, CursorPointsAwayFromThePlayer)
{
    LogIn();
    // Octants run clockwise from 0, straight up, with y growing downwards. The border between 2
    // and 3 falls between {9, 4} and {9, 5}.
    const std::pair<Point, int> cases[] = {{{0, -9}, 0}, {{9, -9}, 1}, {{9, 4}, 2},  {{9, 5}, 3},
                                           {{0, 9}, 4},  {{-9, 9}, 5}, {{-9, 0}, 6}, {{-9, -9}, 7}};
    for (const auto& [offset, octant] : cases) {
        Input::Get().mouse = GetGameWindowRect().Center() + offset;
        EXPECT_EQ(GetDirectionToCursor(false), octant);
    }
    // 160 pixels from the centre still count as near, 161 do not.
    Input::Get().mouse = GetGameWindowRect().Center() + Point{0, 160};
    EXPECT_TRUE(IsCursorNearCenter());
    ++Input::Get().mouse.y;
    EXPECT_FALSE(IsCursorNearCenter());
}

TEST_F(MainWindowTest, CursorIsThePointerOutsideTheWorldAndBusyUntilEveryPushIsPopped)
{
    LogIn();
    SetCursorType(kTargetCursor);
    EXPECT_EQ(GetCursorType(), kTargetCursor);
    // As between the character list and the world.
    SessionState::Get().inWorld = false;
    // A type set outside the world is not kept, so the target cursor from before returns with the
    // world.
    SetCursorType(kBusyCursor);
    EXPECT_EQ(GetCursorType(), kPointerCursor);
    SessionState::Get().inWorld = true;
    EXPECT_EQ(GetCursorType(), kTargetCursor);

    PushBusyCursor();
    PushBusyCursor();
    PopBusyCursor();
    EXPECT_EQ(GetCursorType(), kBusyCursor);
    PopBusyCursor();
    // One pop too many: if it took the count to -1, the push below would only bring it back to 0
    // and the busy cursor would not show.
    PopBusyCursor();
    EXPECT_EQ(GetCursorType(), kTargetCursor);
    PushBusyCursor();
    EXPECT_EQ(GetCursorType(), kBusyCursor);
}

TEST_F(MainWindowTest, GrowsWithTheWorldAndComesBackFromFullScreen)
{
    StartAtLogin();
    EXPECT_EQ(GetWindow().size, kSmallGameWindow);
    LogIn();
    // The width goes up from 1001 to 1004, a multiple of four, and the height from 300 to 600.
    Post(ResizeEvent{{1001, 300}});
    Wait(100);
    EXPECT_EQ(GetWindow().screen.GetSize(), (Size{1004, 600}));

    PressKey(Key::Enter, {.alt = true});
    EXPECT_TRUE(GetWindow().fullScreen);
    EXPECT_EQ(GetWindow().screen.GetSize(), kLargeGameWindow);
    PressKey(Key::Enter, {.alt = true});
    EXPECT_FALSE(GetWindow().fullScreen);
    EXPECT_EQ(GetWindow().size, (Size{1004, 600}));
}

TEST_F(MainWindowTest, AFullScreenThatTheSystemRefusesShowsTheWholePictureInTheWindow)
{
    grantsFullScreen = false;
    folder.Write("kr.cfg", folder.Read("kr.cfg") + "FullScreen=on\r\n");
    StartAtLogin();
    EXPECT_FALSE(GetWindow().fullScreen);
    EXPECT_EQ(GetWindow().screen.GetSize(), GetWindow().size);
    EXPECT_FALSE(DisplaySettings::Get().fullScreen);

    LogIn();
    // Taken after the login, so that only a write caused by the key press can make a difference.
    const std::string settings = folder.Read("kr.cfg");
    PressKey(Key::Enter, {.alt = true});
    EXPECT_FALSE(GetWindow().fullScreen);
    EXPECT_EQ(GetWindow().screen.GetSize(), kLargeGameWindow);
    EXPECT_EQ(GetWindow().size, kLargeGameWindow);
    EXPECT_FALSE(DisplaySettings::Get().fullScreen);
    EXPECT_EQ(folder.Read("kr.cfg"), settings) << "the option stays off";
}

TEST_F(MainWindowTest, HeldTabIsWarAndAPasteStopsAtItsLine)
{
    LogIn();
    Post(KeyEvent{Key::Tab});
    Post(KeyEvent{.key = Key::Tab, .repeat = true});
    EXPECT_TRUE(WaitUntil([] { return GetPlayer().warMode; }));
    Post(KeyEvent{.key = Key::Tab, .down = false});
    EXPECT_TRUE(WaitUntil([] { return !GetPlayer().warMode; }));
    // One packet for the press and one for the release; the repeat in between sends nothing.
    EXPECT_EQ(server.Received(PacketId::WarMode).size(), 2U);

    GetWindow().clipboard = u"first\nsecond";
    PressKey(Key{'V'}, {.ctrl = true});
    // The line break in the clipboard neither sends `first` nor lets `second` in; the text waits
    // in the input line for the `!`.
    EXPECT_TRUE(server.Received(PacketId::AsciiSpeechRequest).empty());
    Say(u"!");
    // The length is given because the literal holds a null: six characters and the null after them
    // make 7.
    EXPECT_TRUE(AsText(server.Received(PacketId::AsciiSpeechRequest).at(0)).ends_with(std::string_view("first!\0", 7)));
}

TEST_F(MainWindowTest, ADeathFadeEndsWithTheWorldItDarkens)
{
    LogIn();
    LeaveDuringDeathFade(ReturnToLoginScreen);
    EXPECT_EQ(FindGump<CBarkGump>(), nullptr);
}

TEST_F(MainWindowTest, ADeathFadeEndsWhenTheGameMovesToAnotherShard)
{
    LogIn();
    AddShardConnection("Highwater", false);
    ASSERT_TRUE(WaitUntil([] { return Journal::Get().entries.back().text == u"Connected to Highwater with Alder"; }));
    // Once by choice, once because the shard in play was lost and the game fell back to the other one.
    LeaveDuringDeathFade([] { SwitchToShardConnection(*Network::Get().shards.at(1)); });
    // The switch above put the second shard in play on the newest link, so cutting that link
    // leaves one shard of two.
    LeaveDuringDeathFade([this] { server.NewestLink().Abort(); });
    EXPECT_EQ(Network::Get().shards.size(), 1U);
}
