// What the shell calls of the 3D systems that other parts of the program build: the scene, the world texture
// tables, the cursor and the interface manager. An empty hook does nothing; each is called in its place.
#pragma once

#include <functional>

#include "base/geometry.h"
#include "settings/config_key.h"

struct KretdHooks {
    /// The model manager, the texture manager, the particle library and the main view.
    std::function<void()> init3DSystems;
    std::function<void()> shutdown3DSystems;
    /// Its state and locks, before anything draws; its pictures once the device exists.
    std::function<void()> initCursorSystem;
    std::function<void()> initCursorImages;
    std::function<void()> shutdownCursorSystem;
    /// Loads the art, animation and terrain atlases; calls `advance` as each stage of loading is reached (1 to 3).
    std::function<void(const std::function<void(int stage)>& advance)> loadWorldTextureTables;
    /// The first window, once the interface manager has read its definitions.
    std::function<void()> startInterfaceManager;
    /// The scene: the model clock and the main view, drawn before the overlays.
    std::function<void()> renderSceneViews;
    std::function<void()> processMouse;
    /// A typed character, or a key that an element with the keyboard focus takes as 0xE000 + the key.
    std::function<void(char16_t unit)> keyInput;
    /// Around a new device: what holds device objects lets them go before the old one goes, and makes them again
    /// on the new one.
    std::function<void()> releaseDeviceObjects;
    std::function<void()> restoreDeviceObjects;
    /// Beside the interface, which places its windows for the new render size; `change` is new minus old.
    std::function<void(Size size, Size change)> resizeInterface;
    /// The colour of the lights and the share of particles drawn, from the options.
    std::function<void(bool coloredLighting, float particleDensity)> applyRenderOptions;
    /// An option of the systems above has changed: Shadows, LowQualityShadows, MouseThread, ModelBrightness or
    /// ItemPropsIcon. Its new value is in the settings.
    std::function<void(ConfigKey key)> optionChanged;
};
