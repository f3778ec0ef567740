// A window on Mesa with the renderer started, for the scene tests that look at what the OpenGL device drew. Without a
// display the test is skipped, or fails where a real window is required.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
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

    Size window;
    ManualClock clock;
    RenderStateCache cache;
    RendererState renderer;
    std::unique_ptr<FrameHost> host;
};
