/*
 * Checks the colour widgets and the resizer of the game view by moving and clicking a simulated
 * mouse and reading back hues, pixels and sizes. In the colour tests a picker lays a palette out
 * as a grid, and a previewer and a viewer show single hues beside it. In the game view test the
 * resizer works out a new size on each drag and gives it to its window at the release.
 */
#include <gtest/gtest.h>

#include "client3d/ui/colour_elements.h"
#include "client3d/ui/small_widgets.h"
#include "client3d/windows/interface_gump.h"
#include "sample_data/catalog.h"
#include "support3d/interface_fixture.h"

namespace {

// A file-level counter, as CountClick is passed as a plain function; the fixture sets it to 0 so
// that no test sees another's clicks.
int clicks = 0;

void CountClick(CElement*)
{
    ++clicks;
}

} // namespace

struct ColourElements : InterfaceFixture, testing::Test {
    ColourElements()
    {
        clicks = 0;
        window->x = 10;
        window->y = 10;
        window->width = window->height = 300;
        window->CreateBuffer();
        window->SetContainer(nullptr);
    }
    CElement* window = OpenOnDesktop<CElement>();
};

TEST_F(ColourElements, APaletteByModeSelectsItsSmallestHue)
{
    auto* picker = OpenOnDesktop<CColorPicker>(50, 0, 0, 100, 40, 10, 4, CountClick, nullptr);
    picker->AttachTo(window);
    struct Case {
        int mode;
        std::size_t count;
        int first;
        int smallest;
    };
    for (const Case& c : {Case{0, 56, 1001, 1001}, Case{9, 56, 1001, 1001}, Case{1, 47, 1101, 1101},
                          Case{3, 1000, 1, 1}, Case{6, 1000, 1, 1}, Case{7, 32, 1245, 190}, Case{8, 51, 51, 51}}) {
        picker->SetPalette(c.mode);
        EXPECT_EQ(picker->Palette().size(), c.count) << c.mode;
        EXPECT_EQ(picker->Palette().front(), c.first) << c.mode;
        // In mode 7 the first hue is 1245 and the smallest 190, so the selection goes by value and
        // not by position.
        EXPECT_EQ(picker->GetValue(), c.smallest) << c.mode;
    }
    // The swatch of hue 190, the eighth, is drawn in that hue.
    picker->SetPalette(7);
    // Ten columns over 100 pixels make swatches 10 wide; index 7 spans x 70 to 79, and 75 is
    // inside it.
    EXPECT_EQ(picker->Buffer().At({7 * 10 + 5, 5}), HueSwatchColour(190));
    EXPECT_EQ(HueSwatchColour(0) & 0x8000, 0);
}

TEST_F(ColourElements, ClicksPickSwatchesThePreviewerFollowsTheMouseAndTheViewerItsLinks)
{
    auto* picker = OpenOnDesktop<CColorPicker>(50, 0, 0, 100, 40, 10, 4, CountClick, nullptr);
    picker->AttachTo(window);
    auto* previewer = CElement::Adopt(window, std::make_unique<CColorPreviewer>(50, 0, 50, 20, 20, 0));
    const Point origin = picker->ScreenPosition();
    // x 25 is column 2 and y 15 is row 1, so the index is 1 * 10 + 2 = 12.
    Click(origin + Point{25, 15});
    EXPECT_EQ(picker->GetValue(), picker->Palette()[12]);
    EXPECT_EQ(clicks, 1);
    // More columns than the palette has hues: a click past its end still calls the callback.
    picker->SetPalette(7);
    // Column 9 of row 3 is index 39, but this palette has 32 hues, so the value stays at 190.
    Click(origin + Point{95, 35});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(picker->GetValue(), 190);

    MoveTo(origin + Point{5, 5});
    Frame();
    EXPECT_EQ(previewer->hue, 1245);
    EXPECT_EQ(previewer->Buffer().At({1, 1}), HueSwatchColour(1245));
    MoveTo({299, 299});
    // The frame lets the previewer take up the new mouse position, which lies off the swatches and
    // gives hue 0.
    Frame();
    EXPECT_EQ(previewer->hue, 0);

    auto* viewer = CElement::Adopt(window, std::make_unique<CColorViewer>(60, 0, 80, 20, 20, 0));
    viewer->SetRange(0, 1102, 2000);
    EXPECT_EQ(viewer->Buffer().At({3, 3}), HueSwatchColour(1102));

    // A grid without columns or rows has nothing to divide by.
    auto* empty = OpenOnDesktop<CColorPicker>(70, 0, 120, 30, 30, 0, 0, nullptr, nullptr);
    empty->AttachTo(window);
    Click(empty->ScreenPosition() + Point{5, 5});
    EXPECT_EQ(empty->SwatchAt({5, 5}), -1);
}

