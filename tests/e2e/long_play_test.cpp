// An hour of play must not need more memory than five minutes.
#include <gtest/gtest.h>

#include <malloc.h>

#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/window_kinds.h"
#include "client_support/played_client.h"
#include "net/session_state.h"
#include "settings/game_window.h"
#include "test_server/scene/features.h"
#include "world/objects/world_objects.h"

namespace {

// Virtual milliseconds: PlayOneMinute measures them with GetTimeMs and makes up the remainder by
// advancing the clock.
constexpr Ticks kMinute = 60'000;
constexpr int kCrowd = 30;

struct LongPlay : testing::Test, PlayedClient {
    /// The test server forgets nothing of a visit, so its objects are reused rather than made anew.
    std::vector<SceneObject*> crowd;

    // Runs again after each reconnect. Clearing first keeps the list at thirty pointers; otherwise
    // a second visit would leave sixty, half of them from the visit before.
    void Arrive()
    {
        LogIn();
        crowd.clear();
        for (int i = 0; i < kCrowd; ++i)
            crowd.push_back(&AddPerson(GetScene(), Format("Guest %d", i), {.female = i % 2 == 0}, {}));
    }

    // The aborted link brings up a waiting gump, which Enter answers before the login starts
    // again. Arrive also refills the crowd for the new visit.
    void Reconnect()
    {
        server.NewestLink().Abort();
        WaitFor<CWaitingGump>();
        PressKey(Key::Enter);
        Arrive();
    }

    // Lays the guests out six to a row: guest 7 stands at x = 1057 + 1, y = 1057 + 1 - north. With
    // north at 0 they surround the player at (1060, 1060); with 200 they are far away.
    void MoveCrowd(int north)
    {
        for (int i = 0; SceneObject * guest : crowd) {
            guest->position = {1057 + i % 6, 1057 + i / 6 - north, 0};
            GetScene().Update(*guest);
            ++i;
        }
    }

    void Walk(Point towards)
    {
        const Point at = GetGameWindowRect().Center() + towards;
        Press(at, MouseButton::Right);
        Wait(2000);
        Release(at, MouseButton::Right);
    }

    /// What is left of the minute passes in leaps.
    void PlayOneMinute()
    {
        const Ticks start = GetTimeMs();
        CloseAllClosableGumps();
        GetScene().Teleport({1060, 1060, 0});
        MoveCrowd(0);
        Walk({100, 75});
        Walk({-100, -75});
        // The start time makes the spoken text different in each minute, so text kept per line
        // would add up over the hour.
        for (SceneObject* guest : crowd)
            GetScene().Say(*guest, Format("It is %u o'clock.", start));
        for (const char16_t* command : {u".bank", u".buy", u".abilities", u".magic", u".damage"})
            Say(command);
        OpenGumpByArt(0, kJournalGumpArt);
        OpenGumpByArt(0, kSmallRadarGumpArt);
        Wait(500);
        CloseAllClosableGumps();
        MoveCrowd(200);
        while (GetTimeMs() - start < kMinute) {
            clock.Advance(1000);
            Wait(50);
        }
    }
};

double HeapInUse()
{
    // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both
    // are needed.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

} // namespace

TEST_F(LongPlay, AnHourEndsWithTheMemoryOfFiveMinutes)
{
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Needs the optimised build and the system's own allocator.";
#endif
    // The server object lives in this process, so its record of received packets would count as
    // heap growth.
    server.keepsReceived = false;
    Arrive();
    double early = 0;
    for (int minute = 1; minute <= 60; ++minute) {
        PlayOneMinute();
        // Taken before the first reconnect, so whatever the two later reconnects leave behind
        // counts against the ten per cent allowed.
        if (minute == 5)
            early = HeapInUse();
        if (minute == 20 || minute == 40)
            Reconnect();
    }
    ASSERT_TRUE(IsInWorld());
    EXPECT_NEAR(HeapInUse(), early, early / 10);
    std::printf("heap after 5 minutes: %.0f bytes; after 60: %.0f\n", early, HeapInUse());
}
