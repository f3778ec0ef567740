/*
 * Builds a house with the design toolbar, places one from a deed, and checks what happens when a
 * server's target cursor interrupts building. Clicks on the toolbar arm a tool and choose a piece;
 * presses and drags over floor tiles then apply it. Results are read from the client's pieces of
 * the house, the design and preview state, and the commands that reach the server. Tile offsets
 * are counted from the plot, and storeys lie 20 apart in height, at 7, 27 and 47.
 */
#include <gtest/gtest.h>

#include "client2d/windows/game/housing/house_toolbar.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "data/journal.h"
#include "sample_data/multi_plans.h"
#include "world/housing/house_design.h"
#include "world/housing/multi_placement.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/world_objects.h"

namespace {

constexpr TilePos kPlot = SamplePlace::kFreePlot;

// The toolbar's buttons, by their art.
constexpr GumpArtId kWalls = 22100, kDoors = 22103, kFloors = 22106, kStairs = 22109, kRoofs = 22408;
constexpr GumpArtId kEyedropper = 22121, kCommands = 22124;

// Begins with the player standing south of the free plot, with it in view.
struct OwnHouse : testing::Test, PlayedClient {
    OwnHouse()
    {
        LogIn();
        GetScene().Teleport(kPlot + TilePos{0, 6, 0});
        Wait(300);
    }

    // Call only while the toolbar is open, as the found window is dereferenced at once.
    static CGump& Toolbar() { return *FindGump<CHouseCustomizationGump>(); }
    void ClickToolbar(Point at) { Click(Toolbar().LocalToScreen(at)); }
    void Choose(GumpArtId button) { Click(ChildWithArt(Toolbar(), button)); }
    // Cells lie in rows of eight, 47 apart across and 60 down. Cell 4 is clicked at 343, 66; cell
    // 8 would start the second row at 155, 126.
    void ChooseCell(int cell) { ClickToolbar({155 + cell % 8 * 47, 66 + cell / 8 * 60}); }
    void Commit()
    {
        Choose(kCommands);
        ClickToolbar({420, 60});
        Wait(300);
    }

    void GoToLevel(int level)
    {
        // Knows levels 2 and 3 only: any number but 2 clicks the place for 3.
        ClickToolbar({597, level == 2 ? 84 : 67});
        ASSERT_TRUE(WaitUntil([&] { return CHouseDesign::Get().GetLevel() == level; }));
        Wait(200);
    }

    // Takes the height from where the player stands now, so the same offset aims at a higher floor
    // once he has gone up a level.
    static Point OnFloor(Point offset) { return PointOn({kPlot.x + offset.x, kPlot.y + offset.y, GetPlayer().z}); }

    /// Drags the armed tool over a block of tiles.
    void Build(Point from, Point to)
    {
        // The press uses the tool on the first tile, and the moves then visit every tile, column
        // by column. Neither part of `from` may exceed that of `to`, or the loops visit nothing.
        Press(OnFloor(from));
        for (int x = from.x; x <= to.x; ++x) {
            for (int y = from.y; y <= to.y; ++y)
                MoveMouse(OnFloor({x, y}));
        }
        Release(OnFloor(to));
    }

    void BuildWalls(int group)
    {
        Choose(kWalls);
        // The first cell opens a group of walls, and the cells chosen after it are pieces of that
        // group.
        ChooseCell(group);
        ChooseCell(0);
        Build({-2, -3}, {3, -3});
        // Stops at 2, as does the east side below, to leave the corner at 3, 3 for its own piece.
        Build({-2, 3}, {2, 3});
        ChooseCell(4);
        Build({-3, -2}, {-3, 3});
        Build({3, -2}, {3, 2});
        ChooseCell(3);
        Click(OnFloor({3, 3}));
    }

    // Looked up anew on every call, so it shows the house as the client has it at that moment.
    CMultiPieceList& Pieces() { return *FindObjectBySerial(Named("your house").serial)->multi; }
};

} // namespace

