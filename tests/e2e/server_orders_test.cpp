// What a server does to a running game without being asked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "client2d/ui/gump_registry.h"
#include "client2d/windows/window_kinds.h"
#include "client_support/played_client.h"
#include "seam/hud_ui.h"
#include "session/macros/macro_actions.h"
#include "support/files/temp_folder.h"
#include "world/map/land_tile.h"
#include "world/objects/season.h"
#include "world/objects/world_objects.h"

namespace {

struct ServerOrders : testing::Test, PlayedClient {
    ServerOrders() { LogIn(); }

    // Sends the packet from the server's side and gives the client 300 ms to act on it, so callers
    // can check the result straight away.
    void Order(const PacketBuffer& packet)
    {
        GetScene().Send(packet);
        Wait(300);
    }

    void OrderClosed(ClosableWindow kind, Serial owner)
    {
        Order(BeginExtendedPacket(ExtendedCommand::CloseGump).U32(static_cast<std::uint32_t>(kind)).U32(owner));
    }
};

} // namespace

TEST_F(ServerOrders, ANewSeasonChangesTheLandAndLeavesThePeople)
{
    const Serial perrin = Named("Perrin").serial;
    const TilePoint meadow = GetPlayer().Position().XY() + TilePoint{-12, 12};
    // The graphic is copied before the season changes, and both the tile and the person are looked
    // up again afterwards, so no pointer from before the change is used.
    const GraphicId grass = FindLandTile(meadow)->graphic;

    Order(BeginPacket(PacketId::Season).U8(kWinter).U8(0));
    Screenshot("season_keeps_the_town");
    ASSERT_NE(FindLandTile(meadow), nullptr);
    EXPECT_NE(FindLandTile(meadow)->graphic, grass);
    ASSERT_NE(FindMobile(perrin), nullptr);
    EXPECT_TRUE(FindMobile(perrin)->IsPlaced());
}

TEST_F(ServerOrders, WindowsCloseByKindAndOwner)
{
    // A window goes by three names here: the one a macro opens it by, the kind its gump is found
    // by, and the one a server closes it by. Each row ties them together.
    const struct {
        MacroWindow opened;
        GumpKind shown;
        ClosableWindow closed;
    } windows[] = {{MacroWindow::Backpack, WindowKind::Container, ClosableWindow::Container},
                   {MacroWindow::Paperdoll, WindowKind::Paperdoll, ClosableWindow::Paperdoll},
                   {MacroWindow::Status, WindowKind::Status, ClosableWindow::Status},
                   {MacroWindow::Journal, WindowKind::Journal, ClosableWindow::Journal},
                   {MacroWindow::Skills, WindowKind::Skills, ClosableWindow::Skills},
                   {MacroWindow::MageSpellbook, WindowKind::Book, ClosableWindow::Spellbook},
                   {MacroWindow::Configuration, WindowKind::Options, ClosableWindow::Options},
                   {MacroWindow::PartyManifest, WindowKind::Party, ClosableWindow::Party}};
    for (const auto& window : windows)
        OpenWindowByIndex(window.opened);
    Wait(500);

    for (const auto& window : windows) {
        SCOPED_TRACE(static_cast<int>(window.closed));
        // None of these windows belongs to Perrin, so an order with that serial must leave the
        // window open. The same order with owner 0 closes it.
        OrderClosed(window.closed, Named("Perrin").serial);
        EXPECT_NE(FindGumpOfKind(window.shown), nullptr);
        OrderClosed(window.closed, 0);
        EXPECT_EQ(FindGumpOfKind(window.shown), nullptr);
    }
}

TEST_F(ServerOrders, ThePlayerIsPushedAndSeesLessFar)
{
    constexpr int kSouth = 4;
    const TilePos start = GetPlayer().Position();
    for (int step = 0; step < 2; ++step) { // The first may only turn the player.
        Order(BeginPacket(PacketId::ServerStep).U8(kSouth));
        Wait(500);
    }
    EXPECT_EQ(GetPlayer().x, start.x);
    // Whether one or two of the pushes moved the player depends on which way they faced, so the
    // test asks for some progress south and not for an exact square.
    EXPECT_GT(GetPlayer().y, start.y);

    GetScene().Send(BeginPacket(PacketId::UpdateRange).U8(5));
    EXPECT_TRUE(WaitUntil([] { return GetPlayer().GetUpdateRange() == 5; }));
}

TEST_F(ServerOrders, AWebPageGoesToTheBrowserAsOneArgument)
{
    const TempFolder programs;
    const std::string seen = programs / "seen";
    // Opening a named pipe for reading blocks until somebody opens it for writing. The getline
    // below thus waits for the script to run, without polling.
    ASSERT_EQ(mkfifo(seen.c_str(), 0600), 0);
    // Stands in for the browser launcher and reports the number of its arguments and the first of
    // them. The address holds characters that a shell would act on, so "1:" followed by the
    // unchanged address shows that it arrived whole.
    programs.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" > " + seen + "\n");
    chmod((programs / "xdg-open").c_str(), 0700);
    // Makes a lookup of xdg-open by name find the script above, which needed the execute
    // permission for that.
    const ScopedVariable path("PATH", programs.Path());

    const std::string address = "https://example.invalid/notes?a=1&b=2;$(true)";
    Order(BeginPacket(PacketId::OpenWebPage).Text(address));
    std::string line;
    std::getline(std::ifstream(seen), line);
    EXPECT_EQ(line, "1:" + address);
}
