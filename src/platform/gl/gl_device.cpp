#include "platform/gl/gl_device.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include <epoxy/gl.h>

#include "platform/gl/gl_shaders.h"

namespace {

constexpr int kShaderStages = 2;

/// What the textures and the device share: a texture that goes is unbound, and one that outlives its context
/// leaves the context's names alone.
struct SharedState {
    bool contextAlive = true;
    std::array<class GlTexture*, kTextureStages> bound{};
};

struct UploadFormat {
    GLint internal;
    GLenum layout;
    GLenum type;
};

UploadFormat UploadFormatOf(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Rgb565:
        return {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::Argb1555:
        return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    case PixelFormat::Argb4444:
        return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
    case PixelFormat::Rgb888:
        return {GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
    case PixelFormat::Argb8888:
        break;
    }
    return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
}

/// How a stage samples its texture, as the texture last had it applied.
struct Sampling {
    GLint minFilter = 0;
    GLint magFilter = 0;
    GLint wrap = 0;
    int firstLevel = -1;
    bool operator==(const Sampling&) const = default;
};

class GlTexture final : public DeviceTexture {
public:
    GlTexture(std::shared_ptr<SharedState> shared, Size size, PixelFormat format, bool mipMaps)
        : shared_(std::move(shared)), size_(size), format_(format),
          mipLevels_(mipMaps ? std::bit_width(static_cast<unsigned>(std::max(size.width, size.height))) : 1),
          texels_(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
                  static_cast<std::size_t>(BytesPerTexel(format)))
    {
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels_ - 1);
    }

    ~GlTexture() override
    {
        for (GlTexture*& bound : shared_->bound) {
            if (bound == this)
                bound = nullptr;
        }
        if (shared_->contextAlive)
            glDeleteTextures(1, &name_);
    }

    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    Size GetSize() const override { return size_; }
    PixelFormat GetFormat() const override { return format_; }
    int GetMipLevels() const override { return mipLevels_; }

    LockedPixels Lock() override { return {texels_.data(), size_.width * BytesPerTexel(format_), size_, format_}; }

    void Unlock() override { dirty_ = true; }

    void SetFirstMipLevel(int first) override { firstLevel_ = std::clamp(first, 0, mipLevels_ - 1); }

    /// Binds it to the active unit, with the stage's sampling, after sending changed texels.
    void Bind(TextureFilter minFilter, TextureFilter magFilter, TextureFilter mipFilter, TextureAddress address)
    {
        glBindTexture(GL_TEXTURE_2D, name_);
        if (std::exchange(dirty_, false)) {
            const UploadFormat upload = UploadFormatOf(format_);
            glTexImage2D(GL_TEXTURE_2D, 0, upload.internal, size_.width, size_.height, 0, upload.layout, upload.type,
                         texels_.data());
            if (mipLevels_ > 1)
                glGenerateMipmap(GL_TEXTURE_2D);
        }
        const Sampling wanted = SamplingFor(minFilter, magFilter, mipFilter, address);
        if (wanted == applied_)
            return;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted.minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, wanted.magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wanted.wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wanted.wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, wanted.firstLevel);
        applied_ = wanted;
    }

private:
    Sampling SamplingFor(TextureFilter minFilter, TextureFilter magFilter, TextureFilter mipFilter,
                         TextureAddress address) const
    {
        const bool linear = minFilter == TextureFilter::Linear;
        GLint min = linear ? GL_LINEAR : GL_NEAREST;
        if (mipLevels_ > 1 && mipFilter == TextureFilter::Point)
            min = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        else if (mipLevels_ > 1 && mipFilter == TextureFilter::Linear)
            min = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
        const GLint wrap = address == TextureAddress::Clamp    ? GL_CLAMP_TO_EDGE
                           : address == TextureAddress::Mirror ? GL_MIRRORED_REPEAT
                                                               : GL_REPEAT;
        // Without smaller levels in use, level 0 is drawn whatever was asked.
        const int first = min == GL_LINEAR || min == GL_NEAREST ? 0 : firstLevel_;
        return {min, magFilter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST, wrap, first};
    }

    std::shared_ptr<SharedState> shared_;
    Size size_;
    PixelFormat format_;
    int mipLevels_;
    std::vector<std::uint8_t> texels_;
    GLuint name_ = 0;
    bool dirty_ = true;
    int firstLevel_ = 0;
    Sampling applied_;
};

