/*
 * Stands in for a graphics device by keeping state in memory and logging the calls made on it.
 * Setters update the current tables, or add to a state block while one is being recorded. Draw
 * copies its geometry together with the state then in force, so a test can inspect a draw after
 * later calls have changed that state. Present drops the collected draws, which means they must be
 * read before the frame is presented. Textures keep their texels in memory and count themselves in
 * and out through a counter owned by the device.
 */
#include "support3d/recording_device.h"

#include <cstring>

RecordedTexture::RecordedTexture(Size size, PixelFormat format, bool mipMaps, int* liveCount)
    : size_(size), format_(format), liveCount_(liveCount)
{
    // Counts halvings of the longer side down to 1: a 256 x 64 texture gets 8 on top of the base
    // level, 9 in all. Texels are stored for the base level alone.
    if (mipMaps)
        for (int side = std::max(size.width, size.height); side > 1; side /= 2)
            ++mipLevels_;
    texels_.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
                   static_cast<std::size_t>(BytesPerTexel(format)));
    ++*liveCount_;
}

RecordedTexture::~RecordedTexture()
{
    --*liveCount_;
}

LockedPixels RecordedTexture::Lock()
{
    locked_ = true;
    // The pitch is in bytes, and rows follow one another without padding.
    return {texels_.data(), size_.width * BytesPerTexel(format_), size_, format_};
}

void RecordedTexture::Unlock()
{
    // An Unlock with no Lock before it does not count as an upload.
    if (locked_)
        ++uploads_;
    locked_ = false;
}

std::uint32_t RecordedTexture::TexelAt(int x, int y) const
{
    const auto bytes = static_cast<std::size_t>(BytesPerTexel(format_));
    // Texel (1, 2) of a texture 4 wide with 2 bytes a texel starts at byte (2 * 4 + 1) * 2 = 18.
    // The point must lie inside the texture.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) + x) * bytes;
    // Zeroed first, as a 16-bit format fills just two of the four bytes.
    std::uint32_t texel = 0;
    std::memcpy(&texel, &texels_[at], bytes);
    return texel;
}

RecordingDevice::RecordingDevice(Size target) : target_(target)
{
    viewport_.area = Rect::At({}, target);
    backBuffer_.resize(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height));
}

std::unique_ptr<DeviceTexture> RecordingDevice::CreateTexture(Size size, PixelFormat format, bool mipMaps)
{
    Log("CreateTexture", size.width, size.height, static_cast<int>(format), mipMaps);
    // Refused sizes give null but are already in the log. A side equal to the maximum is accepted.
    if (size.IsEmpty() || size.width > maxTexture.width || size.height > maxTexture.height)
        return nullptr;
    return std::make_unique<RecordedTexture>(size, format, mipMaps, &liveTextures_);
}

void RecordingDevice::Apply(const Change& change)
{
    // During recording a change goes into the block and leaves the current state as it was.
    if (recording_ != nullptr) {
        recording_->push_back(change);
        return;
    }
    if (change.isStage)
        stages_[static_cast<std::size_t>(change.stage)][static_cast<std::size_t>(change.state)] = change.value;
    else
        states_[static_cast<std::size_t>(change.state)] = change.value;
}

void RecordingDevice::SetRenderState(RenderState state, std::uint32_t value)
{
    Log("SetRenderState", static_cast<int>(state), value);
    Apply({false, 0, static_cast<int>(state), value});
}

void RecordingDevice::SetTextureStageState(int stage, StageState state, std::uint32_t value)
{
    Log("SetTextureStageState", stage, static_cast<int>(state), value);
    // A stage out of range is still logged, but changes nothing.
    if (stage >= 0 && stage < kTextureStages)
        Apply({true, stage, static_cast<int>(state), value});
}

void RecordingDevice::SetTexture(int stage, DeviceTexture* texture)
{
    Log("SetTexture", stage, texture != nullptr);
    // Bound at once, even during recording: blocks hold render and stage states, not textures.
    if (stage >= 0 && stage < kTextureStages)
        textures_[static_cast<std::size_t>(stage)] = texture;
}

void RecordingDevice::SetTransform(TransformKind kind, const Matrix4& matrix)
{
    Log("SetTransform", static_cast<int>(kind));
    transforms_[static_cast<std::size_t>(kind)] = matrix;
}

