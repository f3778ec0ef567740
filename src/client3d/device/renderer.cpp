/*
 * Brings a 3D device into a known state when it starts, lets go of what depends on it before it
 * stops, and does the bookkeeping of each frame. StartRenderer and StopRenderer wrap the host's
 * calls around OnDeviceStarted and OnDeviceStopping, which share the render state cache and the
 * list of device object owners. The cache's deviceReady flag marks the time between the two; the
 * light presets, GetScreenSize and the stop itself go by it. A changed default material waits in
 * RendererState until ApplyDefaultMaterial sends it.
 */
#include "client3d/device/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "client3d/device/render_states.h"
#include "client3d/device/texture_manager.h"
#include "platform/clock.h"

namespace {

constexpr char kWhiteTexture[] = "white.tga";
constexpr DeviceColor kMirroredAmbient = 0x80808080;
constexpr DeviceColor kNeutralTint = 0xFFFFFF;
// With a target of 6 the detail level rises below 6 frames per second, falls above 9 and holds in
// between, so a rate near the target does not make it swing.
constexpr int kDeadBand = 3;
constexpr Size kNoDeviceScreen{640, 480};

template <class T>
std::uint32_t Value(T value)
{
    return static_cast<std::uint32_t>(value);
}

void Stage(RenderDevice& device, int stage, StageState state, auto value)
{
    device.SetTextureStageState(stage, state, Value(value));
}

Material DefaultMaterial()
{
    Material material;
    material.specular[0] = 0.6F;
    material.specular[1] = 0.6F;
    material.specular[2] = 0.9F;
    material.specular[3] = 1.0F;
    material.power = 40.0F;
    return material;
}

/// The presets share the light's colours and differ in where it shines from and in the ambient light.
void SetLight(Vector3 direction, DeviceColor ambient)
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    DirectionalLight light;
    light.direction[0] = direction.x;
    light.direction[1] = direction.y;
    light.direction[2] = direction.z;
    light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = 0.9F;
    light.diffuse[3] = 0.0F;
    light.specular[0] = light.specular[1] = light.specular[2] = light.specular[3] = 1.0F;
    device->SetLight(light);
    device->EnableLight(true);
    // The cached flag decides whether lighting is on, so choosing a preset does not switch on
    // lighting that is meant to be off. Until deviceReady is set, neither state is sent, only the
    // light itself.
    if (RenderStateCache::Get().deviceReady) {
        device->SetRenderState(RenderState::Lighting, RenderStateCache::Get().lighting ? 1 : 0);
        device->SetRenderState(RenderState::Ambient, ambient);
    }
}

/// The white texture on both stages while the tint hooks try the device.
void BindWhiteTexture(RenderDevice& device)
{
    CTextureManager* manager = CTextureManager::Find();
    if (manager == nullptr)
        return;
    CTexture* white = manager->GetTexture(kWhiteTexture, PixelFormat::Argb1555);
    RendererState::Get().whiteTexture = white;
    CTextureSurface* surface = white->GetLoadedSurface();
    if (surface == nullptr || surface->GetSingle() == nullptr)
        return;
    SetDeviceTexture(surface->GetSingle());
    device.SetTexture(1, surface->GetSingle());
}

void SetDeviceDefaults(RenderDevice& device)
{
    device.EnableLight(true);
    device.SetRenderState(RenderState::FillMode, Value(FillMode::Solid));
    SetLightingDefault();
    RendererState::Get().material = DefaultMaterial();
    ApplyDefaultMaterial();
    device.SetRenderState(RenderState::ColorVertex, 1);
    device.SetRenderState(RenderState::NormalizeNormals, 0);
}

} // namespace

RendererState::RendererState() : previousFrameTime(GetSecondsSinceStart()), material(DefaultMaterial()) {}

void OnDeviceStarted()
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    RenderStateCache& cache = RenderStateCache::Get();
    ResetRenderStateCaches();
    // Has to come before SetDeviceDefaults: SetLight sends the lighting and ambient states only
    // when this flag is set.
    cache.deviceReady = true;
    SetDeviceDefaults(*device);
    // What the views put back once they have drawn: the new device's whole picture.
    SetDeviceViewport({Rect::At({}, device->GetTargetSize())});
    if (CTextureManager* manager = CTextureManager::Find())
        manager->Resume();
    for (const DeviceObjectOwner& owner : RendererState::Get().deviceObjectOwners)
        owner.hooks.makeAgain();
    RecordTextureModulateBlock();
    RecordAlphaModulateBlock();
    Stage(*device, 0, StageState::MinFilter, TextureFilter::Point);
    Stage(*device, 0, StageState::MagFilter, TextureFilter::Point);
    // The two filters above went straight to the device, so the cache is told by hand.
    // SetDefaultRenderStates reads this flag and would skip the change to linear filtering if it
    // were false.
    cache.pointFilter = true;
    BindWhiteTexture(*device);
    SetDefaultRenderStates();
    CallDiffuseTintHook(kNeutralTint);
    CallDoubleTintHook(kNeutralTint);
    CallQuadTintHook(kNeutralTint);
    CallTintHook(kNeutralTint);
    SetDefaultRenderStates();
    SetTextureOnlyMode();
    if (cache.boundTexture != nullptr)
        SetDeviceTexture(nullptr);
    device->SetTexture(1, nullptr);
}

