/*
 * Saves desktop windows and settings, loads them again and checks what comes back, first from
 * files in a temporary folder and then from files that the server keeps. A fake desktop supplies
 * the open windows and records the restored ones. A container can only be shown after the server
 * has opened it, so its place waits as pending while requests go out, and is taken when the window
 * appears.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <zlib.h>

#include "data/skill_names.h"
#include "platform/files.h"
#include "session/macros/macro_file.h"
#include "settings/account_settings.h"
#include "settings/config_file.h"
#include "settings/filter_lists.h"
#include "settings/options.h"
#include "settings/settings_in_use.h"
#include "settings/settings_module.h"
#include "settings/sound_settings.h"
#include "support/core/fake_desktop_ui.h"
#include "support/core/test_session.h"

namespace {

constexpr Serial kBackpack = 0x40000001;
constexpr Serial kBag = 0x40000002;
constexpr Serial kChest = 0x40000003;

// A logged-in player with a bag inside the worn backpack and a chest on the ground one tile away.
// With serverKeepsFiles the session treats the server as the keeper of its files.
struct Player : TestSession {
    explicit Player(bool serverKeepsFiles = false)
    {
        smallFolder.Write("kr.cfg", "ClientLogin=2\r\nAcctID=ann\r\nPlayerName=Ann\r\n");
        InitGameGlobals();
        SettingsInUse::Get().shardName = "Isle";
        SetServerConfigMode(serverKeepsFiles);
        EnterAt({100, 100, 0});
        Tile(1).flags = static_cast<std::uint32_t>(TileFlag::Container);
        CreateItem(kBackpack, 1).AttachToMobile(GetPlayer(), kLayerBackpack);
        AddContent(kBag, 1, kBackpack);
        AddItem(kChest, 1, {101, 100, 0});
        TakeSentPackets();
    }

    FakeDesktopUi ui;
};

TEST(Desktop, OwnContainersReopenOutermostFirstAndFindTheirPlaces)
{
    Player player;
    // The bag is listed before the backpack that holds it, so the order of the requests below
    // cannot come from the order of this list.
    player.ui.open = {{.kind = DesktopKind::Container, .at = {1, 1}, .serial = kBag},
                      {.kind = DesktopKind::Container, .at = {2, 2}, .serial = kChest},
                      {.kind = DesktopKind::Container, .at = {3, 3}, .serial = kBackpack},
                      {.kind = DesktopKind::Paperdoll, .at = {4, 4}, .minimized = true},
                      {.kind = DesktopKind::Radar, .at = {5, 5}, .large = true},
                      {.kind = DesktopKind::CombatBook, .at = {7, 7}, .page = 2},
                      {.kind = DesktopKind::ItemProperties, .at = {8, 8}}};
    GetRememberedWindow(DesktopKind::TargetStatus).at = {6, 6};
    SaveDesktopFile();
    // Emptied after saving, so the place of the target status checked below can only have come
    // from the file.
    player.session.desktop.remembered.clear();

    LoadDesktopFile();
    EXPECT_EQ(player.ui.restored.at(0), player.ui.open[4]);
    // The windows that are written with the containers are written once, however deep the containers go.
    for (const DesktopRecord& window : {player.ui.open[5], player.ui.open[6]})
        EXPECT_EQ(std::ranges::count(player.ui.restored, window), 1) << static_cast<int>(window.kind);
    EXPECT_EQ(GetRememberedWindow(DesktopKind::TargetStatus).at, (Point{6, 6}));
    // The requests go out over time through a queue, so the clock moves on in steps of one second
    // and the queue runs after each.
    for (int second = 0; second < 12; ++second) {
        player.Advance(1000);
        ProcessObjectRequestQueue();
    }
    // First comes the paperdoll, the player's serial 1 with the top bit set, then the backpack and
    // then the bag, which is out of reach until the backpack is open. The chest is not the
    // player's own and is not asked for.
    EXPECT_EQ(TakeSentPackets(), (std::vector{Hex("06 80000001"), Hex("06 40000001"), Hex("06 40000002")}));
    EXPECT_EQ(TakePendingPlace(kBag), player.ui.open[0]);
    EXPECT_EQ(TakePendingPlace(DesktopKind::Paperdoll), player.ui.open[3]);
    // Taking a place uses it up, so a second window of that kind finds none.
    EXPECT_FALSE(TakePendingPlace(DesktopKind::Paperdoll));
}

TEST(Desktop, BeginnersContainerIsTheBackpack)
{
    Player player;
    // The record names no serial, and its place goes to whatever backpack the player wears.
    player.smallFolder.Write("desktop.nwb", WriteDesktopRecords(0, {{.kind = DesktopKind::Container, .at = {7, 8}}}));
    LoadDesktopFile();
    EXPECT_EQ(TakePendingPlace(kBackpack).value().at, (Point{7, 8}));
    ASSERT_EQ(player.ui.restored.size(), 1U);
    // The file says nothing of the buff icons, so they open at their default place. The container
    // is not in this list, since its place is still pending.
    EXPECT_EQ(player.ui.restored[0], (DesktopRecord{.kind = DesktopKind::BuffIcons, .at = {10, 450}, .open = true}));
}

TEST(Desktop, LoginForgetsTheSkillNamesThatTheLastServerGave)
{
    Player player;
    // A copy, because the entry itself is overwritten on the next line.
    const std::string name = GetSkillEntry(0).name;
    SetSkillEntry(0, {"Juggling", true});
    LoadDesktopFile();
    EXPECT_EQ(GetSkillEntry(0).name, name);
}

TEST(ServerKeptFiles, EverythingButPasswordsReachesTheNextComputer)
{
    const std::vector<Macro> macros = {{Key::F1, {}, {{MacroActionType::Bow}}}};
    const DesktopRecord radar{DesktopKind::Radar, {5, 5}};
    // Outlives the first session, which ends with the block below. These packets are all that the
    // second one receives.
    std::vector<Bytes> uploads;
    {
        Player first(true);
        SetIntOption("SoundVol", 17);
        SetColorOption("%SpeechHue", 77);
        SetIgnoredPlayers({{"Eve", 9}});
        SaveIgnoreList(FilterList::Players);
        first.session.macros.list = macros;
        first.ui.open = {radar};
        SaveDesktopFile();
        WriteConfigValue(ConfigKey::Password, "secret");
        first.session.serverConfig.CheckForChanges(true);
        uploads = TakeSentPackets();
        // Nothing has changed since the upload, so a second check must send nothing.
        first.session.serverConfig.CheckForChanges(true);
        EXPECT_TRUE(TakeSentPackets().empty());
    }

    Player second(true);
    // The client's own uploads are handed back as if the server had sent them, which works because
    // both directions share one format.
    for (const Bytes& packet : uploads)
        PacketDispatcher::Get().Dispatch(packet);
    LoadDesktopFile();
    EXPECT_EQ(SoundSettings::Get().soundVol, 17);
    EXPECT_EQ(SettingsInUse::Get().speechHue, 77);
    // The password was written in the first session, but the uploads must not carry it.
    EXPECT_EQ(AccountSettings::Get().password, "");
    EXPECT_TRUE(IsIgnoredSerial(9));
    EXPECT_TRUE(second.session.macros.list == macros);
    EXPECT_EQ(second.ui.restored.at(0), radar);
    // Files just received count as known to the server. Without that, each login would send them
    // straight back.
    second.session.serverConfig.CheckForChanges(true);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST(ServerKeptFiles, WhatDoesNotInflateOrHasNoKindChangesNothing)
{
    Player player(true);
    player.smallFolder.Write("Desktop/common/kr.cfg", "DarkNights=on");
    // Compresses a run of one letter, which shrinks so far that 1024 bytes hold the result even
    // for 8193. compress sets length to the size used, and the buffer is cut to it.
    const auto packed = [](std::size_t size) {
        Bytes out(1024);
        uLongf length = out.size();
        compress(out.data(), &length, Bytes(size, 'x').data(), size);
        out.resize(length);
        return out;
    };
    // Begins with a valid zlib header, but the data behind it breaks off.
    player.session.serverConfig.ReceiveConfigFile(3, Hex("789C0102"));
    // Sound data of the same kind, but it unpacks to one byte more than 8192 and must be dropped.
    player.session.serverConfig.ReceiveConfigFile(3, packed(8193));
    // Here the data is small and sound, and it is the kinds 2 and 200 that must be turned away.
    player.session.serverConfig.ReceiveConfigFile(2, packed(10));
    player.session.serverConfig.ReceiveConfigFile(200, packed(10));
    EXPECT_EQ(player.smallFolder.Read("Desktop/common/kr.cfg"), "DarkNights=on");
}

} // namespace
