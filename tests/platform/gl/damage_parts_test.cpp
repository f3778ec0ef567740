#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gl/damage_areas.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/gl_fixture.h"
#include "platform/gl/gl_frame_host.h"

namespace {

TEST(DamageAreas, NearOrOverlappingChangesJoinAndFarOnesStayApart)
{
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> expected;
    };
    const Case cases[] = {
        {"nothing", {{}, {5, 5, 5, 9}}, {}},
        {"two that overlap", {{0, 0, 20, 20}, {10, 10, 30, 30}}, {{0, 0, 30, 30}}},
        {"two side by side, with few pixels between", {{0, 0, 20, 20}, {24, 0, 44, 20}}, {{0, 0, 44, 20}}},
        {"two far apart", {{0, 0, 20, 20}, {400, 300, 420, 320}}, {{0, 0, 20, 20}, {400, 300, 420, 320}}},
        // The third joins the first, and the first so grown reaches the second.
        {"a join that reaches another", {{0, 0, 20, 20}, {0, 100, 20, 120}, {0, 20, 20, 100}}, {{0, 0, 20, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageAreas areas;
        for (const Rect& area : c.added)
            areas.Add(area);
        std::vector<Rect> got = areas.Areas();
        ASSERT_EQ(got.size(), c.expected.size());
        for (const Rect& expected : c.expected)
            EXPECT_NE(std::find(got.begin(), got.end(), expected), got.end());
    }
}

TEST(DamageAreas, TooManyApartAreJoinedWhereThatAddsFewestPixels)
{
    DamageAreas areas;
    // A row of small changes far apart, and one more that is nearer the first than they are to each other.
    for (std::size_t i = 0; i < DamageAreas::kMost; ++i)
        areas.Add(Rect::At({static_cast<int>(i) * 1000, 0}, {10, 10}));
    areas.Add(Rect::At({0, 500}, {10, 10}));
    const std::vector<Rect> got = areas.Areas();
    ASSERT_EQ(got.size(), DamageAreas::kMost);
    EXPECT_NE(std::find(got.begin(), got.end(), Rect{0, 0, 10, 510}), got.end());
    const Rect bounds = areas.Bounds();
    EXPECT_EQ(bounds, (Rect{0, 0, static_cast<int>(DamageAreas::kMost - 1) * 1000 + 10, 510}));
    for (const Rect& area : got)
        EXPECT_EQ(area.Intersect(bounds), area);
}

/// A larger target than the fixture's, so that changes can lie far apart.
class DamagePartsGl : public ::testing::Test {
protected:
    static constexpr Size kSize{320, 240};

    void SetUp() override
    {
        std::string failure;
        host = OpenOffscreenGlHost(kSize, failure);
        if (!host) {
            SkipOrFailWithoutGl("No OpenGL 3.3 context: " + failure);
            return;
        }
        ASSERT_TRUE(host->StartRenderer(kSize, false)) << host->GetFailure();
        device = dynamic_cast<GlRenderDevice*>(host->GetDevice());
        ASSERT_NE(device, nullptr);
    }

    std::unique_ptr<FrameHost> host;
    GlRenderDevice* device = nullptr;
};

std::uint32_t Checks(int x, int y)
{
    return (x / 4 + y / 4) % 2 == 0 ? 0xFF20A040 : 0xFF4060C0;
}

/// Several models that move far apart from each other, over a ground of many vertices that spans the view, and
/// one under a picture that paints over them: each frame, drawn again in parts, shows what drawing it call by call
/// shows, with the ground's triangles outside the parts and the draws that the picture hides there left out.
TEST_F(DamagePartsGl, ChangesFarApartAreDrawnAgainApartAndShowWhatDrawingCallByCallWould)
{
    const auto texture = MakeTexture(*device, {8, 8}, PixelFormat::Argb8888, Checks);
    std::vector<LitVertex> ground;
    std::vector<std::uint16_t> groundIndices;
    constexpr int kCells = 40; // 41 x 41 vertices, more than the sorting would place one by one before.
    for (int y = 0; y <= kCells; ++y)
        for (int x = 0; x <= kCells; ++x) {
            const float fx = static_cast<float>(x) * 160.0F / kCells - 80.0F;
            const float fy = static_cast<float>(y) * 120.0F / kCells - 60.0F;
            ground.push_back({fx, fy, 5, 0, 0, -1, fx / 16, fy / 16});
        }
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            const auto at = static_cast<std::uint16_t>(y * (kCells + 1) + x);
            const auto below = static_cast<std::uint16_t>(at + kCells + 1);
            for (const std::uint16_t i : {at, static_cast<std::uint16_t>(at + 1), below, below,
                                          static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(below + 1)})
                groundIndices.push_back(i);
        }
    std::vector<Vector3> models = {{-70, -50, 2}, {70, -50, 2}, {-70, 50, 2}, {70, 50, 2}, {0, 0, 2}};
    Point pointer{150, 110};
    const auto scene = [&](bool kept) {
        device->Clear({}, kept ? kClearTarget | kClearDepth : kClearTarget, 0xFF101010, 1.0F);
        if (!kept)
            device->Clear({}, kClearDepth, 0, 1.0F);
        device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
        // Unlit, the ground shows its texture and the models are white.
        device->SetRenderState(RenderState::Lighting, 0);
        device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(160.0F, 120.0F, 0.0F, 10.0F));
        device->SetTexture(0, texture.get());
        device->SetTransform(TransformKind::World, Matrix4::Translation({0, 0, 0}));
        device->Draw(Primitive::TriangleList, std::span<const LitVertex>(ground), groundIndices);
        device->SetTexture(0, nullptr);
        // A bar wider than the picture, which only the part drawn again for the middle model reaches.
        device->SetTransform(TransformKind::World, Matrix4::Translation({0, 0, 3}));
        const LitVertex bar[] = {{-40, -2, 0, 0, 0, -1, 0, 0},
                                 {40, -2, 0, 0, 0, -1, 1, 0},
                                 {40, 2, 0, 0, 0, -1, 1, 1},
                                 {-40, 2, 0, 0, 0, -1, 0, 1}};
        device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(bar));
        for (const Vector3& at : models) {
            device->SetTransform(TransformKind::World, Matrix4::Translation(at));
            const LitVertex quad[] = {{-4, -4, 0, 0, 0, -1, 0, 0},
                                      {4, -4, 0, 0, 0, -1, 1, 0},
                                      {4, 4, 0, 0, 0, -1, 1, 1},
                                      {-4, 4, 0, 0, 0, -1, 0, 1}};
            device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(quad));
        }
        // A picture that paints over what is beneath it: unblended, without a depth test, read texel by texel.
        device->SetTransform(TransformKind::World, Matrix4::Translation({0, 0, 0}));
        device->SetTexture(0, texture.get());
        for (const StageState filter : {StageState::MinFilter, StageState::MagFilter})
            device->SetTextureStageState(0, filter, static_cast<std::uint32_t>(TextureFilter::Point));
        device->SetRenderState(RenderState::ZEnable, 0);
        const ScreenVertex picture[] = {{100, 80, 0, 1, 0xFFFFFFFF, 0, 0},
                                        {220, 80, 0, 1, 0xFFFFFFFF, 1, 0},
                                        {100, 160, 0, 1, 0xFFFFFFFF, 0, 1},
                                        {220, 160, 0, 1, 0xFFFFFFFF, 1, 1}};
        device->Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(picture));
        // A pointer over the picture, which moves over the middle model and the bar beneath it.
        device->SetTexture(0, nullptr);
        DrawScreenQuad(*device, Rect::At(pointer, {12, 12}), 0xFFFFFFFF, 0.0F);
        device->SetRenderState(RenderState::ZEnable, 1);
        host->PresentFrame();
        return device->ReadShownFrame();
    };
    scene(true);
    scene(true);
    const long whole = static_cast<long>(kSize.width) * kSize.height;
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        // The four in the corners move, and the one in the middle under the picture.
        for (std::size_t i = 0; i < 5; ++i)
            models[i].x += i % 2 == 0 ? 3.0F : -3.0F;
        pointer.x += 4;
        const std::vector<std::uint8_t> partly = scene(true);
        const GlFrameCounts counts = device->GetLastFrameCounts();
        EXPECT_LT(counts.drawnPixels, whole / 8) << "four small parts, not the rectangle around them";
        EXPECT_GT(counts.drawnPixels, 0);
        EXPECT_EQ(counts.leftOut, 2) << "the middle model, and the bar, whose part the picture hides where the "
                                        "pointer moves";
        EXPECT_EQ(partly, scene(false));
        scene(true);
    }
    device->SetTexture(0, nullptr);
}

