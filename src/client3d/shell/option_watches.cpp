/*
 * Ties options to the parts of the program that they affect. The constructor makes a SettingWatch
 * for each option, whose action copies the setting into the render states or calls the display,
 * the scene or the cursor timer. The actions hold this and reach the targets by reference, so this
 * object must stay where it is and the targets must outlive it.
 */
#include "client3d/shell/option_watches.h"

#include "client3d/device/render_states.h"
#include "client3d/device/texture_manager.h"
#include "client3d/shell/cursor_timer.h"
#include "client3d/shell/display_mode.h"
#include "client3d/shell/kretd_scene.h"
#include "settings/settings.h"

OptionWatches::OptionWatches(const OptionTargets& targets) : targets_(targets)
{
    // One action serves both keys, since it reads both settings afresh whichever of them changed.
    const auto renderOptions = [this] { ApplyRenderOptions(); };
    Watch(ConfigKey::ColoredLighting, renderOptions);
    Watch(ConfigKey::ParticleDensity, renderOptions);
    Watch(ConfigKey::FullScreen, [this] { targets_.display.FollowFullScreenOption(); });
    // A resolution chosen in the options goes to the full screen at that size.
    Watch(ConfigKey::FullScreenRes, [this] { targets_.display.EnterFullScreen(); });
    Watch(ConfigKey::MouseThread, [this] { targets_.cursorTimer.Set(Settings::Get().mouseThread); });
    Watch(ConfigKey::MipMapping, [this] {
        // Stored before the reload, so that the textures are made again under the new value.
        targets_.renderStates.mipMapping = Settings::Get().mipMapping;
        ReloadTextures();
    });
    Watch(ConfigKey::LowQualityTextures, [this] {
        targets_.renderStates.lowQualityTextures = Settings::Get().lowQualityTextures;
        // Without mipmapping the new value is only stored, and the textures already loaded stay as
        // they are.
        if (targets_.renderStates.mipMapping)
            ReloadTextures();
    });
    // Shadows themselves are read as each frame is drawn.
    for (const ConfigKey key : {ConfigKey::LowQualityShadows, ConfigKey::ModelBrightness})
        Watch(key, [this] { targets_.scene.ApplyOptions(); });
    // Written directly and not through the watched actions, so nothing is reloaded during
    // construction.
    targets_.renderStates.mipMapping = Settings::Get().mipMapping;
    targets_.renderStates.lowQualityTextures = Settings::Get().lowQualityTextures;
}

void OptionWatches::Watch(ConfigKey key, std::function<void()> action)
{
    watches_.push_back(std::make_unique<SettingWatch>(key, std::move(action)));
}

void OptionWatches::ApplyRenderOptions()
{
    const Settings& settings = Settings::Get();
    RenderStateCache& states = targets_.renderStates;
    states.lighting = settings.coloredLighting;
    states.particleDensity = static_cast<float>(settings.particleDensity);
    // The sink is optional; without one, the density is simply kept in the states.
    if (states.particleDensitySink)
        states.particleDensitySink(states.particleDensity);
}

void OptionWatches::ReloadTextures()
{
    // Before the display has started there is nothing to rebuild; the states already hold the new
    // values.
    if (!targets_.display.IsStarted())
        return;
    targets_.textures.ReleaseAll();
    targets_.textures.Resume();
}
