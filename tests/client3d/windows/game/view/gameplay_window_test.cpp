/*
 * Checks how a gameplay window's size is worked out and kept. One test gives sizes straight to the
 * fitting function; the other opens a window and follows its size from the setting, through a
 * resize, to the view inside it and back into the setting.
 */
#include <gtest/gtest.h>

#include "client3d/windows/game/view/gameplay_window.h"
#include "client3d/windows/game/view/map_scene_element.h"
#include "settings/display_settings.h"
#include "support3d/interface_fixture.h"

namespace {

TEST(GameplayView, KeepsFourToThreeAndItsSmallestSize)
{
    struct Case {
        Size wanted;
        Size frame;
        Size view;
    };
    // The tighter side decides, in whole steps of 4 by 3: 803 wide holds 200 steps, so 800x600,
    // while 1016x616 first loses its frame of 16 and is then held by the height of 600.
    for (const Case c :
         {Case{{1001, 900}, {}, {1000, 750}}, Case{{1000, 600}, {}, {800, 600}}, Case{{100, 100}, {}, {200, 150}},
          Case{{1016, 616}, {16, 16}, {800, 600}}, Case{{803, 900}, {}, {800, 600}}})
        EXPECT_EQ(FitGameplayView(c.wanted, c.frame), c.view) << c.wanted.width << "x" << c.wanted.height;
}

struct GameplayWindow : InterfaceFixture, testing::Test {
    // The settings object outlives the test, so the size written here would otherwise reach later
    // tests.
    ~GameplayWindow() override { DisplaySettings::Get().gamePlayWindowSize = "640x480"; }
};

TEST_F(GameplayWindow, HoldsTheViewWhichTakesTheMouseAndItsGripResizesItInShape)
{
    DisplaySettings::Get().gamePlayWindowSize = "1000x700";
    auto* window = OpenOnDesktop<CInterfaceGameplayWindow>(Size{800, 600});
    EXPECT_EQ(Size(window->width, window->height), Size(800, 600)) << "the setting is cut to the screen";
    CMap3DElement* map = window->Map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(state.gameViewElement, map);
    EXPECT_EQ(HitTestInterface(400, 300, nullptr, false, false), map) << "the window's clear pixels hold the view";

    window->ResizeTo(1001, 900);
    EXPECT_EQ(Size(window->width, window->height), Size(1000, 750));
    // The map is looked up again because the resize builds a new layout; the earlier pointer
    // belongs to the old one.
    ASSERT_NE(window->Map(), nullptr);
    EXPECT_EQ(Size(window->Map()->width, window->Map()->height), Size(1000, 750));
    EXPECT_EQ(state.gameViewElement, window->Map()) << "the new layout's view is the view";
    EXPECT_EQ(DisplaySettings::Get().gamePlayWindowSize, "1000x750");

    CElement* grip = window->FindChildById(ElementId::kResizeGrip);
    ASSERT_NE(grip, nullptr);
    const Point at = grip->ScreenPosition() + Point{2, 2};
    EXPECT_EQ(HitTestInterface(at.x, at.y, nullptr, false, false), grip);
    input.ButtonDown(MouseButton::Left, at);
    input.ButtonUp(MouseButton::Left, at);
    // The button is already up here, so a single click on the grip is enough to start resizing.
    Frame();
    EXPECT_EQ(state.resizingGump, window);
}

} // namespace