/// A quad that lays depth and moves beneath a picture that paints over it; after the picture, where `read`, a quad
/// that tests the depth beneath it, and before that, where `clear`, a clear of the depth.
struct Beneath {
    bool read = false;
    bool clear = false;
};

std::vector<std::uint8_t> DrawBeneathAPicture(FrameHost& host, GlRenderDevice& device, DeviceTexture* texture, int step,
                                              Beneath after, bool kept)
{
    const auto set = [&](RenderState state, std::uint32_t value) { device.SetRenderState(state, value); };
    device.Clear({}, kept ? kClearTarget | kClearDepth : kClearTarget, 0xFF101010, 1.0F);
    if (!kept)
        device.Clear({}, kClearDepth, 0, 1.0F);
    set(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 1);
    device.SetTexture(0, nullptr);
    DrawScreenQuad(device, Rect::At({120 + step * 6, 100}, {30, 30}), 0xFFFF0000, 0.3F);
    set(RenderState::ZEnable, 0);
    device.SetTexture(0, texture);
    for (const StageState filter : {StageState::MinFilter, StageState::MagFilter})
        device.SetTextureStageState(0, filter, static_cast<std::uint32_t>(TextureFilter::Point));
    const ScreenVertex picture[] = {{80, 60, 0, 1, 0xFFFFFFFF, 0, 0},
                                    {240, 60, 0, 1, 0xFFFFFFFF, 1, 0},
                                    {80, 180, 0, 1, 0xFFFFFFFF, 0, 1},
                                    {240, 180, 0, 1, 0xFFFFFFFF, 1, 1}};
    device.Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(picture));
    device.SetTexture(0, nullptr);
    if (after.clear)
        device.Clear({}, kClearDepth, 0, 1.0F);
    if (after.read) {
        set(RenderState::ZEnable, 1);
        DrawScreenQuad(device, {100, 90, 200, 140}, 0xFF0000FF, 0.5F);
    }
    host.PresentFrame();
    return device.ReadShownFrame();
}

