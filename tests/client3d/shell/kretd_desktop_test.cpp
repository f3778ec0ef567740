/*
 * Checks how the desktop is written to desktop.krs, read back and reopened, with a fake UI in
 * place of real windows. A save turns the windows listed in ui.open into records; a load hands
 * plain windows straight to the UI, which lists them in ui.restored, and puts containers into a
 * queue of serials. StepReopenQueue then works that queue off over time, one request packet after
 * another, and RestoreGumpDesktopState gives a window its kept state when it opens. The tests
 * share the session's settings and the character's file, so a Player has to exist before a file is
 * written or read.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "client3d/shell/kretd_desktop.h"
#include "net/session_state.h"
#include "net/tick_clock.h"
#include "platform/files.h"
#include "settings/account_settings.h"
#include "settings/player_files.h"
#include "settings/settings_in_use.h"
#include "support/core/fake_desktop_ui.h"
#include "support/core/test_session.h"

namespace {

using enum DesktopKind;

constexpr Serial kBackpack = 0x40000001;
constexpr Serial kBag = 0x40000002;
constexpr Size kScreen{1280, 1024};

struct Player : TestSession {
    Player()
    {
        AccountSettings::Get().acctId = "ann";
        AccountSettings::Get().playerName = "Ann";
        SettingsInUse::Get().shardName = "Isle";
        EnterAt({100, 100, 0});
        // Both items below use graphic 1, so this one flag makes the backpack and the bag
        // containers.
        Tile(1).flags = static_cast<std::uint32_t>(TileFlag::Container);
        CreateItem(kBackpack, 1).AttachToMobile(GetPlayer(), kLayerBackpack);
        AddContent(kBag, 1, kBackpack);
        // Drops what the setup itself sent, so that the packet checks see reopen requests alone.
        TakeSentPackets();
        desktop.characterEntered = true;
    }

    void WriteDesktop(const Bytes& file) { ASSERT_TRUE(WritePlayerFile(*GetCharacterFilePath("desktop.krs"), file)); }
    // With placement the main window's record fills desktop.placement; with apply the other
    // windows are restored and containers queued. The two work apart from each other, so a test
    // can ask for just one. 1024x768 is the render size and kScreen the limit for the placed
    // window.
    bool Load(bool placement, bool apply)
    {
        return LoadDesktopFile3D(desktop, placement, apply, false, window, {1024, 768}, kScreen);
    }

    FakeDesktopUi ui;
    KretdDesktop desktop;
    WindowPlacement window;
};

} // namespace

TEST(KretdDesktop, SavesWindowsThenTheMainWindowThenContainersOutermostFirstAndReadsThemBack)
{
    Player player;
    // The order here is mixed on purpose of the check: the bag stands before the backpack that
    // holds it, and the main window after both, so a save that kept this order would fail below.
    player.ui.open = {{.kind = SizedContainer, .at = {1, 1}, .size = {300, 200}, .serial = kBag},
                      {.kind = Radar, .at = {5, 5}, .large = true},
                      {.kind = SizedContainer, .at = {3, 3}, .size = {150, 150}, .serial = kBackpack},
                      {.kind = MainWindow, .at = {7, 8}},
                      {.kind = Foreign, .at = {9, 9}, .macroKey = {'A', 1, 0, 1}}};
    player.window = {{800, 600}, {800, 600}, {20, 30}, true};
    SaveDesktopFile3D(player.desktop, player.window);

    const auto saved = ReadWholeFile(*GetCharacterFilePath("desktop.krs"));
    ASSERT_TRUE(saved);
    const auto records = ReadDesktopRecords(*saved, kKretdDesktopDialect);
    ASSERT_EQ(records.size(), 5U);
    EXPECT_EQ(records[0].kind, Radar);
    EXPECT_EQ(records[1], player.ui.open[4]);
    // The main window's record joins two sources: the game view's place 7,8 comes from the UI,
    // while size, flag and window position come from player.window.
    EXPECT_EQ(records[2],
              (DesktopRecord{
                  .kind = MainWindow, .at = {7, 8}, .size = {800, 600}, .large = true, .windowPosition = {20, 30}}));
    EXPECT_EQ(records[3].serial, kBackpack);
    EXPECT_EQ(records[4].serial, kBag);

    ASSERT_TRUE(player.Load(true, true));
    // Neither the main window nor the containers are restored by the UI: the first becomes the
    // placement, the others wait in the queue until the server opens them.
    EXPECT_EQ(player.ui.restored, (std::vector<DesktopRecord>{player.ui.open[1], player.ui.open[4]}));
    ASSERT_TRUE(player.desktop.placement);
    EXPECT_EQ(player.desktop.placement->clientSize, (Size{800, 600}));
    EXPECT_EQ(player.desktop.placement->gameViewOffset, (Point{7, 8}));
    EXPECT_EQ(player.desktop.states.size(), 2U);
    // The backpack is asked for first, as the bag lies inside it.
    EXPECT_EQ(player.desktop.reopenQueue, (std::deque<Serial>{kBackpack, kBag}));
}

TEST(KretdDesktop, OutOfTheWorldTheFileKeepsTheDesktopSavedOnLeaving)
{
    Player player;
    player.ui.open = {{.kind = Radar, .at = {5, 5}}};
    SaveDesktopFile3D(player.desktop, player.window);
    const auto saved = ReadWholeFile(*GetCharacterFilePath("desktop.krs"));
    ASSERT_TRUE(saved);

    // Back at the character list the windows have gone; a save there must not write that.
    SessionState::Get().inWorld = false;
    // The first save held a radar, so a file written from this empty list would differ from it.
    player.ui.open.clear();
    SaveDesktopFile3D(player.desktop, player.window);
    EXPECT_EQ(ReadWholeFile(*GetCharacterFilePath("desktop.krs")), saved);
}

TEST(KretdDesktop, ReadsClientsRecordsWithoutHarmAndStopsAtThoseItDoesNotKnow)
{
    Player player;
    ByteWriter file;
    // The file starts with the number 1, as WriteDesktopRecords is given below; after it each
    // record is a kind byte and a body whose length depends on the kind. A wrong length for one
    // record would shift all that follow.
    file.U32(1);
    file.U8(10).Zeros(32);           // the chat window of `client`
    file.U8(25).U32(4).U32(5).U8(1); // `client`'s menu bar: nine bytes, and what follows is still read
    // A journal of 50x3000, which comes back as 100x2000.
    file.U8(2).U32(1).U32(2).U8(0).U16(50).U16(3000);
    // The main window at -20,-30 with 600x400: it is moved to 0,0 and raised to 640x480.
    file.U8(16).U32(0).U32(0).U32(-20).U32(-30).U32(600).U32(400).U8(0);
    file.U8(26).U32(0).U32(0).U8(1); // ends the reading
    // A radar that would be restored if reading went on past the unknown kind 26; the single
    // restored window shows that it does not.
    file.U8(15).U32(0).U32(0).U8(1);
    player.WriteDesktop(file.Data());

    ASSERT_TRUE(player.Load(true, true));
    ASSERT_EQ(player.ui.restored.size(), 1U);
    EXPECT_EQ(player.ui.restored[0].size, (Size{100, 2000})) << "window sizes are kept to 100..2000";
    EXPECT_EQ(player.desktop.placement->position, (Point{0, 0}));
    EXPECT_EQ(player.desktop.placement->clientSize, (Size{640, 480}));
    EXPECT_EQ(player.window.clientSize, (Size{1024, 768})) << "the window starts from the render size";

    // A window larger than the screen is cut to it, and `client`'s window, grown from where it stood past the
    // screen's edge, comes back whole on the screen.
    struct Case {
        Rect file;
        Rect placed;
    };
    // First case: width 5000 is cut to 1280, which fits only at x 0, while 10 + 700 is within 1024
    // and y stays. Second case: 320 + 1200 passes 1280, so x becomes 1280 - 1200 = 80, and 272 +
    // 900 passes 1024, so y becomes 1024 - 900 = 124.
    for (const Case& c : {Case{Rect::At({10, 10}, {5000, 700}), Rect::At({0, 10}, {1280, 700})},
                          Case{Rect::At({320, 272}, {1200, 900}), Rect::At({80, 124}, {1200, 900})}}) {
        ByteWriter placement;
        placement.U32(1).U8(16).U32(0).U32(0).U32(c.file.left).U32(c.file.top);
        placement.U32(c.file.Width()).U32(c.file.Height()).U8(0);
        player.WriteDesktop(placement.Data());
        ASSERT_TRUE(player.Load(true, false));
        EXPECT_EQ(Rect::At(player.desktop.placement->position, player.desktop.placement->clientSize), c.placed);
    }
}

TEST(KretdDesktop, ACutRecordAtTheEndIsNotApplied)
{
    Player player;
    ByteWriter file;
    file.U32(1);
    // A whole radar record ahead of the cut one: it must still be restored, so a bad end does not
    // cost the records before it.
    file.U8(15).U32(4).U32(5).U8(1);
    file.U8(2).U32(1).U32(2).U8(0).U16(300); // the journal's height is missing
    player.WriteDesktop(file.Data());
    ASSERT_TRUE(player.Load(false, true));
    ASSERT_EQ(player.ui.restored.size(), 1U);
    EXPECT_EQ(player.ui.restored[0].kind, Radar);
}

TEST(KretdDesktop, TheDeadReopenNothingButKeepTheirContainersPlaces)
{
    Player player;
    player.WriteDesktop(
        WriteDesktopRecords(1,
                            {{.kind = DesktopKind::Paperdoll, .at = {1, 1}},
                             {.kind = SizedContainer, .at = {2, 2}, .size = {150, 150}, .serial = kBag}},
                            kKretdDesktopDialect));
    GetPlayer().SetDead(true);
    ASSERT_TRUE(GetPlayer().IsDead());
    ASSERT_TRUE(player.Load(false, true));
    // The paperdoll and the bag would both be queued for the living. The bag's state is kept all
    // the same, so it can take its place if it is opened later.
    EXPECT_TRUE(player.desktop.reopenQueue.empty());
    ASSERT_EQ(player.desktop.states.size(), 1U);
    EXPECT_EQ(player.desktop.states[0].serial, kBag);
}

TEST(KretdDesktop, ReopensOneWindowAtATimeAndGivesUpOneThatNeverOpens)
{
    Player player;
    player.WriteDesktop(
        WriteDesktopRecords(1,
                            {{.kind = DesktopKind::Paperdoll, .at = {1, 1}},
                             {.kind = SizedContainer, .at = {2, 2}, .size = {150, 150}, .serial = kBackpack},
                             {.kind = SizedContainer, .at = {3, 3}, .size = {150, 150}, .serial = kBag}},
                            kKretdDesktopDialect));
    const std::int64_t start = GetTickTimeSeconds();
    ASSERT_TRUE(player.Load(false, true));
    // A loop far faster than ten frames a second asks for nothing more while the first request waits.
    for (int pass = 0; pass < 100; ++pass)
        StepReopenQueue(player.desktop, start);
    // Three and four seconds after the start the paperdoll is still being waited for; by start + 6
    // it has been given up. All these passes together send one packet.
    StepReopenQueue(player.desktop, start + 3);
    for (int pass = 0; pass < 100; ++pass)
        StepReopenQueue(player.desktop, start + 4);
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("06 80000001")}));

    // The bag opens on its own while the paperdoll is awaited; the paperdoll never comes, and the backpack is asked
    // for next, and comes.
    DesktopRecord bag{.kind = SizedContainer, .serial = kBag};
    // Opening uses up the bag's state and takes the bag out of the queue, so no request for it
    // follows the backpack's.
    EXPECT_TRUE(RestoreGumpDesktopState(player.desktop, kBag, bag));
    StepReopenQueue(player.desktop, start + 6);
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("06 40000001")}));
    // Only kind and serial are filled in, as for a window just opening; place and size come from
    // the kept state.
    DesktopRecord backpack{.kind = SizedContainer, .serial = kBackpack};
    EXPECT_TRUE(RestoreGumpDesktopState(player.desktop, kBackpack, backpack));
    EXPECT_EQ(backpack.at, (Point{2, 2}));
    EXPECT_EQ(backpack.size, (Size{150, 150}));

    // The steps lie three seconds apart, leaving time for a late request to show up if anything
    // were still queued.
    StepReopenQueue(player.desktop, start + 9);
    StepReopenQueue(player.desktop, start + 12);
    StepReopenQueue(player.desktop, start + 15);
    EXPECT_EQ(TakeSentPackets(), Packets{}) << "an empty queue sends nothing";
    EXPECT_FALSE(player.desktop.reopenActive);
}

TEST(KretdDesktop, AClosedWindowsStateComesBackWhenItOpensAgain)
{
    Player player;
    StoreGumpDesktopState(player.desktop,
                          {.kind = DesktopKind::Journal, .at = {40, 50}, .minimized = true, .size = {300, 200}});
    // No item with this serial was put into the player's backpack, so the state is refused without
    // an error.
    StoreGumpDesktopState(player.desktop, {.kind = SizedContainer, .at = {1, 1}, .serial = 0x40000009});
    EXPECT_EQ(player.desktop.states.size(), 1U) << "a container that is not the player's is not kept";

    DesktopRecord journal{.kind = DesktopKind::Journal};
    // A journal has no serial, so 0 is passed and the kind finds the state. The state is moved
    // out, not copied: a second journal would find nothing.
    EXPECT_TRUE(RestoreGumpDesktopState(player.desktop, 0, journal));
    EXPECT_EQ(journal,
              (DesktopRecord{.kind = DesktopKind::Journal, .at = {40, 50}, .minimized = true, .size = {300, 200}}));
    EXPECT_TRUE(player.desktop.states.empty());
}
