#include "platform/gl/gl_texture_pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    Point at;
    Size size;
};

/// Places each size, expecting every place inside the page and apart from the others.
std::vector<Placed> PlaceAll(PageShelves& shelves, const std::vector<Size>& sizes, int width)
{
    std::vector<Placed> placed;
    for (const Size size : sizes) {
        const std::optional<Point> at = shelves.Add(size);
        EXPECT_TRUE(at.has_value()) << size.width << " x " << size.height;
        if (!at)
            continue;
        const Rect rect = Rect::At(*at, size);
        EXPECT_GE(rect.left, 0);
        EXPECT_LE(rect.right, width);
        for (const Placed& other : placed)
            EXPECT_FALSE(rect.Overlaps(Rect::At(other.at, other.size)));
        placed.push_back({*at, size});
    }
    return placed;
}

TEST(PageShelves, PicturesOfTheirRealSizesFillShelvesSideBySideAndApart)
{
    PageShelves shelves(2048, 4096);
    const std::vector<Placed> placed =
        PlaceAll(shelves, {{1024, 1024}, {512, 512}, {1024, 1024}, {512, 512}, {512, 512}, {30, 20}, {17, 9}}, 2048);
    // Two of 1,024 fill the first shelf; the 512s share the second with the small ones beside them.
    EXPECT_EQ(placed[2].at, (Point{1024, 0}));
    EXPECT_EQ(placed[1].at.y, 1024);
    EXPECT_EQ(placed[4].at.y, 1024);
    EXPECT_EQ(shelves.Height(), 1024 + 512);
}

TEST(PageShelves, APlaceGivenBackIsTakenAgainAndEmptyShelvesAtTheBottomGo)
{
    PageShelves shelves(2048, 4096);
    const std::vector<Placed> placed = PlaceAll(shelves, {{1024, 1024}, {1024, 1024}, {512, 512}}, 2048);
    shelves.Remove(placed[0].at, placed[0].size);
    EXPECT_EQ(shelves.Add({1000, 1024}), placed[0].at);
    shelves.Remove(placed[2].at, placed[2].size);
    EXPECT_EQ(shelves.Height(), 1024);
    shelves.Remove(placed[1].at, placed[1].size);
    shelves.Remove(placed[0].at, {1000, 1024});
    EXPECT_TRUE(shelves.IsEmpty());
    EXPECT_EQ(shelves.Height(), 0);
    // An empty shelf left in the middle is cut to what goes into it, and the rest stays a shelf.
    const std::vector<Placed> again = PlaceAll(shelves, {{1024, 1024}, {300, 100}, {300, 100}}, 2048);
    EXPECT_EQ(again[1].at, (Point{0, 1024}));
    shelves.Remove(again[0].at, again[0].size);
    EXPECT_EQ(shelves.Add({1500, 500}), (Point{0, 0}));
    EXPECT_EQ(shelves.Add({1500, 400}), (Point{0, 500}));
    EXPECT_EQ(shelves.Height(), 1124);
}

TEST(PageShelves, WhatDoesNotFitIsRefused)
{
    PageShelves shelves(256, 512);
    EXPECT_FALSE(shelves.Add({257, 10}));
    EXPECT_FALSE(shelves.Add({10, 513}));
    EXPECT_FALSE(shelves.Add({0, 10}));
    PlaceAll(shelves, {{256, 300}}, 256);
    EXPECT_FALSE(shelves.Add({10, 300}));
    EXPECT_TRUE(shelves.Add({10, 200}));
}

} // namespace