TEST_F(DamagePartsGl, AChangeBeneathAPictureIsDrawnAgainOnlyWhereTheDepthItLeavesIsReadAfter)
{
    const auto texture = MakeTexture(*device, {8, 8}, PixelFormat::Argb8888, Checks);
    struct Case {
        const char* what;
        Beneath after;
        bool drawn;
    };
    const Case cases[] = {
        {"nothing after the picture", {}, false},
        {"the depth read after it", {true, false}, true},
        {"the depth cleared, then read", {true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first frames also bring the texture to the card.
        for (int warm = 0; warm < 2; ++warm)
            DrawBeneathAPicture(*host, *device, texture.get(), 0, c.after, true);
        for (int step = 1; step < 4; ++step) {
            const std::vector<std::uint8_t> partly =
                DrawBeneathAPicture(*host, *device, texture.get(), step, c.after, true);
            EXPECT_EQ(device->GetLastFrameCounts().drawnPixels > 0, c.drawn) << step;
            EXPECT_EQ(partly, DrawBeneathAPicture(*host, *device, texture.get(), step, c.after, false)) << step;
            DrawBeneathAPicture(*host, *device, texture.get(), step, c.after, true);
        }
    }
    device->SetTexture(0, nullptr);
}

TEST(DamageAreas, WhatOfAnAreaLiesOutsideItsCoversIsFound)
{
    struct Case {
        const char* what;
        Rect area;
        std::vector<Rect> covers;
        Rect expected;
    };
    const Case cases[] = {
        {"no cover", {0, 0, 10, 10}, {}, {0, 0, 10, 10}},
        {"one around it", {2, 2, 8, 8}, {{0, 0, 10, 10}}, {}},
        {"one over its left half", {0, 0, 10, 10}, {{-5, -5, 5, 15}}, {5, 0, 10, 10}},
        {"one in its middle", {0, 0, 10, 10}, {{3, 3, 7, 7}}, {0, 0, 10, 10}},
        {"two side by side, over it all", {0, 0, 10, 10}, {{0, 0, 6, 10}, {6, 0, 10, 10}}, {}},
        {"four tiles, with a corner left out",
         {0, 0, 20, 20},
         {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 10, 20}},
         {10, 10, 20, 20}},
        {"one beside it", {0, 0, 10, 10}, {{10, 0, 20, 10}}, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UncoveredBounds(c.area, c.covers), c.expected);
    }
}

} // namespace
