/*
 * Tests the window of a course map, on which the player sets pins. The fixture adds one map item,
 * opens its window and keeps pointers to both, since the pins belong to the map object while
 * clicks and drags go to the window. Edits are checked twice, in the map's pin list and in the
 * number of pin packets sent. Points are given relative to the window and turned into screen
 * points by OnScreen.
 */
#include <gtest/gtest.h>

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/documents/course_map.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/course_map.h"

namespace {

constexpr Serial kMap = 0x40000020;
constexpr GraphicId kMapArt = 0x14EB;
constexpr std::uint8_t kCoursePinPacket = 0x56;

struct CourseMapWindow : InterfaceFixture, testing::Test {
    CCourseMapElement* window = nullptr;
    CCourseMap* map = nullptr;

    CourseMapWindow()
    {
        EnterAt({1000, 1000, 0});
        // The flag is set before the item is added, so that the art already counts as a course map
        // when the item is looked up as one.
        Tile(kMapArt).Set(TileFlag::CourseMap);
        map = AsCourseMap(&AddItem(kMap, kMapArt, {1000, 1000, 0}));
        OpenCourseMap3D({.map = kMap, .art = kOverviewMapArt, .region = {0, 0, 5120, 4096}, .size = {200, 160}});
        window = FindCourseMap(kMap);
        TakeSentPackets();
    }

    /// A point of the map, on the screen.
    Point OnScreen(Point local) const { return window->ScreenPosition() + local; }

    int PinPacketsSent()
    {
        int count = 0;
        // This takes all waiting packets, so each call counts only those sent since the last one.
        for (const Bytes& packet : TakeSentPackets())
            count += !packet.empty() && packet[0] == kCoursePinPacket ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(CourseMapWindow, ItIsTheMapWithItsFrameAndASecondOpeningKeepsTheOne)
{
    ASSERT_NE(window, nullptr);
    // The frame adds 44 to the width and 61 to the height of the 200 by 160 map.
    EXPECT_EQ(Size(window->width, window->height), Size(244, 221));
    ASSERT_TRUE(window->clearButton);
    EXPECT_FALSE(window->clearButton->visible);
    // The other size is there to show that the request is ignored: the window found is the same
    // one, still 244 wide.
    OpenCourseMap3D({.map = kMap, .art = kOverviewMapArt, .size = {100, 100}});
    EXPECT_EQ(FindCourseMap(kMap), window);
    EXPECT_EQ(window->width, 244);
}

TEST_F(CourseMapWindow, UsingTheMapAgainBringsItsWindowToTheFront)
{
    constexpr Serial kOther = 0x40000021;
    OpenCourseMap3D({.map = kOther, .art = kOverviewMapArt, .region = {0, 0, 5120, 4096}, .size = {200, 160}});
    ASSERT_NE(Interface().topFront, window);
    EXPECT_TRUE(RaiseCourseMap3D(kMap));
    EXPECT_EQ(Interface().topFront, window);
    CloseElement(FindCourseMap(kOther));
    EXPECT_FALSE(RaiseCourseMap3D(kOther)) << "its window is closed";
}

TEST_F(CourseMapWindow, WhileEditingAClickAddsAPinUpToFiftyAndADragOffTheMapRemovesOne)
{
    window->SetEditable(true);
    EXPECT_TRUE(window->clearButton->visible);
    Click(OnScreen({60, 60}));
    ASSERT_EQ(map->GetPins().size(), 1U);
    EXPECT_EQ(map->GetPins()[0], Point(60, 60));
    EXPECT_EQ(PinPacketsSent(), 1);

    Drag(OnScreen({60, 60}), OnScreen({120, 90}));
    ASSERT_EQ(map->GetPins().size(), 1U);
    EXPECT_EQ(map->GetPins()[0], Point(120, 90));
    // The point (2, 2) lies on the frame, outside the map. The two packets counted below are the
    // move and this removal.
    Drag(OnScreen({120, 90}), OnScreen({2, 2}));
    EXPECT_TRUE(map->GetPins().empty());
    EXPECT_EQ(PinPacketsSent(), 2);

    // Fills the course through the map object, which sends nothing. With fifty pins the last has n
    // = 49 and lies at (177, 140), so the click at y 185 hits no pin and would add one if there
    // were room.
    for (int n = 0; n < Course::kMaxPins; ++n)
        map->EditPin(PinOperation::Append, n, {30 + n * 3, 40 + (n % 5) * 25});
    Click(OnScreen({150, 185}));
    EXPECT_EQ(map->GetPins().size(), std::size_t{Course::kMaxPins});
    EXPECT_EQ(PinPacketsSent(), 0);
    // The pins were added without the window's part in it, so it is told to draw them before the
    // picture is taken.
    window->DrawPins();
    Frame();
    const PixelBuffer picture({window->width, window->height});
    window->BlitTreeInto(picture.View(), {});
    SaveScreenshot("course-map", picture.View());
}

TEST_F(CourseMapWindow, WithoutEditingClicksChangeNothingAndClosingWhileEditingEndsIt)
{
    Click(OnScreen({60, 60}));
    EXPECT_TRUE(map->GetPins().empty());
    EXPECT_EQ(PinPacketsSent(), 0);

    window->SetEditable(true);
    CloseElement(window);
    Frame();
    EXPECT_EQ(FindCourseMap(kMap), nullptr);
    // Closing is what sends this packet, as no pin was touched.
    EXPECT_EQ(PinPacketsSent(), 1);
}