void OnDeviceStopping()
{
    RenderStateCache* cache = RenderStateCache::Find();
    // A second stop, or a stop with no start before it, ends here, so no owner is asked to let go
    // twice.
    if (cache == nullptr || !cache->deviceReady)
        return;
    DeleteStateBlocks();
    for (const DeviceObjectOwner& owner : RendererState::Get().deviceObjectOwners)
        owner.hooks.letGo();
    if (CTextureManager* manager = CTextureManager::Find())
        manager->ReleaseAll();
    if (RenderDevice* device = CurrentDevice()) {
        for (int stage = 0; stage < kTextureStages; ++stage)
            device->SetTexture(stage, nullptr);
    }
    ResetRenderStateCaches();
    cache->deviceReady = false;
    // A scene left open ends with its device. Without this, BeginSceneOnce would begin none on the
    // next device, and EndSceneIfBegun would end one that was never begun there.
    RendererState::Get().sceneBegun = false;
}

// Calls neither hook and does not look for duplicates, so an owner registered twice is told twice.
// The hooks run while the list is being walked and must not register or unregister anything, as
// that could invalidate the walk.
void RegisterDeviceObjectOwner(const void* owner, DeviceObjectHooks hooks)
{
    RendererState::Get().deviceObjectOwners.push_back({owner, std::move(hooks)});
}

void UnregisterDeviceObjectOwner(const void* owner)
{
    std::erase_if(RendererState::Get().deviceObjectOwners,
                  [owner](const DeviceObjectOwner& registered) { return registered.owner == owner; });
}

bool StartRenderer(FrameHost& host, Size size, bool fullScreen)
{
    // The size and fullScreen are not looked at when a device is running; a change of either needs
    // StopRenderer first.
    if (host.GetDevice() != nullptr)
        return true;
    if (!host.StartRenderer(size, fullScreen))
        return false;
    // OnDeviceStarted works on the current device and returns at once without one, so the pointer
    // is stored first.
    RenderStateCache::Get().device = host.GetDevice();
    OnDeviceStarted();
    return true;
}

void StopRenderer(FrameHost& host)
{
    OnDeviceStopping();
    RenderStateCache::Get().device = nullptr;
    host.StopRenderer();
}

void PresentFrame(FrameHost& host)
{
    host.PresentFrame();
    AfterPresent();
}

void BeginFrameTiming()
{
    RendererState& renderer = RendererState::Get();
    const double now = GetSecondsSinceStart();
    // Subtracted as doubles and narrowed afterwards: at 100,000 seconds a float moves in steps of
    // about 0.008, too coarse for a frame.
    renderer.frameDuration = static_cast<float>(now - renderer.previousFrameTime);
    renderer.previousFrameTime = now;
}

void MeasureFrameRate(Ticks now)
{
    RendererState& renderer = RendererState::Get();
    ++renderer.frameCounter;
    const Ticks elapsed = now - renderer.lastMeasurement;
    if (elapsed <= RendererState::kMeasureInterval)
        return;
    // Ticks are milliseconds, hence the 1000: 31 frames over 1005 ticks give about 30.8.
    renderer.framesPerSecond = static_cast<float>(renderer.frameCounter) * 1000.0F / static_cast<float>(elapsed);
    renderer.lastMeasurement = now;
    renderer.frameCounter = 0;
    const auto target = static_cast<float>(renderer.targetFrameRate);
    if (target > renderer.framesPerSecond && renderer.detailLevel < RendererState::kMaxDetailLevel)
        ++renderer.detailLevel;
    else if (target + kDeadBand < renderer.framesPerSecond && renderer.detailLevel > 0)
        --renderer.detailLevel;
}

// With shadowQuality 3, detail levels 0 to 4 give 3, levels 5 to 7 give 1 and levels 8 to 10 give
// 0. The minimum keeps a setting of 1 or lower from being raised.
int GetEffectiveDetailLevel()
{
    const RendererState& renderer = RendererState::Get();
    if (renderer.detailLevel >= 8)
        return 0;
    if (renderer.detailLevel >= 5)
        return std::min(renderer.shadowQuality, 1);
    return renderer.shadowQuality;
}

void AfterPresent()
{
    if (CTextureManager* manager = CTextureManager::Find())
        manager->UnloadIdle();
}

