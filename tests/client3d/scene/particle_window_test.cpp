// Particle effects drawn by the OpenGL device in a window, on Mesa: the picture is saved for a person to look at.
#include <gtest/gtest.h>

#include "client3d/device/texel_formats.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/particle_effect_node.h"
#include "client3d/scene/scene_view.h"
#include "data/file_manager.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"

#include "scene_window.h"

namespace {

constexpr Size kWindow{640, 480};
// At 33 ms a frame this is about one and a half seconds, time for the effects to build up.
constexpr int kFrames = 45;
constexpr DeviceColor kGround = 0xFF203020;
/// The body in flames, the ball of energy, the blue wisp.
constexpr int kEffects[] = {8010, 8030, 8210};

/// The view's camera; bones at their model's place.
ParticleEffectHost SceneParticleHost(const CSceneView& view)
{
    // The view is captured by reference and its camera read at each call, so the view must outlive
    // the host and the nodes that use it.
    return {[&view] { return view.Camera().GetMatrix(); },
            [](const CSceneNode& model, int) { return model.GetPosition(); }};
}

struct ParticleWindow : SceneWindow {
    ParticleWindow() : SceneWindow(kWindow) {}

    void SetUp() override
    {
        SceneWindow::SetUp();
        if (Started())
            StartParticleEffects(SampleDataFolder());
    }

    void TearDown() override
    {
        // The particle library stops before the base class takes the window down.
        if (host)
            StopParticleEffects();
        SceneWindow::TearDown();
    }

    FileManager files{SampleDataFolder()};
    CTextureManager manager;
};

/// How far a box of the picture is from the ground's colour, summed over its pixels and channels.
int Difference(const LockedPixels& frame, Point centre, int half)
{
    // The ground goes through the same 565 rounding as the picture. Without it the lost low bits
    // would count as a difference in every pixel.
    const std::uint32_t ground = UnpackTexel(PackTexel(kGround, PixelFormat::Rgb565), PixelFormat::Rgb565);
    int sum = 0;
    // The box is 2 * half pixels wide and high, so a half of 30 covers 3600 pixels. It must lie
    // wholly inside the frame.
    for (int y = centre.y - half; y < centre.y + half; ++y) {
        for (int x = centre.x - half; x < centre.x + half; ++x) {
            // The pitch is in bytes and a texel takes two of them, hence the division.
            const auto* row = static_cast<const std::uint16_t*>(frame.bits) + y * frame.pitch / 2;
            const std::uint32_t seen = UnpackTexel(row[x], PixelFormat::Rgb565);
            for (int shift : {0, 8, 16})
                sum += std::abs(static_cast<int>(seen >> shift & 255) - static_cast<int>(ground >> shift & 255));
        }
    }
    return sum;
}

TEST_F(ParticleWindow, ThreeEffectsAreDrawnByTheDevice)
{
    RenderDevice& device = *host->GetDevice();
    CSceneView view(16);
    LookAt(view, 4.5F, {0, 0.8F, 0});
    ParticleEffectHost effects = SceneParticleHost(view);
    const Vector3 right = RightOf(view);
    std::vector<std::unique_ptr<CTransformNode>> bodies;
    // Nodes hold plain pointers to the bodies, so they are declared after them and destroyed
    // first.
    std::vector<std::unique_ptr<CParticleEffectNode>> nodes;
    for (int i = 0; i < 3; ++i) {
        bodies.push_back(std::make_unique<CTransformNode>());
        // The three bodies stand at -2, 0 and 2 along the camera's right, so the effects are side
        // by side in the picture.
        bodies.back()->SetPosition(right * (2.0F * static_cast<float>(i - 1)));
        nodes.push_back(std::make_unique<CParticleEffectNode>(effects, kEffects[i], bodies.back().get()));
        ASSERT_TRUE(nodes.back()->HasSystems()) << kEffects[i];
    }

    SceneContext context(device);
    for (int frame = 0; frame < kFrames; ++frame) {
        clock.Advance(33);
        context.tick = GetTimeMs();
        DrawScene(view, context, kGround, nodes);
        // The last frame is not presented yet, so that the back buffer still holds it when it is
        // locked below.
        if (frame + 1 < kFrames)
            host->PresentFrame();
    }

    const LockedPixels frame = device.LockBackBuffer();
    PixelBuffer picture(kWindow);
    for (int y = 0; y < kWindow.height; ++y) {
        const auto* row = static_cast<const std::uint16_t*>(frame.bits) + y * frame.pitch / 2;
        for (int x = 0; x < kWindow.width; ++x) {
            const std::uint32_t rgb = UnpackTexel(row[x], PixelFormat::Rgb565);
            // Keeps the top five bits of each channel: a red of 0xFF becomes 31.
            picture.View().Set({x, y}, Rgb555(rgb >> 19 & 31, rgb >> 11 & 31, rgb >> 3 & 31));
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vector3 at = view.ProjectToScreen(bodies[i]->GetPosition() + Vector3{0, 0.4F, 0}).screen;
        // Over 3600 pixels, 2000 is less than one step a pixel, so this asks only that something
        // visible is there.
        EXPECT_GT(Difference(frame, {static_cast<int>(at.x), static_cast<int>(at.y)}, 30), 2000) << kEffects[i];
    }
    EXPECT_LT(Difference(frame, {20, 20}, 15), 200) << "the ground away from the effects";
    // The lock ends before the frame is presented.
    device.UnlockBackBuffer();
    host->PresentFrame();
    SaveScreenshot("particle-effects", picture.View());
}

} // namespace
