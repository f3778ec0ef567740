/*
 * Checks the decorations drawn from gump art: plain and hued pictures, frames made of nine pieces,
 * status bars and blanks. The tests read pixels back from an element's buffer, where 0 means
 * transparent, and compare them with the art or count them. The last test builds such elements
 * from a stored definition and looks them up by id.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client3d/ui/decorations.h"
#include "client3d/ui/interface_defs.h"
#include "pixels/gump_art.h"
#include "support3d/interface_fixture.h"

namespace {

constexpr GumpArtId kButtonArt = 1153;
// In rows from the top left: 0, 2, 6 and 8 are the corners, 1, 3, 5 and 7 the edges, and 4 the
// centre. PieceRects and the expected flags use the same order.
constexpr CSizableDecoration::Arts kPanel{3600, 3601, 3602, 3603, 3604, 3605, 3606, 3607, 3608};

struct Decorations : InterfaceFixture, testing::Test {
    // Counts the pixels other than 0. The area's right and bottom edges are left out, and it must
    // lie inside the element's buffer.
    static int OpaquePixels(const CElement& element, const Rect& area)
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += element.Buffer().At({x, y}) != 0 ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(Decorations, AnUnhuedDecorationShowsTheArtAndAHuedOneRecoloursEveryPixelItDraws)
{
    const CDecoration plain(0, 0, kButtonArt, 0);
    const CDecoration hued(0, 0, kButtonArt, 38);
    ASSERT_EQ(plain.width, GetGumpArtSize(kButtonArt).width);
    int recoloured = 0, drawn = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x) {
            const Pixel art = GetGumpArtPixel(kButtonArt, {x, y});
            // The top bit is masked off, so only the fifteen colour bits have to agree with the
            // art.
            EXPECT_EQ(plain.Buffer().At({x, y}) & 0x7FFF, art & 0x7FFF);
            EXPECT_EQ(hued.Buffer().At({x, y}) != 0, art != 0);
            drawn += art != 0 ? 1 : 0;
            recoloured += art != 0 && (hued.Buffer().At({x, y}) & 0x7FFF) != (art & 0x7FFF) ? 1 : 0;
        }
    // Also fails when the art is wholly transparent, since 0 is not greater than 0. A hue may
    // leave a pixel's colour as it was, so not every pixel has to differ.
    EXPECT_GT(recoloured, drawn / 2);

    const CDecoration none(4, 5, 0, 0);
    EXPECT_EQ(Size(none.width, none.height), Size(0, 0));
}

TEST_F(Decorations, ASizableDecorationLeavesOutThePiecesThatDoNotFit)
{
    const Size first = GetGumpArtSize(kPanel[0]);
    const Size last = GetGumpArtSize(kPanel[8]);
    ASSERT_GT(first.width, 0);
    const struct {
        Size size;
        std::array<bool, 9> shown;
    } cases[] = {
        {{200, 150}, {true, true, true, true, true, true, true, true, true}},
        // Exactly the two corners wide: no top, centre or bottom.
        {{first.width + last.width, 150}, {true, false, true, true, false, true, true, false, true}},
        // Smaller than the bottom-right corner each way: top-right, right, bottom-left, bottom, bottom-right only
        // where they hold.
        {{last.width, last.height}, {false, false, false, false, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height);
        const CSizableDecoration frame(0, 0, c.size.width, c.size.height, kPanel);
        const std::array<Rect, 9> rects = frame.PieceRects();
        for (std::size_t n = 0; n < rects.size(); ++n) {
            EXPECT_EQ(!rects[n].IsEmpty(), c.shown[n]) << n;
            if (c.shown[n]) {
                // A piece can have an area and still draw nothing, so pixels are counted as well.
                // For a piece left out, the empty rectangle is enough.
                EXPECT_GT(OpaquePixels(frame, rects[n]), 0) << n;
            }
        }
    }
}

TEST_F(Decorations, AStatusBarShowsItsShareOfTheBarArt)
{
    // Without a background, what is drawn is the bar.
    constexpr GumpArtId kBar = kButtonArt;
    const int barWidth = GetGumpArtSize(kBar).width;
    const int row = GetGumpArtSize(kBar).height / 2;
    auto* bar = CElement::Adopt(nullptr, std::make_unique<CStatusBar>(7, 0, 0, 0, 0, 0, kBar));
    const auto barColumns = [&] {
        int columns = 0;
        for (int x = 0; x < bar->width; ++x)
            columns += bar->Buffer().At({x, row}) != 0 ? 1 : 0;
        return columns;
    };
    // A new bar is full. This also shows that the chosen row of the art has no gaps, which the
    // later column counts rest on.
    EXPECT_EQ(barColumns(), barWidth);
    EXPECT_FALSE(bar->HitTest(1, 1, false));

    bar->SetMax(3);
    bar->SetValue(1);
    bar->Refresh();
    const int third = barColumns();
    EXPECT_LE(third, barWidth / 3);
    EXPECT_GT(third, 0);

    // The message carrier sets all three; a value above the maximum is cut to it.
    EXPECT_TRUE(bar->RouteMessage(nullptr, "set:0:9:3", nullptr));
    EXPECT_EQ(bar->GetValue(), 3);
    EXPECT_GT(barColumns(), third * 2);

    // With a maximum of 0 there is no share to divide out, and the bar is empty.
    EXPECT_TRUE(bar->RouteMessage(nullptr, "set:0:0:0", nullptr));
    EXPECT_EQ(barColumns(), 0);
    CloseElement(bar);
    FreeClosedElements();
}

namespace {
/// Writes down the id of every child as it is attached.
class CIdWatcher : public CElement {
public:
    void OnChildAdded(CElement* child) override
    {
        // The id is copied at this moment, so one given after attaching would be missing from the
        // list.
        seen.push_back(child->id);
        CElement::OnChildAdded(child);
    }
    std::vector<int> seen;
};
} // namespace

TEST_F(Decorations, TheKeywordsMakeThemWithTheirIds)
{
    state.definitions.Store(u"decorated", {u"rect 0 0 300 200", u"decoration 42 5 6 1153", u"decorationid 43 1 2 30 40",
                                           u"statusbar 44 0 0 3000 0 0 1153",
                                           u"sizabledecoration 0 0 R B 3600 3601 3602 3603 3604 3605 3606 3607 3608",
                                           u"tileddecoration 1153 0 0 100 50"});
    auto* gump = OpenOnDesktop<CIdWatcher>();
    // The sizable and the tiled decoration are given no id to look up; for them the successful
    // build is all that is checked.
    ASSERT_TRUE(BuildFromInterfaceDef(gump, u"decorated", 0, 0));
    EXPECT_NE(std::find(gump->seen.begin(), gump->seen.end(), 43), gump->seen.end())
        << "the window knows the blank by its id as it is attached";
    const CElement* art = gump->FindChildById(42);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(Point(art->x, art->y), Point(5, 6));
    const CElement* blank = gump->FindChildById(43);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(Size(blank->width, blank->height), Size(30, 40));
    EXPECT_EQ(blank->Buffer().At({3, 3}), 0);
    EXPECT_NE(gump->FindChildById(44), nullptr);
    CloseElement(gump);
    FreeClosedElements();
}