// Filtering and alpha blending are changed only when the cache says they are off their defaults;
// the states set here directly on the device go out on every call. The ambient colour becomes full
// white, which replaces a light preset's, so a preset has to be chosen after this call.
void SetDefaultRenderStates()
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    RenderStateCache& cache = RenderStateCache::Get();
    Stage(*device, 0, StageState::Address, TextureAddress::Wrap);
    device->SetRenderState(RenderState::DitherEnable, 0);
    device->SetRenderState(RenderState::CullMode, Value(CullMode::CounterClockwise));
    device->SetRenderState(RenderState::Ambient, 0xFFFFFFFF);
    Stage(*device, 0, StageState::MipFilter, TextureFilter::Point);
    if (cache.pointFilter)
        EnableLinearFiltering();
    SetTextureOnlyMode();
    device->SetRenderState(RenderState::ZEnable, 1);
    if (cache.alphaBlend)
        SetAlphaBlendEnable(false);
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    device->SetRenderState(RenderState::AlphaRef, 0);
    // With a reference of 0 this drops pixels whose alpha is 0 and draws the rest, even with
    // blending off.
    device->SetRenderState(RenderState::AlphaFunc, Value(CompareFunc::Greater));
}

void SetLightingDefault()
{
    const float cos30 = std::cos(std::numbers::pi_v<float> / 6.0F);
    const float diagonal = std::cos(std::numbers::pi_v<float> / 4.0F);
    SetLight({cos30 * diagonal, -0.5F, cos30 * diagonal}, RendererState::kAmbientA);
}

void SetLightingMirrored()
{
    const float cos30 = std::cos(std::numbers::pi_v<float> / 6.0F);
    const float diagonal = std::cos(std::numbers::pi_v<float> / 4.0F);
    SetLight({cos30 * diagonal, -0.5F, -cos30 * diagonal}, kMirroredAmbient);
}

void SetLightingFront()
{
    // Not normalised; the device makes a direction of it.
    SetLight({0.0F, -100.3F, -600.0F}, RendererState::kAmbientB);
}

void ApplyDefaultMaterial()
{
    const RendererState* renderer = RendererState::Find();
    RenderDevice* device = CurrentDevice();
    if (renderer != nullptr && device != nullptr)
        device->SetMaterial(renderer->material);
}

void SetMaterialAlpha(float alpha)
{
    RendererState* renderer = RendererState::Find();
    if (renderer == nullptr)
        return;
    renderer->material.diffuse[3] = alpha;
    renderer->material.ambient[3] = alpha;
}

void SetMaterialEmissive(float value)
{
    RendererState* renderer = RendererState::Find();
    if (renderer == nullptr)
        return;
    Material& material = renderer->material;
    material.emissive[0] = material.emissive[1] = material.emissive[2] = value;
}

void SetMaterialEmissiveColor(DeviceColor color)
{
    RendererState* renderer = RendererState::Find();
    if (renderer == nullptr)
        return;
    Material& material = renderer->material;
    material.emissive[0] = static_cast<float>(color >> 16 & 255) / 255.0F;
    material.emissive[1] = static_cast<float>(color >> 8 & 255) / 255.0F;
    material.emissive[2] = static_cast<float>(color & 255) / 255.0F;
}

Size GetScreenSize()
{
    const RenderStateCache* cache = RenderStateCache::Find();
    RenderDevice* device = CurrentDevice();
    if (cache == nullptr || !cache->deviceReady || device == nullptr)
        return kNoDeviceScreen;
    return device->GetTargetSize();
}

void BeginSceneOnce()
{
    RendererState& renderer = RendererState::Get();
    RenderDevice* device = CurrentDevice();
    if (renderer.sceneBegun || device == nullptr)
        return;
    // A scene that cannot begin is tried once more, as a lost surface may have come back meanwhile.
    renderer.sceneBegun = device->BeginScene() || device->BeginScene();
}

void EndSceneIfBegun()
{
    RendererState& renderer = RendererState::Get();
    if (!std::exchange(renderer.sceneBegun, false))
        return;
    if (RenderDevice* device = CurrentDevice())
        device->EndScene();
}

bool RectFitsScreen(unsigned x, unsigned y, unsigned width, unsigned height, Size screen)
{
    const auto screenWidth = static_cast<unsigned>(screen.width);
    const auto screenHeight = static_cast<unsigned>(screen.height);
    // The width and height are tested alone before the sums, which could otherwise wrap: x 10 with
    // width 4294967290 adds up to 4. A negative number turned unsigned fails here too, while an
    // empty rectangle passes if its corner lies inside.
    return x < screenWidth && y < screenHeight && width <= screenWidth && height <= screenHeight &&
           x + width <= screenWidth && y + height <= screenHeight;
}
