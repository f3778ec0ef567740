/*
 * Checks the arrow that points to a place in the world: which kinds show it, how it blinks and how
 * it is kept inside the game view. ShowPointer puts the arrow in front of the other elements, so
 * the tests find it through state.topFront.
 */
#include <gtest/gtest.h>

#include "client3d/windows/game/hud/quest_pointer.h"
#include "sample_data/catalog.h"
#include "support3d/interface_fixture.h"

struct Pointer : InterfaceFixture, testing::Test {
    Pointer() { EnterAt(SamplePlace::kStart); }
};

TEST_F(Pointer, EveryKindButNoneShowsTheArrowWhichBlinksThreeFramesInFourteen)
{
    ShowPointer({1070, 1060}, 0);
    EXPECT_EQ(state.topFront->Is<CPointer>(), false);
    for (const int kind : {1, 2, 7, 255}) {
        ShowPointer({1070, 1060}, kind);
        ASSERT_TRUE(state.topFront->Is<CPointer>()) << kind;
        EXPECT_GT(state.topFront->width, 0) << kind;
    }
    // Four pointers were shown in a row. After this frame a single one is left, so each call
    // replaces the one before it.
    Frame();
    int pointers = 0;
    for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
        pointers += e->Is<CPointer>() ? 1 : 0;
    EXPECT_EQ(pointers, 1);

    auto* pointer = state.topFront->As<CPointer>();
    ASSERT_NE(pointer, nullptr);
    int lit = 0;
    // A counter that runs from 0 to 13 is above 10 at 11, 12 and 13. Fourteen frames in a row
    // cover it once, so the result is 3 wherever the blink begins.
    for (int frame = 0; frame < 14; ++frame) {
        Frame();
        lit += pointer->blinkCounter > 10 ? 1 : 0;
    }
    EXPECT_EQ(lit, 3);
    // Kind 0 also takes away an arrow that is already showing.
    ShowPointer({0, 0}, 0);
    Frame();
    EXPECT_FALSE(state.topFront->Is<CPointer>());
}

namespace {

/// A game view of 400 x 300 at (50, 40), where every tile lies far to the right and above it.
struct FarTilesHost : InterfaceHost {
    Size GameViewSize() const override { return {400, 300}; }
    std::optional<Point> TileToScreen(TilePoint /*tile*/) const override { return Point{5000, -300}; }
};

} // namespace

TEST_F(Pointer, AnArrowForAFarTargetStaysInsideTheGameView)
{
    FarTilesHost host;
    // The old host is kept to be put back at the end, because this one lives only as long as the
    // test.
    InterfaceHost* const before = std::exchange(state.host, &host);
    auto viewMade = std::make_unique<CElement>();
    auto* view = viewMade.get();
    view->x = 50;
    view->y = 40;
    view->width = 400;
    view->height = 300;
    CElement::Adopt(nullptr, std::move(viewMade));
    // The state holds a plain pointer; the element itself now belongs to the interface.
    state.gameViewElement = view;
    ShowPointer({1070, 1060}, 1);
    auto* pointer = state.topFront->As<CPointer>();
    ASSERT_NE(pointer, nullptr);
    Frame();
    // The target at (5000, -300) is pulled back on both axes: to the right edge, 450 less the
    // arrow's width, and to the top edge at 40.
    EXPECT_EQ(pointer->x, 50 + 400 - pointer->width);
    EXPECT_EQ(pointer->y, 40);
    // The elements are taken down while the local host still exists, and only then does the old
    // host return.
    ShutdownInterfaceManager();
    state.host = before;
}
