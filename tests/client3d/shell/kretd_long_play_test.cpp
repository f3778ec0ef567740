// An hour of play in the 3D program must not need more memory than five minutes of it.
#include <gtest/gtest.h>

#include <malloc.h>

#include "base/text.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/status/status_gump.h"
#include "client3d/windows/interface_gump.h"
#include "net/session_state.h"
#include "seam/macro_ui.h"
#include "settings/settings.h"
#include "support3d/played_kretd.h"
#include "test_server/scene/features.h"
#include "world/objects/world_objects.h"

namespace {

// Ticks are milliseconds here, so this is one minute on the game clock, most of it skipped rather
// than waited for.
constexpr Ticks kMinute = 60'000;
constexpr int kCrowd = 30;
constexpr MacroWindow kWindows[] = {MacroWindow::Paperdoll, MacroWindow::Status,   MacroWindow::Journal,
                                    MacroWindow::Skills,    MacroWindow::Backpack, MacroWindow::Overview};

// Walks the collection and counts what it yields. More than 30 therefore takes the whole crowd and
// at least one other mobile, such as the player.
int CountMobiles()
{
    int count = 0;
    for ([[maybe_unused]] const CMobile& mobile : WorldObjects::Get().mobiles)
        ++count;
    return count;
}

// Each played minute brings the crowd, windows and speech in and sends them away again, so memory
// that keeps rising from minute to minute was not given back. The crowd pointers belong to the
// scene they were gathered in, so GatherCrowd must run after every login and before MoveCrowd.
struct KretdLongPlay : testing::Test, PlayedKretd {
    /// A new login gets a new scene, and with it a crowd of its own.
    std::vector<SceneObject*> crowd;

    void GatherCrowd()
    {
        Scene& scene = *server.NewestScene();
        crowd.clear();
        for (int i = 0; i < kCrowd; ++i)
            crowd.push_back(&AddPerson(scene, Format("Guest %d", i), {.female = i % 2 == 0}, {}));
    }

    /// Far enough north, the crowd is out of sight and leaves the world; back on the square it comes again.
    void MoveCrowd(int north)
    {
        Scene& scene = *server.NewestScene();
        for (int i = 0; SceneObject * guest : crowd) {
            // Guests stand in rows of six: guest 7 goes to x 1058, y 1058, and with north at 200
            // to y 858.
            guest->position = {1057 + i % 6, 1057 + i / 6 - north, 0};
            scene.Update(*guest);
            ++i;
        }
    }

    void Walk(Point towards)
    {
        const Point at = GetGameWindowScreenPos() + Point{400, 300} + towards;
        Post(MouseMoveEvent{at});
        Post(MouseButtonEvent{MouseButton::Right, true, at});
        Wait(1000);
        // Without the release the button would stay held through the rest of the minute.
        Post(MouseButtonEvent{MouseButton::Right, false, at});
        Wait(kAnswerTime);
    }

    void Say(std::u16string_view text)
    {
        Type(text);
        PressEnter();
    }

    void SwitchFullScreen()
    {
        Post(KeyEvent{.key = Key::Enter, .modifiers = {.alt = true}});
        Post(KeyEvent{.key = Key::Enter, .modifiers = {.alt = true}, .down = false});
        Wait(kAnswerTime);
    }

    void OpenAndCloseWindows()
    {
        for (const char16_t* command : {u".bank", u".buy", u".abilities", u".magic", u".damage"})
            Say(command);
        for (const MacroWindow window : kWindows)
            MacroUi::Get().OpenWindow(window);
        Wait(500);
        // Proves that the windows really opened; otherwise the memory check could pass without
        // having exercised them.
        EXPECT_NE(FindStatusGump(GetPlayer().GetSerial()), nullptr);
        for (const MacroWindow window : kWindows)
            MacroUi::Get().CloseWindow(window);
        CloseGumpsKeepPersistent();
        Wait(kAnswerTime);
    }

    /// What is left of the minute passes in leaps.
    void PlayOneMinute()
    {
        const Ticks start = GetTimeMs();
        server.NewestScene()->Teleport({1060, 1060, 0});
        MoveCrowd(0);
        Walk({100, 75});
        Walk({-100, -75});
        // The start time makes the text differ from minute to minute, so anything kept per spoken
        // text would show up as growth.
        for (SceneObject* guest : crowd)
            server.NewestScene()->Say(*guest, Format("It is %u o'clock.", start));
        EXPECT_GT(CountMobiles(), kCrowd) << "the crowd has come";
        OpenAndCloseWindows();
        MoveCrowd(200);
        // Leaps of 4000 ms need at most 15 rounds for a minute, and the short wait after each lets
        // the program act on the new time. The last leap may overshoot.
        while (GetTimeMs() - start < kMinute) {
            clock.Advance(4000);
            Wait(50);
        }
        EXPECT_LT(CountMobiles(), kCrowd) << "the crowd has gone";
    }
};

// Adds the bytes handed out from the arenas to those in separately mapped blocks. Freed memory the
// allocator still holds is not counted.
double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

} // namespace

TEST_F(KretdLongPlay, AnHourEndsWithTheMemoryOfFiveMinutes)
{
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Needs the optimised build and the system's own allocator.";
#endif
    // Received data or records piling up in the test's own helpers would count as growth of the
    // program.
    server.keepsReceived = false;
    keepsRecords = false;
    ASSERT_TRUE(EnterTheWorld());
    GatherCrowd();
    double early = 0;
    for (int minute = 1; minute <= 60; ++minute) {
        PlayOneMinute();
        // The baseline waits five minutes so that things loaded once are already in it.
        if (minute == 5)
            early = HeapInUse();
        if (minute == 20 || minute == 40) {
            ASSERT_TRUE(Reconnect()) << "minute " << minute << ": " << Notice();
            // The old pointers lead to guests of the previous scene.
            GatherCrowd();
        }
        if (minute == 30 || minute == 31) {
            SwitchFullScreen();
            EXPECT_EQ(Settings::Get().fullScreen, minute == 30);
        }
    }
    ASSERT_TRUE(IsInWorld());
    EXPECT_FALSE(Settings::Get().fullScreen);
    // The tolerance works both ways: from 100 MB early on, the end must lie between 90 and 110 MB.
    EXPECT_NEAR(HeapInUse(), early, early / 10);
    std::printf("heap after 5 minutes: %.0f bytes; after 60: %.0f\n", early, HeapInUse());
}
