// What a change of an option does at once in the program, beside what the core does for it.
#pragma once

#include <memory>
#include <vector>

#include "settings/setting_watch.h"

struct RenderStateCache;
class CTextureManager;
class CursorTimer;
class DisplayMode;
class KretdScene;

/// What the options change.
struct OptionTargets {
    RenderStateCache& renderStates;
    CTextureManager& textures;
    KretdScene& scene;
    DisplayMode& display;
    CursorTimer& cursorTimer;
};

class OptionWatches {
public:
    /// Takes the texture options into the render states at once; the others follow their first change.
    explicit OptionWatches(const OptionTargets& targets);

    /// The colour of the lights and the share of particles, into the renderer.
    void ApplyRenderOptions();

private:
    void Watch(ConfigKey key, std::function<void()> action);
    /// Every texture again, with the filter and the size that the options ask for now.
    void ReloadTextures();

    OptionTargets targets_;
    std::vector<std::unique_ptr<SettingWatch>> watches_;
};
