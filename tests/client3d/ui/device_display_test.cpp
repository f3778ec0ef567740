/*
 * Checks how interface pictures reach the graphics device, with a recording device that keeps the
 * draws, their states and their textures. A frame hands the pictures of the open windows to the
 * display, which turns each into a textured quad and loads texels again only after a change. The
 * tests compare the quads with the element's place on screen, count textures and uploads, and
 * check when blending is on.
 */
#include <gtest/gtest.h>

#include "client3d/device/render_states.h"
#include "client3d/ui/device_display.h"
#include "support3d/interface_fixture.h"
#include "support3d/recording_device.h"
#include "support3d/widget_window.h"

struct DeviceDisplay : InterfaceFixture, testing::Test {
    DeviceDisplay()
    {
        cache.device = &device;
        state.display = &shown;
    }
    ~DeviceDisplay() override
    {
        // The windows go while the display that shows them exists.
        ShutdownInterfaceManager();
        state.display = nullptr;
    }

    // The old draws go first, so the list holds one frame.
    void Draw()
    {
        device.draws.clear();
        Frame();
    }

    // Members are destroyed in reverse order, so the display goes while the device that made its
    // textures still exists.
    RecordingDevice device;
    RenderStateCache cache;
    DeviceInterfaceDisplay shown;
};

TEST_F(DeviceDisplay, EachPictureIsATexturedQuadOverItsElementLoadedOnlyWhenItChanges)
{
    CInterfaceGump* window = WidgetWindow::Open();
    Draw();
    ASSERT_FALSE(device.draws.empty());
    const std::size_t textures = shown.TextureCount();
    EXPECT_EQ(device.LiveTextureCount(), static_cast<int>(textures));
    // The window's own quad covers its rectangle exactly, blended by its alpha.
    const RecordedDraw* windowQuad = nullptr;
    // Vertex 0 is the top left corner and vertex 3 the bottom right. If several quads match in x,
    // the last one is taken.
    for (const RecordedDraw& draw : device.draws)
        if (draw.screenVertices.size() == 4 && draw.screenVertices[0].x == static_cast<float>(window->x) &&
            draw.screenVertices[3].x == static_cast<float>(window->x + window->width))
            windowQuad = &draw;
    ASSERT_NE(windowQuad, nullptr);
    EXPECT_EQ(windowQuad->screenVertices[0].y, static_cast<float>(window->y));
    EXPECT_EQ(windowQuad->screenVertices[3].y, static_cast<float>(window->y + window->height));
    EXPECT_EQ(windowQuad->State(RenderState::AlphaBlendEnable), 1U);
    EXPECT_EQ(windowQuad->State(RenderState::ZEnable), 0U);
    const auto* texture = static_cast<const RecordedTexture*>(windowQuad->textures[0]);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetSize(), (Size{window->width, window->height}));
    // The texel is the buffer's pixel with the top bit set, whether or not the pixel had it.
    EXPECT_EQ(texture->TexelAt(1, 1), std::uint32_t{window->Buffer().At({1, 1})} | 0x8000);
    const int uploads = texture->UploadCount();

    Draw();
    EXPECT_EQ(texture->UploadCount(), uploads) << "nothing changed";
    window->FindChildById(WidgetWindow::kTitle)->SetDisplayText(u"Changed");
    Draw();
    EXPECT_EQ(shown.TextureCount(), textures);

    CloseElement(window);
    Draw();
    EXPECT_EQ(shown.TextureCount(), 0U) << "the login menu is left, and it has no pixel to show";
    EXPECT_EQ(device.LiveTextureCount(), 0);
}

TEST_F(DeviceDisplay, ATextureHoldsOnlyThePartOfThePixelsThatIsNotTransparent)
{
    auto windowMade = std::make_unique<CElement>();
    auto* window = windowMade.get();
    window->x = 100;
    window->y = 50;
    window->width = 400;
    window->height = 300;
    window->CreateBuffer();
    window->Pixels().Fill({20, 30, 220, 130}, 0x7C00);
    CElement::Adopt(nullptr, std::move(windowMade));
    Draw();
    ASSERT_EQ(device.draws.size(), 1U);
    const RecordedDraw& quad = device.draws[0];
    const auto* texture = static_cast<const RecordedTexture*>(quad.textures[0]);
    ASSERT_NE(texture, nullptr);
    // The fill runs from (20, 30) up to but not including (220, 130), which is 200 by 100. With
    // the window at (100, 50), the quad spans x 120 to 320 and y 80 to 180.
    EXPECT_EQ(texture->GetSize(), (Size{200, 100}));
    EXPECT_EQ(quad.screenVertices[0].x, 120.0F);
    EXPECT_EQ(quad.screenVertices[0].y, 80.0F);
    EXPECT_EQ(quad.screenVertices[3].x, 320.0F);
    EXPECT_EQ(quad.screenVertices[3].y, 180.0F);
    EXPECT_EQ(quad.State(RenderState::AlphaBlendEnable), 0U) << "what it holds is opaque";

    // Drawn further out, the texture grows with it; emptied, it goes.
    window->Pixels().Fill({0, 0, 1, 1}, 0x001F);
    // The fill writes straight into the pixels; clearing this flag makes the next frame take the
    // picture as changed.
    window->drawn = false;
    Draw();
    ASSERT_EQ(device.draws.size(), 1U);
    EXPECT_EQ(static_cast<const RecordedTexture*>(device.draws[0].textures[0])->GetSize(), (Size{220, 130}));
    EXPECT_EQ(device.draws[0].screenVertices[0].x, 100.0F);
    window->ClearBuffer();
    Draw();
    EXPECT_TRUE(device.draws.empty());
    EXPECT_EQ(device.LiveTextureCount(), 0);
}

TEST_F(DeviceDisplay, APictureWithNoTransparentPixelShownWholeIsDrawnWithoutBlending)
{
    CInterfaceGump* window = WidgetWindow::Open();
    std::vector<Pixel> texels(16, 0x7FFF);
    // The surface refers to the vector's memory, so writing texels[0] below changes the picture;
    // the vector must not be resized while it is in use.
    const Surface picture(texels.data(), 4, {0, 0, 4, 4});
    struct Case {
        Pixel corner;
        float opacity;
        std::uint32_t blends;
    };
    // Only opaque texels at full opacity go without blending; half opacity or a single texel of 0
    // brings it back.
    for (const Case c : {Case{0x1234, 1.0F, 0U}, Case{0x1234, 0.5F, 1U}, Case{0, 1.0F, 1U}}) {
        texels[0] = c.corner;
        device.draws.clear();
        shown.BeginFrame();
        shown.Show({.owner = window, .pixels = picture, .changed = true, .centre = {2, 2}, .opacity = c.opacity});
        ASSERT_EQ(device.draws.size(), 1U);
        EXPECT_EQ(device.draws[0].State(RenderState::AlphaBlendEnable), c.blends) << c.corner << " " << c.opacity;
    }
    // The next picture blends again.
    Draw();
    EXPECT_EQ(device.draws.back().State(RenderState::AlphaBlendEnable), 1U);
}
