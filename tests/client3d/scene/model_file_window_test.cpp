// Model files in the shapes that other makers give them, drawn by the OpenGL device in a window on Mesa through the
// model manager, placed and turned as the world places its mobiles. The picture is saved for a person to look at.
#include <gtest/gtest.h>

#include <numbers>

#include "client3d/device/texel_formats.h"
#include "client3d/scene/model_manager.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/scene_view.h"
#include "data/file_manager.h"
#include "support/files/temp_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/gltf_fixtures.h"
#include "support3d/model_pictures.h"

#include "scene_window.h"

namespace {

constexpr Size kWindow{800, 600};
constexpr DeviceColor kGround = 0xFF404040;
constexpr int kStanding = 500, kPictured = 501, kTwiceAsLarge = 502;

/// The pixels that are not the ground's, nearer to one figure than to the others.
struct Figure {
    // Starts inside out, so that the first pixel sets all four sides through min and max.
    Rect box{10000, 10000, -1, -1};
    int pixels = 0;
    int green = 0; ///< Of those, the ones that are mostly green.
};

struct ModelFileWindow : SceneWindow {
    ModelFileWindow() : SceneWindow(kWindow)
    {
        GltfFigure standing;
        // This figure gets its upright stance from a quarter turn in its parent node; the pictured
        // one is left without that turn. Both must stand up on the screen.
        standing.parent = Matrix4::RotationX(-std::numbers::pi_v<float> / 2);
        data.Write("models/Others/STANDING_LOD1.grn", MakeGltfFigure(standing));
        PixelBuffer green({16, 16});
        // In 5-5-5 pixels 0x03E0 is full green without red or blue, which the count of green
        // pixels relies on.
        green.View().Fill(Rect{0, 0, 16, 16}, 0x03E0);
        GltfFigure pictured;
        pictured.heldImage = EncodePng(green.View());
        data.Write("models/Others/PICTURED_LOD1.grn", MakeGltfFigure(pictured));
        // Rows 500 and 502 name the same file and differ in the scale, 1 against 2, so any
        // difference in size comes from the list.
        data.Write("models/models.txt", "heading\n"
                                        "500 4 0 FFFFFFFF 0 1 1 1 STANDING\n"
                                        "501 4 0 FFFFFFFF 0 1 1 1 PICTURED\n"
                                        "502 4 0 FFFFFFFF 0 2 2 2 STANDING\n");
    }

    void SetUp() override
    {
        SceneWindow::SetUp();
        // The manager needs the device, which the base SetUp provides; if the window did not
        // start, the optional stays empty.
        if (Started())
            models.emplace(*host->GetDevice(), data.Path());
    }

    void TearDown() override
    {
        // The order matters: the nodes go before the manager that made them, and both before the
        // base class takes down the window and its device.
        nodes.clear();
        models.reset();
        SceneWindow::TearDown();
    }