void RecordingDevice::SetViewport(const Viewport& viewport)
{
    Log("SetViewport", viewport.area.left, viewport.area.top, viewport.area.Width(), viewport.area.Height());
    viewport_ = viewport;
}

void RecordingDevice::SetLight(const DirectionalLight& newLight)
{
    Log("SetLight");
    light = newLight;
}

void RecordingDevice::EnableLight(bool on)
{
    Log("EnableLight", on);
    lightOn = on;
}

void RecordingDevice::SetMaterial(const Material& newMaterial)
{
    Log("SetMaterial");
    material = newMaterial;
}

void RecordingDevice::BeginStateBlock()
{
    Log("BeginStateBlock");
    // The id is not advanced until EndStateBlock. A map does not move its elements, so the pointer
    // holds while the block is filled.
    recording_ = &blocks_[nextBlock_];
}

StateBlockId RecordingDevice::EndStateBlock()
{
    Log("EndStateBlock");
    recording_ = nullptr;
    return nextBlock_++;
}

void RecordingDevice::ApplyStateBlock(StateBlockId block)
{
    Log("ApplyStateBlock", block);
    // An unknown or deleted id does nothing beyond the log entry. The changes pass through Apply,
    // so applying one block while another is recorded adds them to that other.
    if (const auto found = blocks_.find(block); found != blocks_.end())
        for (const Change& change : found->second)
            Apply(change);
}

void RecordingDevice::DeleteStateBlock(StateBlockId block)
{
    Log("DeleteStateBlock", block);
    blocks_.erase(block);
}

bool RecordingDevice::ValidateDevice()
{
    Log("ValidateDevice");
    if (validateAnswers.empty())
        return true;
    // Answers are used up in order; after the last one the device answers true again.
    const bool answer = validateAnswers.front();
    validateAnswers.erase(validateAnswers.begin());
    return answer;
}

void RecordingDevice::Clear(std::span<const Rect> rects, std::uint8_t flags, DeviceColor color, float)
{
    Log("Clear", rects.size(), flags, color);
}

bool RecordingDevice::BeginScene()
{
    Log("BeginScene");
    // Each failure uses up one of the count, so a value of 2 fails two calls and lets the third
    // succeed.
    if (failingBeginScenes > 0) {
        --failingBeginScenes;
        return false;
    }
    inScene_ = true;
    return true;
}

void RecordingDevice::EndScene()
{
    Log("EndScene");
    inScene_ = false;
}

void RecordingDevice::Draw(Primitive primitive, VertexList vertices, std::span<const std::uint16_t> indices)
{
    RecordedDraw draw;
    draw.primitive = primitive;
    // Just the list that matches the vertex type is filled. The vertices are copied because the
    // caller's storage need not outlive the call.
    std::visit(
        [&draw](auto list) {
            using Vertex = typename decltype(list)::value_type;
            if constexpr (std::is_same_v<Vertex, ScreenVertex>)
                draw.screenVertices.assign(list.begin(), list.end());
            else if constexpr (std::is_same_v<Vertex, ColoredVertex>)
                draw.coloredVertices.assign(list.begin(), list.end());
            else
                draw.litVertices.assign(list.begin(), list.end());
        },
        vertices);
    draw.indices.assign(indices.begin(), indices.end());
    // Copied by element, since the draw holds pointers to const and the two array types cannot be
    // assigned.
    std::copy(textures_.begin(), textures_.end(), draw.textures.begin());
    draw.states = states_;
    draw.stages = stages_;
    draw.transforms = transforms_;
    draw.viewport = viewport_;
    draw.light = light;
    draw.lightOn = lightOn;
    draw.material = material;
    // Logged before the move below, which would leave no vertices to count.
    Log("Draw", static_cast<int>(primitive), draw.VertexCount(), indices.size());
    draws.push_back(std::move(draw));
}

LockedPixels RecordingDevice::LockBackBuffer()
{
    Log("LockBackBuffer");
    return {backBuffer_.data(), target_.width * 2, target_, PixelFormat::Rgb565};
}

void RecordingDevice::UnlockBackBuffer()
{
    Log("UnlockBackBuffer");
}

void RecordingDevice::Present()
{
    Log("Present");
    ++presentCount;
    draws.clear();
}
