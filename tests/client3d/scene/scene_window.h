// A window on Mesa with the renderer started, for the scene tests that look at what the OpenGL device drew. Without a
// display the test is skipped, or fails where a real window is required.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/scene/scene_view.h"
#include "platform/clock.h"
#include "platform/gl/gl_frame_host.h"

struct SceneWindow : ::testing::Test {
    explicit SceneWindow(Size size) : window(size) {}

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            if (std::getenv("KESTRAL_REQUIRE_GL") != nullptr)
                FAIL() << "No display to open a window on";
            GTEST_SKIP() << "No display to open a window on";
        }
        host = OpenGlWindowHost();
        ASSERT_TRUE(host->StartRenderer(window, false)) << host->GetFailure();
        cache.device = host->GetDevice();
        OnDeviceStarted();
    }

    void TearDown() override
    {
        if (!host)
            return;
        OnDeviceStopping();
        host->StopRenderer();
    }

    /// Whether `SetUp` made the window.
    bool Started() const { return host != nullptr && !IsSkipped() && !HasFatalFailure(); }

    /// The main view over the whole window, looking at `target` from the isometric camera `height` units high.
    void LookAt(CSceneView& view, float height, Vector3 target) const
    {
        view.SetMainView(true);
        view.InitViewport(0, 0, window.width, window.height);
        view.SetViewHeight(height);
        view.Camera().PlaceAt(target);
    }

    /// Clears the window to `ground` and draws the view with the nodes (owning pointers) attached.
    template <class Nodes>
    void DrawScene(CSceneView& view, SceneContext& context, DeviceColor ground, const Nodes& nodes)
    {
        RenderDevice& device = *host->GetDevice();
        device.Clear({}, kClearTarget | kClearDepth, ground, 1.0F);
        device.BeginScene();
        for (const auto& node : nodes)
            view.AttachObject(node.get());
        view.Render(context);
        device.EndScene();
    }

    /// The camera's rightward direction in the scene.
    static Vector3 RightOf(const CSceneView& view)
    {
        const Matrix4& camera = view.Camera().GetMatrix();
        return {camera(0, 0), camera(0, 1), camera(0, 2)};
    }

    Size window;
    ManualClock clock;
    RenderStateCache cache;
    RendererState renderer;
    std::unique_ptr<FrameHost> host;
};
