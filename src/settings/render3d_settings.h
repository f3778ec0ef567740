// What only `kretd` reads: how its 3D picture is drawn. `client` skips these keys.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <string>

struct Render3DSettings {
    /// The one program-wide copy, which `Settings` holds.
    static Render3DSettings& Get();

    int fpsCountermeasureThreshold = 6;
    bool forceModulate = false;
    int interfaceFadeScale = 100; ///< 0 to 400.
    bool lockPaperdollAnim = false;
    bool logErrors = false;
    bool lowQualityShadows = false;
    bool lowQualityTextures = false;
    bool mipMapping = true;
    int modelBrightness = 3;
    int particleDensity = 1;
    bool retroContainers = false;
    bool screenShakeEffects = true;
    bool shadows = true;
    bool smallShopItems = false;
    bool swayingTrees = true;
    std::string textureSizes;
};
