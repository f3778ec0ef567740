#include <gtest/gtest.h>

#include "client2d/view/views/land_drawing.h"
#include "pixels/colour.h"

namespace {

constexpr int kSide = 64;
constexpr int kMax = kSide - 1;

/// The corners of a flat tile whose box starts at (0, 0), as a slope is drawn.
constexpr LandVertex kTop{{22, -1}, {0, 0}};
constexpr LandVertex kRight{{46, 22}, {kMax, 0}};
constexpr LandVertex kBottom{{23, 45}, {kMax, kMax}};
constexpr LandVertex kLeft{{0, 22}, {0, kMax}};

struct SlopeDrawing : testing::Test {
    /// Each texel holds its own coordinates: u in the low six bits, v in the next six.
    SlopeDrawing()
    {
        for (int v = 0; v < kSide; ++v)
            for (int u = 0; u < kSide; ++u)
                texels[v * kSide + u] = static_cast<Pixel>(u | v << 6);
    }

    Point TexelAt(Point at) const
    {
        const Pixel pixel = buffer.View().Get(at);
        return {pixel & kMax, pixel >> 6};
    }

    std::vector<Pixel> texels = std::vector<Pixel>(kSide * kSide);
    LandTexture texture{PixelRun(texels.data(), kSide* kSide), kSide};
    PixelBuffer buffer{{48, 48}};
};

TEST_F(SlopeDrawing, StepsAlongEdgesAndSpansInFixedPoint)
{
    RasterizeLandTriangle(buffer.View(), texture, {kTop, kRight, kBottom}, false);
    RasterizeLandTriangle(buffer.View(), texture, {kBottom, kLeft, kTop}, false);

    // Row 18 runs from u 26.0 to u 52.0 over 19 pixels, in steps of (difference x (4096 / 20)) >> 12.
    EXPECT_EQ(TexelAt({32, 18}), (Point{38, 13}));
    EXPECT_EQ(TexelAt({22, 18}), (Point{26, 26}));
    // The lower left edge falls one pixel a row.
    EXPECT_EQ(buffer.View().Get({0, 23}), kTransparent);
    EXPECT_EQ(TexelAt({1, 23}), (Point{2, kMax}));
    EXPECT_EQ(buffer.View().Get({46, 22}), kTransparent) << "the right edge is left out";
}

TEST_F(SlopeDrawing, DarkensByTheLevelBetweenItsCorners)
{
    std::ranges::fill(texels, kWhite);
    LandVertex lit = kRight;
    lit.darkness = 15;
    RasterizeLandTriangle(buffer.View(), texture, {kTop, lit, kBottom}, false);

    // From level 0 at x 22 to 15 at x 46, in steps of 2445 / 4096: pixel 45 has level 13.
    EXPECT_EQ(buffer.View().Get({45, 22}), Rgb555(18, 18, 18));
    EXPECT_EQ(buffer.View().Get({22, 22}), kWhite);
}

} // namespace
