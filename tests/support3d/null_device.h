// A drawing device that does nothing and remembers nothing but counts, so that what a frame costs on the processor
// (and whether it allocates) can be measured without a real device.
#pragma once

#include <memory>

#include "platform/render_device.h"

// Accepts a renderer's calls for a whole frame and drops the states, transforms and scene work, so
// that the caller's own cost is what remains to measure. Draw and Present add to public totals
// that run on across frames; nothing here resets them, so a caller compares before and after or
// clears them itself. Textures are real objects, so creating one does allocate.
class NullDevice : public RenderDevice {
public:
    explicit NullDevice(Size target = {800, 600}) : target_(target) {}

    Size GetTargetSize() const override { return target_; }
    Size GetMinTextureSize() const override { return {1, 1}; }
    Size GetMaxTextureSize() const override { return {2048, 2048}; }
    std::unique_ptr<DeviceTexture> CreateTexture(Size size, PixelFormat format, bool mipMaps) override;

    void SetRenderState(RenderState, std::uint32_t) override {}
    void SetTextureStageState(int, StageState, std::uint32_t) override {}
    void SetTexture(int, DeviceTexture*) override {}
    void SetTransform(TransformKind, const Matrix4&) override {}
    void SetViewport(const Viewport&) override {}
    void SetLight(const DirectionalLight&) override {}
    void EnableLight(bool) override {}
    void SetMaterial(const Material&) override {}
    void BeginStateBlock() override {}
    // Ids count up from 1 and deleting a block gives none back, so blocks recorded one after
    // another get different ids.
    StateBlockId EndStateBlock() override { return nextBlock_++; }
    void ApplyStateBlock(StateBlockId) override {}
    void DeleteStateBlock(StateBlockId) override {}
    bool ValidateDevice() override { return true; }
    void Clear(std::span<const Rect>, std::uint8_t, DeviceColor, float) override {}
    bool BeginScene() override { return true; }
    void EndScene() override {}
    void Draw(Primitive, VertexList vertices, std::span<const std::uint16_t> indices) override;
    // A default value with no pixel memory of this device behind it.
    LockedPixels LockBackBuffer() override { return {}; }
    void UnlockBackBuffer() override {}
    void Present() override { ++presents; }

    long long draws = 0;
    long long vertices = 0;
    long long indices = 0;
    int presents = 0;

private:
    Size target_;
    StateBlockId nextBlock_ = 1;
};
