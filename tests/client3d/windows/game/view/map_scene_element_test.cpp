/*
 * Covers the element that shows the game world: how a window definition takes it in, and how it
 * walks by mouse. state.gameViewElement ties the first test together: it follows the view into the
 * window, is cleared when that window closes and is set again by the next one.
 */
#include <gtest/gtest.h>

#include "client3d/windows/game/view/map_scene_element.h"
#include "support3d/interface_fixture.h"

struct MapScene : InterfaceFixture, testing::Test {};

TEST_F(MapScene, ASceneLinePutsTheGameViewIntoItsWindowWhichThenKeepsTheWholeViewOnScreen)
{
    // Has to come before the gump is created, so that its scene line is understood.
    RegisterMapSceneKeyword(state.registry);
    auto* shown = OpenOnDesktop<CMap3DElement>();
    ASSERT_EQ(state.topBack, shown) << "behind every window";
    // After the id 77 come the place 8, 12 and a size counted from the window's far edges: 500 -
    // 16 = 484 wide and 400 - 24 = 376 high.
    state.definitions.Store(u"worldwindow", {u"rect 10 20 500 400", u"scene 77 8 12 R-16 B-24"});
    CElement* window = CreateInterfaceGump(u"worldwindow", 0, 0);
    ASSERT_NE(window, nullptr);
    CElement* view = window->FirstChild();
    EXPECT_EQ(view, shown) << "the one game view moves into the window";
    EXPECT_EQ(view->Parent(), window);
    EXPECT_NE(state.topBack, shown);
    EXPECT_EQ(state.gameViewElement, view);
    EXPECT_EQ(Rect::At({view->x, view->y}, {view->width, view->height}), Rect::At({8, 12}, {484, 376}));
    EXPECT_EQ(view->id, 0); // the line's id is not the element's

    window->MoveBy(-300, -300);
    FitChildrenToScreen(window, std::nullopt);
    // The window itself may hang off the screen as long as its view does not: -8 + 8 and -12 + 12
    // put the view's corner at 0, 0.
    EXPECT_EQ(Point(window->x, window->y), Point(-8, -12));

    CloseElement(window);
    EXPECT_EQ(state.gameViewElement, nullptr);

    // Without one, the window makes its own.
    window = CreateInterfaceGump(u"worldwindow", 0, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->FirstChild(), nullptr);
    EXPECT_TRUE(window->FirstChild()->Is<CMap3DElement>());
    EXPECT_EQ(state.gameViewElement, window->FirstChild());
    CloseElement(window);
}

TEST_F(MapScene, ALeftClickWhileTheRightButtonWalksKeepsTheWalkGoingPastTheRightRelease)
{
    auto* map = OpenOnDesktop<CMap3DElement>();
    // Sized by hand so that the pressed point lies inside the map.
    map->width = 640;
    map->height = 480;
    const Point middle{320, 100};
    const auto rightPress = [&] {
        input.ButtonDown(MouseButton::Right, middle);
        EXPECT_TRUE(map->IsWalkingByMouse());
    };

    rightPress();
    input.ButtonUp(MouseButton::Right, middle);
    EXPECT_FALSE(map->IsWalkingByMouse()) << "a plain right release ends the walk";

    rightPress();
    // The whole left click falls while the right button is still down; that is what separates this
    // round from the plain one above.
    input.ButtonDown(MouseButton::Left, middle);
    input.ButtonUp(MouseButton::Left, middle);
    input.ButtonUp(MouseButton::Right, middle);
    EXPECT_TRUE(map->IsWalkingByMouse());
    rightPress();
    input.ButtonUp(MouseButton::Right, middle);
    EXPECT_FALSE(map->IsWalkingByMouse()) << "the next right release ends it";
    CloseElement(map);
}
