// What a frame of the scene is drawn with: the device, the clocks and the options that nodes read.
// The renderer makes one per frame and hands it to the main view.
#pragma once

#include <cstdint>
#include <functional>

#include "base/ids.h"
#include "client3d/device/render_states.h"

struct SceneOptions {
    bool shadows = false;      ///< Sprites and models flagged for it cast a shadow.
    bool swayingTrees = true;  ///< Foliage sprites lean by their sway value.
    bool texelOffsets = false; ///< The device needs single-cell sprites moved by part of a texel.
    bool lighting = true;      ///< Whether lit geometry is lit; put back after nodes that turn lighting off.
};

/// Light presets of a view (`CSceneView::lightMode`).
enum class SceneLightMode : int { Default = 0, Mirrored = 1, Front = 2 };

/// The device's states are set through the render-state cache, which must hold the same device.
struct SceneContext {
    explicit SceneContext(RenderDevice& device) : device_(device) {}

    RenderDevice& Device() { return device_; }

    /// The light preset that the view being drawn has set.
    SceneLightMode lightMode = SceneLightMode::Default;
    /// Seconds since the program started; sprites step their frames by it.
    double time = 0.0;
    /// The model clock, in seconds.
    double modelClock = 0.0;
    /// Seconds since the last frame.
    float timeStep = 0.0F;
    /// The millisecond tick of this frame.
    Ticks tick = 0;
    /// The zoom of the view being drawn; a sprite's size is multiplied by it.
    float viewZoom = 1.0F;
    SceneOptions options;
    /// How far swaying art leans at its phase, in pixels. Nothing sways without it.
    std::function<float(std::uint16_t phase)> swayValue;

private:
    RenderDevice& device_;
};