// What a state block holds: the calls that were made while it was recorded.
struct RenderStateChange {
    RenderState state;
    std::uint32_t value;
};
struct StageStateChange {
    int stage;
    StageState state;
    std::uint32_t value;
};
struct TextureChange {
    int stage;
    DeviceTexture* texture;
};
struct TransformChange {
    TransformKind kind;
    Matrix4 matrix;
};
struct LightSwitch {
    bool on;
};
using StateChange = std::variant<RenderStateChange, StageStateChange, TextureChange, TransformChange, Viewport,
                                 DirectionalLight, LightSwitch, Material>;

GLenum BlendFactorOf(std::uint32_t value)
{
    static constexpr std::array<GLenum, 10> kFactors = {GL_ZERO,      GL_ONE,
                                                        GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                                        GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                                        GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                                        GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
    return value >= 1 && value <= kFactors.size() ? kFactors[value - 1] : GL_ONE;
}

GLenum CompareOf(std::uint32_t value)
{
    static constexpr std::array<GLenum, 8> kFunctions = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                                         GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return value >= 1 && value <= kFunctions.size() ? kFunctions[value - 1] : GL_ALWAYS;
}

GLenum PrimitiveOf(Primitive primitive)
{
    switch (primitive) {
    case Primitive::TriangleStrip:
        return GL_TRIANGLE_STRIP;
    case Primitive::TriangleFan:
        return GL_TRIANGLE_FAN;
    case Primitive::LineList:
        return GL_LINES;
    case Primitive::TriangleList:
        break;
    }
    return GL_TRIANGLES;
}

std::array<float, 4> Channels(DeviceColor color)
{
    return {static_cast<float>(color >> 16 & 255) / 255.0F, static_cast<float>(color >> 8 & 255) / 255.0F,
            static_cast<float>(color & 255) / 255.0F, static_cast<float>(color >> 24 & 255) / 255.0F};
}

class GlDevice final : public RenderDevice {
public:
    GlDevice(Size target, GLuint framebuffer, std::function<void()> present)
        : target_(target), framebuffer_(framebuffer), present_(std::move(present))
    {
        SetDefaults();
    }

    ~GlDevice() override
    {
        shared_->contextAlive = false;
        for (const auto& [setup, program] : programs_)
            glDeleteProgram(program.program);
        glDeleteProgram(copyProgram_);
        glDeleteVertexArrays(static_cast<GLsizei>(vertexArrays_.size()), vertexArrays_.data());
        glDeleteVertexArrays(1, &emptyArray_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteTextures(1, &backBufferTexture_);
    }

    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    bool Build(std::string& failure)
    {
        if (!UseProgram(CurrentSetup(), failure))
            return false;
        copyProgram_ = BuildCopyProgram(failure);
        if (copyProgram_ == 0)
            return false;
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        maxTexture_ = {largest, largest};
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glGenVertexArrays(static_cast<GLsizei>(vertexArrays_.size()), vertexArrays_.data());
        glGenVertexArrays(1, &emptyArray_);
        DescribeVertices();
        glGenTextures(1, &backBufferTexture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        SetViewport({Rect::At({}, target_)});
        return true;
    }

    Size GetTargetSize() const override { return target_; }
    Size GetMinTextureSize() const override { return {1, 1}; }
    Size GetMaxTextureSize() const override { return maxTexture_; }

    std::unique_ptr<DeviceTexture> CreateTexture(Size size, PixelFormat format, bool mipMaps) override
    {
        if (size.IsEmpty() || size.width > maxTexture_.width || size.height > maxTexture_.height)
            return nullptr;
        return std::make_unique<GlTexture>(shared_, size, format, mipMaps);
    }

    void SetRenderState(RenderState state, std::uint32_t value) override
    {
        if (Recorded(RenderStateChange{state, value}) || state >= RenderState::Count)
            return;
        states_[static_cast<std::size_t>(state)] = value;
        dirty_ = true;
    }

    void SetTextureStageState(int stage, StageState state, std::uint32_t value) override
    {
        if (Recorded(StageStateChange{stage, state, value}) || stage < 0 || stage >= kTextureStages ||
            state >= StageState::Count)
            return;
        stageStates_[static_cast<std::size_t>(stage)][static_cast<std::size_t>(state)] = value;
        dirty_ = true;
    }

    void SetTexture(int stage, DeviceTexture* texture) override
    {
        if (Recorded(TextureChange{stage, texture}) || stage < 0 || stage >= kTextureStages)
            return;
        // Every texture of this device is one of ours.
        shared_->bound[static_cast<std::size_t>(stage)] = static_cast<GlTexture*>(texture);
    }

    void SetTransform(TransformKind kind, const Matrix4& matrix) override
    {
        if (Recorded(TransformChange{kind, matrix}))
            return;
        transforms_[static_cast<std::size_t>(kind)] = matrix;
        dirty_ = true;
    }

    void SetViewport(const Viewport& viewport) override
    {
        if (Recorded(viewport))
            return;
        viewport_ = {viewport.area.Intersect(Rect::At({}, target_)), viewport.minZ, viewport.maxZ};
        ApplyViewport();
    }

    void SetLight(const DirectionalLight& light) override
    {
        if (Recorded(light))
            return;
        light_ = light;
        dirty_ = true;
    }

    void EnableLight(bool on) override
    {
        if (Recorded(LightSwitch{on}))
            return;
        lightOn_ = on;
        dirty_ = true;
    }

    void SetMaterial(const Material& material) override
    {
        if (Recorded(material))
            return;
        material_ = material;
        dirty_ = true;
    }

    void BeginStateBlock() override
    {
        recording_ = true;
        recorded_.clear();
    }

    StateBlockId EndStateBlock() override
    {
        if (!recording_)
            return kNoStateBlock;
        recording_ = false;
        const StateBlockId id = nextBlock_++;
        blocks_[id] = std::move(recorded_);
        recorded_.clear();
        return id;
    }

    void ApplyStateBlock(StateBlockId block) override
    {
        const auto found = blocks_.find(block);
        if (found == blocks_.end())
            return;
        for (const StateChange& change : found->second)
            std::visit([this](const auto& c) { Replay(c); }, change);
    }

    void DeleteStateBlock(StateBlockId block) override { blocks_.erase(block); }

    bool ValidateDevice() override { return true; }

    void Clear(std::span<const Rect> rects, std::uint8_t flags, DeviceColor color, float z) override
    {
        const auto [r, g, b, a] = Channels(color);
        glClearColor(r, g, b, a);
        glClearDepth(z);
        glDepthMask(GL_TRUE);
        glEnable(GL_SCISSOR_TEST);
        const GLbitfield mask = ((flags & kClearTarget) != 0 ? GL_COLOR_BUFFER_BIT : 0U) |
                                ((flags & kClearDepth) != 0 ? GL_DEPTH_BUFFER_BIT : 0U);
        const auto clear = [&](const Rect& rect) {
            const Rect area = rect.Intersect(viewport_.area);
            if (area.IsEmpty())
                return;
            glScissor(area.left, target_.height - area.bottom, area.Width(), area.Height());
            glClear(mask);
        };
        if (rects.empty())
            clear(viewport_.area);
        for (const Rect& rect : rects)
            clear(rect);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(State(RenderState::ZWriteEnable) != 0 ? GL_TRUE : GL_FALSE);
    }

    bool BeginScene() override { return true; }
    void EndScene() override {}

    void Draw(Primitive primitive, VertexList vertices, std::span<const std::uint16_t> indices) override
    {
        const int kind = static_cast<int>(vertices.index());
        const std::size_t count = std::visit([](const auto& list) { return list.size(); }, vertices);
        if (count == 0)
            return;
        std::string failure;
        if (!UseProgram(CurrentSetup(), failure))
            return;
        // The back buffer's copy uses a program of its own between draws.
        glUseProgram(stages_.program);
        glBindVertexArray(vertexArrays_[static_cast<std::size_t>(kind)]);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        std::visit(
            [](const auto& list) {
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size_bytes()), list.data(), GL_STREAM_DRAW);
            },
            vertices);
        if (kind == 2)
            glVertexAttrib4f(1, 1.0F, 1.0F, 1.0F, 1.0F);
        ApplyStates(kind);
        BindTextures();
        if (indices.empty()) {
            glDrawArrays(PrimitiveOf(primitive), 0, static_cast<GLsizei>(count));
            return;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(PrimitiveOf(primitive), static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    }

    LockedPixels LockBackBuffer() override
    {
        const int pitch = target_.width * 2;
        backBuffer_.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(target_.height));
        std::vector<std::uint8_t> upsideDown(backBuffer_.size());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glReadPixels(0, 0, target_.width, target_.height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, upsideDown.data());
        for (int y = 0; y < target_.height; ++y)
            std::memcpy(backBuffer_.data() + static_cast<std::ptrdiff_t>(y) * pitch,
                        upsideDown.data() + static_cast<std::ptrdiff_t>(target_.height - 1 - y) * pitch,
                        static_cast<std::size_t>(pitch));
        backBufferLocked_ = true;
        return {backBuffer_.data(), pitch, target_, PixelFormat::Rgb565};
    }

    void UnlockBackBuffer() override
    {
        if (!std::exchange(backBufferLocked_, false))
            return;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, backBufferTexture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, target_.width, target_.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     backBuffer_.data());
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glViewport(0, 0, target_.width, target_.height);
        glUseProgram(copyProgram_);
        glBindVertexArray(emptyArray_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ApplyViewport();
    }

    void Present() override
    {
        if (present_)
            present_();
    }

private:
    std::uint32_t State(RenderState state) const { return states_[static_cast<std::size_t>(state)]; }
    std::uint32_t Stage(int stage, StageState state) const
    {
        return stageStates_[static_cast<std::size_t>(stage)][static_cast<std::size_t>(state)];
    }

    bool Recorded(const StateChange& change)
    {
        if (recording_)
            recorded_.push_back(change);
        return recording_;
    }

    void Replay(const RenderStateChange& c) { SetRenderState(c.state, c.value); }
    void Replay(const StageStateChange& c) { SetTextureStageState(c.stage, c.state, c.value); }
    void Replay(const TextureChange& c) { SetTexture(c.stage, c.texture); }
    void Replay(const TransformChange& c) { SetTransform(c.kind, c.matrix); }
    void Replay(const Viewport& c) { SetViewport(c); }
    void Replay(const DirectionalLight& c) { SetLight(c); }
    void Replay(const LightSwitch& c) { EnableLight(c.on); }
    void Replay(const Material& c) { SetMaterial(c); }

    /// GL counts rows from the bottom.
    void ApplyViewport()
    {
        const Rect& area = viewport_.area;
        glViewport(area.left, target_.height - area.bottom, area.Width(), area.Height());
        depthKind_ = -1;
        dirty_ = true;
    }

    void SetDefaults()
    {
        const auto set = [this](RenderState state, auto value) {
            states_[static_cast<std::size_t>(state)] = static_cast<std::uint32_t>(value);
        };
        set(RenderState::SourceBlend, BlendFactor::One);
        set(RenderState::DestBlend, BlendFactor::Zero);
        set(RenderState::AlphaFunc, CompareFunc::Always);
        set(RenderState::ZEnable, 1);
        set(RenderState::ZWriteEnable, 1);
        set(RenderState::ZFunc, CompareFunc::LessEqual);
        set(RenderState::CullMode, CullMode::CounterClockwise);
        set(RenderState::Lighting, 1);
        set(RenderState::TextureFactor, 0xFFFFFFFFU);
        set(RenderState::ColorVertex, 1);
        set(RenderState::FillMode, FillMode::Solid);
        for (int stage = 0; stage < kTextureStages; ++stage) {
            auto& s = stageStates_[static_cast<std::size_t>(stage)];
            const auto put = [&s](StageState state, auto value) {
                s[static_cast<std::size_t>(state)] = static_cast<std::uint32_t>(value);
            };
            put(StageState::ColorOp, stage == 0 ? TextureOp::Modulate : TextureOp::Disable);
            put(StageState::ColorArg1, TextureArg::Texture);
            put(StageState::ColorArg2, TextureArg::Current);
            put(StageState::AlphaOp, stage == 0 ? TextureOp::SelectArg1 : TextureOp::Disable);
            put(StageState::AlphaArg1, TextureArg::Texture);
            put(StageState::AlphaArg2, TextureArg::Current);
            put(StageState::MinFilter, TextureFilter::Point);
            put(StageState::MagFilter, TextureFilter::Point);
            put(StageState::MipFilter, TextureFilter::None);
            put(StageState::Address, TextureAddress::Wrap);
        }
    }

    void DescribeVertices()
    {
        const auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                  std::size_t offset) {
            glEnableVertexAttribArray(index);
            // The buffer's offsets are given where a pointer would be: that is how GL takes them.
            glVertexAttribPointer(index, size, type, normalized, stride,
                                  reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        };
        glBindVertexArray(vertexArrays_[0]);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        attribute(0, 4, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), offsetof(ScreenVertex, x));
        attribute(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ScreenVertex), offsetof(ScreenVertex, diffuse));
        attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), offsetof(ScreenVertex, u));
        glBindVertexArray(vertexArrays_[1]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        attribute(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), offsetof(ColoredVertex, x));
        attribute(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ColoredVertex), offsetof(ColoredVertex, diffuse));
        attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), offsetof(ColoredVertex, u));
        glBindVertexArray(vertexArrays_[2]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        attribute(0, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex), offsetof(LitVertex, x));
        attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(LitVertex), offsetof(LitVertex, u));
        attribute(3, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex), offsetof(LitVertex, nx));
    }

    void ApplyStates(int kind)
    {
        // Vertices already on the screen carry their final depth; the others are placed in the viewport's range.
        if (kind != depthKind_) {
            depthKind_ = kind;
            if (kind == 0)
                glDepthRange(0.0, 1.0);
            else
                glDepthRange(viewport_.minZ, viewport_.maxZ);
        }
        if (kind != programKind_) {
            programKind_ = kind;
            glUniform1i(stages_.kind, kind);
        }
        if (!std::exchange(dirty_, false))
            return;
        ApplyPipelineStates();
        ApplyTransforms();
        ApplyLighting();
        ApplyStageUniforms();
    }

    void ApplyPipelineStates()
    {
        const auto toggle = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
        toggle(GL_BLEND, State(RenderState::AlphaBlendEnable) != 0);
        glBlendFunc(BlendFactorOf(State(RenderState::SourceBlend)), BlendFactorOf(State(RenderState::DestBlend)));
        toggle(GL_DEPTH_TEST, State(RenderState::ZEnable) != 0);
        glDepthFunc(CompareOf(State(RenderState::ZFunc)));
        glDepthMask(State(RenderState::ZWriteEnable) != 0 ? GL_TRUE : GL_FALSE);
        // Windings are as they look on the screen, in both systems.
        const auto cull = static_cast<CullMode>(State(RenderState::CullMode));
        toggle(GL_CULL_FACE, cull != CullMode::None);
        glCullFace(GL_BACK);
        glFrontFace(cull == CullMode::Clockwise ? GL_CCW : GL_CW);
        const auto fill = static_cast<FillMode>(State(RenderState::FillMode));
        glPolygonMode(GL_FRONT_AND_BACK, fill == FillMode::Point       ? GL_POINT
                                         : fill == FillMode::Wireframe ? GL_LINE
                                                                       : GL_FILL);
        glUniform1i(stages_.alphaReference, static_cast<GLint>(State(RenderState::AlphaRef)));
    }

    void ApplyTransforms()
    {
        const Matrix4& world = transforms_[static_cast<std::size_t>(TransformKind::World)];
        const Matrix4& view = transforms_[static_cast<std::size_t>(TransformKind::View)];
        const Matrix4& projection = transforms_[static_cast<std::size_t>(TransformKind::Projection)];
        // Stored row by row for row vectors, the matrices read column by column as GLSL's act on column vectors.
        const Matrix4 worldView = world * view;
        const Matrix4 all = worldView * projection;
        glUniformMatrix4fv(stages_.transform, 1, GL_FALSE, all.m.data());
        glUniformMatrix4fv(stages_.worldView, 1, GL_FALSE, worldView.m.data());
        glUniformMatrix4fv(stages_.view, 1, GL_FALSE, view.m.data());
        const Rect& area = viewport_.area;
        glUniform4f(stages_.screen, static_cast<float>(area.left), static_cast<float>(area.top),
                    2.0F / static_cast<float>(std::max(area.Width(), 1)),
                    2.0F / static_cast<float>(std::max(area.Height(), 1)));
    }

    void ApplyLighting()
    {
        glUniform1i(stages_.lighting, State(RenderState::Lighting) != 0 ? 1 : 0);
        glUniform1i(stages_.lightOn, lightOn_ ? 1 : 0);
        glUniform3fv(stages_.lightDirection, 1, light_.direction);
        glUniform4fv(stages_.lightDiffuse, 1, light_.diffuse);
        glUniform4fv(stages_.lightSpecular, 1, light_.specular);
        glUniform4fv(stages_.lightAmbient, 1, light_.ambient);
        glUniform4fv(stages_.materialDiffuse, 1, material_.diffuse);
        glUniform4fv(stages_.materialAmbient, 1, material_.ambient);
        glUniform4fv(stages_.materialSpecular, 1, material_.specular);
        glUniform4fv(stages_.materialEmissive, 1, material_.emissive);
        glUniform1f(stages_.materialPower, material_.power);
        glUniform4fv(stages_.ambient, 1, Channels(State(RenderState::Ambient)).data());
        glUniform1i(stages_.normalize, State(RenderState::NormalizeNormals) != 0 ? 1 : 0);
        glUniform1i(stages_.specular, State(RenderState::SpecularEnable) != 0 ? 1 : 0);
    }

    void ApplyStageUniforms() { glUniform4fv(stages_.factor, 1, Channels(State(RenderState::TextureFactor)).data()); }

    /// The stages as they stand, with the textures now bound.
    StageSetup CurrentSetup() const
    {
        StageSetup setup;
        const auto stage = [](std::uint32_t op, std::uint32_t arg1, std::uint32_t arg2) {
            return StageSetup::Stage{static_cast<int>(op), static_cast<int>(arg1), static_cast<int>(arg2)};
        };
        for (int i = 0; i < kShaderStages; ++i) {
            const auto at = static_cast<std::size_t>(i);
            setup.color[at] =
                stage(Stage(i, StageState::ColorOp), Stage(i, StageState::ColorArg1), Stage(i, StageState::ColorArg2));
            setup.alpha[at] =
                stage(Stage(i, StageState::AlphaOp), Stage(i, StageState::AlphaArg1), Stage(i, StageState::AlphaArg2));
            setup.textured[at] = shared_->bound[at] != nullptr;
        }
        setup.alphaFunction =
            State(RenderState::AlphaTestEnable) != 0 ? static_cast<int>(State(RenderState::AlphaFunc)) : 0;
        setup.specular = State(RenderState::SpecularEnable) != 0;
        return setup.Normalized();
    }

    /// Makes the program built for this setup current, building it the first time. Uniforms belong to a program,
    /// so a change of program sends them all again.
    bool UseProgram(const StageSetup& setup, std::string& failure)
    {
        auto found = programs_.find(setup);
        if (found == programs_.end())
            found = programs_.emplace(setup, BuildStageProgram(setup, failure)).first;
        if (found->second.program == 0)
            return false;
        if (found->second.program == stages_.program)
            return true;
        stages_ = found->second;
        glUseProgram(stages_.program);
        dirty_ = true;
        programKind_ = -1;
        return true;
    }

    void BindTextures()
    {
        for (int stage = 0; stage < kShaderStages; ++stage) {
            GlTexture* texture = shared_->bound[static_cast<std::size_t>(stage)];
            if (texture == nullptr)
                continue;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(stage));
            texture->Bind(static_cast<TextureFilter>(Stage(stage, StageState::MinFilter)),
                          static_cast<TextureFilter>(Stage(stage, StageState::MagFilter)),
                          static_cast<TextureFilter>(Stage(stage, StageState::MipFilter)),
                          static_cast<TextureAddress>(Stage(stage, StageState::Address)));
        }
    }

    Size target_;
    GLuint framebuffer_;
    std::function<void()> present_;
    std::shared_ptr<SharedState> shared_ = std::make_shared<SharedState>();
    Size maxTexture_{256, 256};

    std::map<StageSetup, StageProgram> programs_;
    StageProgram stages_;
    GLuint copyProgram_ = 0;
    std::array<GLuint, 3> vertexArrays_{};
    GLuint emptyArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint backBufferTexture_ = 0;

    std::array<std::uint32_t, static_cast<std::size_t>(RenderState::Count)> states_{};
    std::array<std::array<std::uint32_t, static_cast<std::size_t>(StageState::Count)>, kTextureStages> stageStates_{};
    std::array<Matrix4, 3> transforms_{};
    Viewport viewport_;
    DirectionalLight light_;
    bool lightOn_ = false;
    Material material_;
    bool dirty_ = true;
    int depthKind_ = -1;
    int programKind_ = -1;

    bool recording_ = false;
    std::vector<StateChange> recorded_;
    std::map<StateBlockId, std::vector<StateChange>> blocks_;
    StateBlockId nextBlock_ = 1;

    std::vector<std::uint8_t> backBuffer_;
    bool backBufferLocked_ = false;
};

} // namespace

std::unique_ptr<RenderDevice> MakeGlDevice(Size target, unsigned framebuffer, std::function<void()> present,
                                           std::string& failure)
{
    auto device = std::make_unique<GlDevice>(target, framebuffer, std::move(present));
    if (!device->Build(failure))
        return nullptr;
    return device;
}