    TempFolder data;
    FileManager files{data.Path()};
    std::optional<SampleModels> models;
    std::vector<std::unique_ptr<CGrannyModelNode>> nodes;
};

TEST_F(ModelFileWindow, FiguresStandUpShowTheirOwnPictureAndGrowWithTheModelListsScale)
{
    RenderDevice& device = *host->GetDevice();
    CSceneView view(16);
    LookAt(view, 8.0F, {0, 1.5F, 0});
    const Vector3 right = RightOf(view);
    const int ids[] = {kStanding, kPictured, kTwiceAsLarge};
    for (int i = 0; i < 3; ++i) {
        auto node = models->manager.CreateCharacterNode(ids[i], 0, 0, false);
        ASSERT_NE(node, nullptr) << ids[i] << (models->reports.empty() ? "" : models->reports.front());
        node->flags |= SceneFlag::kVisible;
        // Places the figures at -3, 0 and 3 along the camera's right, so they stand side by side
        // on the screen.
        node->SetPosition(right * (3.0F * static_cast<float>(i - 1)));
        node->SetRotationY(std::numbers::pi_v<float> / 4); // as a mobile turns to face its way
        nodes.push_back(std::move(node));
    }
    EXPECT_TRUE(models->reports.empty()) << models->reports.front();

    SceneContext context(device);
    // Shadow pixels would differ from the ground and be counted as parts of a figure.
    context.options.shadows = false;
    DrawScene(view, context, kGround, nodes);

    float centres[3];
    for (int i = 0; i < 3; ++i)
        centres[i] = view.ProjectToScreen(nodes[static_cast<std::size_t>(i)]->GetPosition()).screen.x;
    // Gives a pixel to the figure whose projected centre is closest in x; on a tie the lower index
    // keeps it.
    const auto nearest = [&centres](int x) {
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (std::abs(static_cast<float>(x) - centres[i]) < std::abs(static_cast<float>(x) - centres[best]))
                best = i;
        return best;
    };
    const LockedPixels frame = device.LockBackBuffer();
    // The frame holds 16-bit pixels, so the ground colour takes the same way through Rgb565 before
    // it is compared; the exact test below could otherwise miss it.
    const std::uint32_t ground = UnpackTexel(PackTexel(kGround, PixelFormat::Rgb565), PixelFormat::Rgb565) & 0xFFFFFF;
    PixelBuffer picture(kWindow);
    Figure figures[3];
    for (int y = 0; y < kWindow.height; ++y) {
        // The pitch counts bytes and the pointer steps over 16-bit pixels, hence the division by
        // 2.
        const auto* row = static_cast<const std::uint16_t*>(frame.bits) + y * frame.pitch / 2;
        for (int x = 0; x < kWindow.width; ++x) {
            const std::uint32_t rgb = UnpackTexel(row[x], PixelFormat::Rgb565) & 0xFFFFFF;
            // Each shift keeps the top five of a channel's eight bits, as a 5-5-5 picture needs.
            picture.View().Set({x, y}, Rgb555(rgb >> 19 & 31, rgb >> 11 & 31, rgb >> 3 & 31));
            if (rgb == ground)
                continue;
            Figure& f = figures[nearest(x)];
            // Right and bottom lie one past the last pixel, so a single pixel at x = 5 gives the
            // sides 5 and 6 and a width of 1.
            f.box = {std::min(f.box.left, x), std::min(f.box.top, y), std::max(f.box.right, x + 1),
                     std::max(f.box.bottom, y + 1)};
            ++f.pixels;
            const int r = static_cast<int>(rgb >> 16 & 255), g = static_cast<int>(rgb >> 8 & 255),
                      b = static_cast<int>(rgb & 255);
            // Green must be more than twice each other channel plus 20: with red and blue at 50 it
            // has to exceed 120. The margin keeps dark greys out.
            f.green += g > 2 * r + 20 && g > 2 * b + 20 ? 1 : 0;
        }
    }
    // The frame's bits are read only while the buffer is locked, so this comes after the loop and
    // before presenting.
    device.UnlockBackBuffer();
    host->PresentFrame();
    SaveScreenshot("model-files", picture.View());

    for (int i = 0; i < 3; ++i) {
        // Stops the test if a figure is missing, before its box is measured; the ratios further
        // down also divide by the first figure's box.
        ASSERT_GT(figures[i].pixels, 200) << ids[i];
        // A box four times as tall as it is wide stands well over twice as high on the screen as it is broad.
        EXPECT_GT(figures[i].box.Height(), 2 * figures[i].box.Width()) << ids[i];
    }
    EXPECT_GT(figures[1].green, figures[1].pixels * 3 / 4) << "the picture that the file holds";
    EXPECT_EQ(figures[0].green, 0);
    const double taller = static_cast<double>(figures[2].box.Height()) / figures[0].box.Height();
    const double broader = static_cast<double>(figures[2].box.Width()) / figures[0].box.Width();
    EXPECT_NEAR(taller, 2.0, 0.1);
    EXPECT_NEAR(broader, 2.0, 0.15);
}

} // namespace
