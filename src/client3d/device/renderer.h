// What the 3D program keeps around its device: the steps that follow a device's start and precede its stop, the
// frame's time step, the frame rate and the detail level that follows it, the three light presets and the default
// material. The window and the device themselves are the frame host's.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "platform/frame_host.h"
#include "platform/render_device.h"

class CTexture;

/// What something outside the texture manager that holds device objects, such as a particle effect's buffers, does
/// with them: it lets them go before the device does and makes them again on the next one.
struct DeviceObjectHooks {
    std::function<void()> letGo;
    std::function<void()> makeAgain;
};

/// An owner of device objects, known by its address, and its hooks.
struct DeviceObjectOwner {
    const void* owner = nullptr;
    DeviceObjectHooks hooks;
};

struct RendererState : Singleton<RendererState> {
    static constexpr Ticks kMeasureInterval = 1000;
    static constexpr int kMaxDetailLevel = 10;
    static constexpr DeviceColor kAmbientA = 0xFF808080;
    static constexpr DeviceColor kAmbientB = 0xFFA0A0A0;

    RendererState();

    /// Seconds since the program started, at the previous frame; doubles, so that days of uptime keep their steps.
    double previousFrameTime = 0.0;
    /// The time step of the frame, which world objects and controllers read.
    float frameDuration = 0.0F;
    std::uint32_t frameCounter = 0;
    Ticks lastMeasurement = 0;
    float framesPerSecond = 0.0F;
    /// 0 is full detail; higher means that the frame rate is below the target.
    int detailLevel = 0;
    /// The setting FPSCountermeasureThreshold.
    int targetFrameRate = 6;
    /// 3, or 1 under the option LowQualityShadows.
    int shadowQuality = 3;
    Material material;
    CTexture* whiteTexture = nullptr;
    /// Told in the order of their registration; an owner takes itself out before it goes.
    std::vector<DeviceObjectOwner> deviceObjectOwners;
    bool sceneBegun = false;
};

void RegisterDeviceObjectOwner(const void* owner, DeviceObjectHooks hooks);
void UnregisterDeviceObjectOwner(const void* owner);

/// Once a device exists: the caches say "unknown", the texture manager and the device-object owners resume, the
/// state blocks are recorded, the white texture is fetched, and the default states are set with each tint hook tried
/// once.
void OnDeviceStarted();
/// Before the device goes: the state blocks go, the device-object owners let go, and every texture surface is
/// released.
void OnDeviceStopping();

/// The renderer's start on the host: the device, then the steps of `OnDeviceStarted` on it. True at once when one
/// is running; false, with the host's reason, when none could be made.
bool StartRenderer(FrameHost& host, Size size, bool fullScreen);
/// The steps of `OnDeviceStopping`, then the device goes. A switch to or from full screen, or a resize, is a stop
/// and a start: every texture loads again on its next use and every device-object owner is restored.
void StopRenderer(FrameHost& host);
/// Shows the frame, then sweeps the idle textures.
void PresentFrame(FrameHost& host);

/// The frame's time step, from the last call to this one.
void BeginFrameTiming();
/// Counts the frame; once a second the rate is measured, and the detail level moves one step when it is below the
/// target or more than 3 above it.
void MeasureFrameRate(Ticks now);
/// The shadow quality after the frame rate's degradation.
int GetEffectiveDetailLevel();
/// After each present: the texture manager's idle sweep.
void AfterPresent();

void SetDefaultRenderStates();
void SetLightingDefault();
void SetLightingMirrored();
void SetLightingFront();
/// Sends the stored default material to the device.
void ApplyDefaultMaterial();
// The setters change the stored default material only, so that a drawing can change several parts of it and send it
// once. Without a renderer there is no material to change.
/// The diffuse and ambient alpha.
void SetMaterialAlpha(float alpha);
/// The emissive red, green and blue.
void SetMaterialEmissive(float value);
/// The emissive red, green and blue from the colour's bytes; its alpha is not used.
void SetMaterialEmissiveColor(DeviceColor color);

/// The size that the interface lays itself out in: 640 x 480 while there is no device.
Size GetScreenSize();
/// A scene bracket that may be opened outside the frame's own; only one is open at a time.
void BeginSceneOnce();
void EndSceneIfBegun();

/// Whether the rectangle lies inside a target of that size; all unsigned, as the interface's numbers are.
bool RectFitsScreen(unsigned x, unsigned y, unsigned width, unsigned height, Size screen);