namespace {

/// A game view of 400 x 300 at (50, 40), where every tile lies far to the right and above it.
struct GameViewHost : InterfaceHost {
    Size GameViewSize() const override { return {400, 300}; }
    std::optional<Point> TileToScreen(TilePoint /*tile*/) const override { return Point{5000, -300}; }
};

} // namespace

struct GameView : InterfaceFixture, testing::Test {
    GameView()
    {
        state.host = &host;
        view->x = 50;
        view->y = 40;
        view->width = 400;
        view->height = 300;
        view->SetContainer(nullptr);
        state.gameViewElement = view;
    }
    ~GameView() override
    {
        // The host is a member and is destroyed before the base fixture, so the interface goes
        // first and the pointer to the host is then cleared.
        ShutdownInterfaceManager();
        state.host = nullptr;
    }
    GameViewHost host;
    CElement* view = OpenOnDesktop<CElement>();
};

TEST_F(GameView, TheGameplayResizerKeepsTheViewAtLeast200By150AndFourByThree)
{
    state.definitions.Store(u"gameplay", {u"rect 0 0 420 330", u"vertresizemin 100", u"horzresizemin 100"});
    auto gumpMade = std::make_unique<CInterfaceGump>();
    auto* gump = gumpMade.get();
    BuildFromInterfaceDef(gump, u"gameplay", 0, BuildFlag::kNoAttach);
    CElement::Adopt(nullptr, std::move(gumpMade));
    auto* resizer = CElement::Adopt(nullptr, std::make_unique<CResizerGameplay>(gump));
    EXPECT_EQ(resizer->extraWidth, 20);
    EXPECT_EQ(resizer->extraHeight, 30);
    // The mouse, and the view it asks for; beyond the screen of 640 x 480 the mouse counts at its edge.
    const struct {
        Point mouse;
        Size view;
    } cases[] = {{{500, 390}, {480, 360}},
                 {{10, 10}, {200, 150}},
                 {{900, 200}, {224, 168}},
                 {{2000, 2000}, {600, 450}},
                 {{333, 251}, {292, 219}}};
    for (const auto& [mouse, expected] : cases) {
        MoveTo(mouse);
        resizer->OnLeftDrag(0, 0, 0, 0);
        const Size shown{resizer->newWidth - 20, resizer->newHeight - 30};
        EXPECT_EQ(shown, expected) << mouse.x << "," << mouse.y;
        EXPECT_EQ(shown.width * 3, shown.height * 4) << "four by three";
    }
    MoveTo({500, 390});
    resizer->OnLeftDrag(0, 0, 0, 0);
    // The resizer is gone after the release and a frame, so a weak handle is watched; the raw
    // pointer may not be used by then.
    WeakHandle<CElement> handle = resizer;
    resizer->OnLeftUp(0, 0);
    EXPECT_EQ(gump->width, 500);
    EXPECT_EQ(gump->height, 390);
    Frame();
    EXPECT_FALSE(handle) << "the frame goes at the release";

    // A window closed while its frame is dragged is not resized at the release.
    auto* second = CElement::Adopt(nullptr, std::make_unique<CResizer>(gump));
    CloseElement(gump);
    Frame();
    EXPECT_EQ(state.resizingGump, nullptr);
    // Nothing is expected here beyond getting through: the window this resizer was made for is
    // already closed.
    second->OnLeftUp(0, 0);
    Frame();
}
