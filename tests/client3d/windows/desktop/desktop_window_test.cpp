/*
 * Checks which open windows the desktop describes for saving, and where a saved record goes when
 * it is restored. The tests open small windows on the desktop, read the list from DescribeWindows
 * and hand made-up records to RestoreWindow. A record reaches the opener registered for its kind,
 * and the opener used here puts it in a list that outlives the single test, so the test that uses
 * it empties the list first and unregisters the opener afterwards.
 */
#include <gtest/gtest.h>

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/hud/item_properties.h"
#include "client3d/windows/interface_gump.h"
#include "support3d/interface_fixture.h"

namespace {

/// A window that the desktop file keeps as a radar, and one that it does not keep.
class KeptWindow : public CInterfaceGump, public KretdDesktopWindow {
public:
    explicit KeptWindow(bool kept) : kept_(kept)
    {
        width = 100;
        height = 80;
        SetContainer(nullptr);
    }
    std::optional<DesktopRecord> SaveToDesktop() const override
    {
        // An empty optional keeps the window out of the list: three windows, one of them not kept,
        // plus the main window give three records, not four.
        if (!kept_)
            return std::nullopt;
        return DescribePlace3D(DesktopKind::Radar, *this);
    }

private:
    bool kept_;
};

std::vector<DesktopRecord> restored;

void RecordRestore(const DesktopRecord& record)
{
    // Stores a copy, so the test can still read the record after RestoreWindow has returned.
    restored.push_back(record);
}

struct DesktopWindows : InterfaceFixture, testing::Test {
    KretdDesktopWindows desktop;
};

} // namespace

TEST_F(DesktopWindows, TheKeptWindowsAreDescribedFromTheFrontThenTheMainWindow)
{
    auto* back = OpenOnDesktop<KeptWindow>(true);
    back->MoveBy(30, 40);
    OpenOnDesktop<KeptWindow>(false);
    // Opened last and so in front; its record must come first although back was opened before it.
    auto* front = OpenOnDesktop<KeptWindow>(true);
    front->MoveBy(200, 100);
    front->minimized = true;

    const std::vector<DesktopRecord> records = desktop.DescribeWindows();
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].kind, DesktopKind::Radar);
    EXPECT_EQ(records[0].at, Point(200, 100));
    EXPECT_TRUE(records[0].minimized);
    EXPECT_EQ(records[1].at, Point(30, 40));
    EXPECT_EQ(records[1].size, Size(100, 80));
    EXPECT_EQ(records[2].kind, DesktopKind::MainWindow);
    EXPECT_EQ(records[2].at, GetGameWindowScreenPos());
}

TEST_F(DesktopWindows, ARecordGoesToTheOpenerOfItsKindAndTheItemPropertiesAreMovedWhereTheyStand)
{
    restored.clear();
    AddDesktopOpener(DesktopKind::Journal, RecordRestore);
    // RecordRestore is registered for Journal alone. SkillIcon and the value 200 that is forced in
    // by a cast must both pass without a call to it, so one record arrives from three restores.
    desktop.RestoreWindow({.kind = DesktopKind::Journal, .at = {5, 6}});
    desktop.RestoreWindow({.kind = DesktopKind::SkillIcon, .at = {7, 8}});
    desktop.RestoreWindow({.kind = static_cast<DesktopKind>(200)});
    ASSERT_EQ(restored.size(), 1U);
    EXPECT_EQ(restored[0].at, Point(5, 6));
    // Registration does not go through the fixture's desktop, so RecordRestore is replaced here by
    // null and does not stay behind for later tests.
    AddDesktopOpener(DesktopKind::Journal, nullptr);

    auto* properties = OpenOnDesktop<KeptWindow>(false);
    // Both windows are plain KeptWindow objects, so the id is all that marks them as item
    // properties. The one record has to move both.
    properties->id = 1605000;
    auto* icon = OpenOnDesktop<KeptWindow>(false);
    icon->id = 1605005;
    desktop.RestoreWindow({.kind = DesktopKind::ItemProperties, .at = {50, 60}});
    EXPECT_EQ(Point(properties->x, properties->y), Point(50, 60));
    EXPECT_EQ(Point(icon->x, icon->y), Point(50, 60));

    // Each gives its place to the file while it shows.
    properties->Hide();
    // With properties hidden and KeptWindow(false) describing nothing of itself, the
    // ItemProperties record can only come from icon.
    const std::vector<DesktopRecord> records = desktop.DescribeWindows();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].kind, DesktopKind::ItemProperties);
    EXPECT_EQ(records[0].at, Point(50, 60));
    EXPECT_EQ(records[1].kind, DesktopKind::MainWindow);
}

TEST_F(DesktopWindows, TheItemPropertiesTakeTheirPlaceFromTheFileAsTheirHome)
{
    auto* properties = OpenOnDesktop<CItemPropertiesGump>();
    desktop.RestoreWindow({.kind = DesktopKind::ItemProperties, .at = {50, 60}});
    EXPECT_EQ(Point(properties->x, properties->y), Point(50, 60));
    // The home place is kept apart from x and y, so moving the window is not enough: the record
    // has to set both.
    EXPECT_EQ(properties->home, Point(50, 60));
}