TEST_F(OwnHouse, IsBuiltOverTwoLevelsAndCommitted)
{
    DoubleClick(PointOn(Named("the sign of your house").serial));
    // Put aside, since a toolbar lying over the plot would take the clicks meant for tiles.
    WaitFor<CHouseCustomizationGump>().MoveTo({80, 430});
    Screenshot("house_begun");

    Choose(kFloors);
    ChooseCell(0);
    Build({-2, -2}, {3, 3});
    Choose(kStairs);
    ChooseCell(4);
    MoveMouse(OnFloor({-2, 2}));
    // Stairs are shown under the cursor as a preview before the click sets them down.
    EXPECT_TRUE(CMultiPlacement::Get().IsActive());
    Screenshot("house_staircase_preview");
    Click(OnFloor({-2, 2}));
    BuildWalls(0);
    Choose(kDoors);
    ChooseCell(0);
    Click(OnFloor({0, 3}));
    Screenshot("house_first_storey");

    GoToLevel(2);
    Choose(kFloors);
    ChooseCell(1);
    // A single tile in the middle, touching no wall, to be refused on commit.
    Click(OnFloor({1, 1}));
    Commit();
    Screenshot("house_unsupported_floor");
    // The refused commit must leave the design open. The rest of the test builds on, so it stops
    // here otherwise.
    ASSERT_TRUE(CHouseDesign::Get().IsActive());

    // Takes the piece from the tile clicked next and arms it, so the floor goes on without
    // choosing a cell.
    Choose(kEyedropper);
    Click(OnFloor({1, 1}));
    Build({-1, -2}, {3, 3});
    // Together the two blocks leave the tiles at x -2 from y 0 to 3 open above the staircase.
    Build({-2, -2}, {-2, -1});
    ClickToolbar({20, 112});
    // The button just clicked arms removal. This tile was laid a moment ago and must be gone
    // again, which clears the head of the stairs.
    Click(OnFloor({-2, -1}));
    EXPECT_EQ(Pieces().FindComponent({-2, -1, 27}, SampleArt::kStoneFloor), nullptr);
    BuildWalls(1);

    GoToLevel(3);
    Choose(kRoofs);
    ChooseCell(0);
    ChooseCell(3);
    int roofCommands = 0;
    GetScene().On(PacketId::TypedCommand, [&](PacketReader packet) {
        // The command's number follows the serial; other design commands are read but not counted.
        packet.Skip(sizeof(Serial));
        roofCommands += packet.U16() == static_cast<std::uint16_t>(DesignCommand::PlaceRoof) ? 1 : 0;
    });
    Build({-2, -2}, {3, 3});
    Screenshot("house_roof");
    // Each tile once: a release does not use the tool again where the press or the drag did.
    EXPECT_EQ(roofCommands, 6 * 6);

    const std::vector<MultiComponentRecord> designed = Pieces().Records();
    Commit();
    EXPECT_EQ(FindGump<CHouseCustomizationGump>(), nullptr);
    // The order of the pieces may change in the commit, but their set may not.
    EXPECT_TRUE(std::ranges::is_permutation(Pieces().Records(), designed));
    EXPECT_NE(Pieces().FindComponent({0, 3, 7}, SampleArt::kDoorSouth), nullptr);
    EXPECT_NE(Pieces().FindComponent({-2, -1, 22}, SampleArt::kStairs), nullptr);
    EXPECT_NE(Pieces().FindComponent({1, 1, 47}, SampleArt::kTileRoof + 15), nullptr);
    Screenshot("house_committed");

    GetScene().Teleport(SamplePlace::kPierEnd);
    Wait(300);
    Screenshot("house_boat");
}

TEST_F(OwnHouse, ADeedsPreviewFollowsTheCursorUntilTheClick)
{
    const TilePos first = kPlot + TilePos{-2, 12, 0};
    const TilePos second = kPlot + TilePos{6, 7, 0};
    // Clear of the cursor's own picture.
    const auto pixelAbove = [&](TilePos tile) { return GetWindow().screen.View().Get(PointOn(tile) - Point{0, 50}); };
    // Both places are recorded bare, so that each later picture can be told from the untouched
    // ground.
    const Pixel bareFirst = pixelAbove(first);
    const Pixel bareSecond = pixelAbove(second);

    SceneObject& deed = Named("a deed for a foundation");
    // Uses the deed directly on the server's side, without a click on it in the client.
    deed.onDoubleClick(deed);
    ASSERT_TRUE(WaitUntil([] { return CMultiPlacement::Get().IsActive(); }));
    MoveMouse(PointOn(first));
    Wait(200);
    Screenshot("house_preview_first");
    EXPECT_NE(pixelAbove(first), bareFirst);
    EXPECT_EQ(pixelAbove(second), bareSecond);

    MoveMouse(PointOn(second));
    Wait(200);
    Screenshot("house_preview_second");
    // The first place must look bare again, or the preview would leave a trail.
    EXPECT_EQ(pixelAbove(first), bareFirst);
    EXPECT_NE(pixelAbove(second), bareSecond);

    Click(PointOn(second));
    Wait(300);
    EXPECT_FALSE(CMultiPlacement::Get().IsActive());
    // Height is left out: the foundation only has to stand on the clicked tile.
    EXPECT_EQ(Named("a foundation").position.XY(), second.XY());
}

TEST_F(OwnHouse, AServersTargetCursorTakesOverFromTheArmedTool)
{
    int designCommands = 0;
    // Counts every design command, whatever its kind.
    GetScene().On(PacketId::TypedCommand, [&](PacketReader) { ++designCommands; });
    DoubleClick(PointOn(Named("the sign of your house").serial));
    WaitFor<CHouseCustomizationGump>().MoveTo({80, 430});
    Choose(kFloors);
    ChooseCell(0);
    Say(u".target");
    // Drops whatever choosing the floor has sent, so only the click below can raise the count.
    designCommands = 0;

    Click(OnFloor({1, 1}));
    Wait(300);
    EXPECT_EQ(designCommands, 0);
    // The click must have answered the target cursor, not simply been lost.
    EXPECT_TRUE(std::ranges::any_of(Journal::Get().entries, [](const JournalEntry& entry) {
        return entry.text.find(u"You picked") != std::u16string_view::npos;
    }));
    EXPECT_EQ(Pieces().FindComponent({1, 1, 7}, SampleArt::kPlankFloor), nullptr);
}
