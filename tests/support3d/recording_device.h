// A drawing device that draws nothing and writes down what it was asked, for the tests of `kretd`.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/render_device.h"
#include "support/call_log.h"

/// Its texels live in memory, so a test can read what was uploaded.
class RecordedTexture : public DeviceTexture {
public:
    // Raises `liveCount` by one and the destructor lowers it, so the counter must outlive the
    // texture.
    RecordedTexture(Size size, PixelFormat format, bool mipMaps, int* liveCount);
    ~RecordedTexture() override;

    Size GetSize() const override { return size_; }
    PixelFormat GetFormat() const override { return format_; }
    int GetMipLevels() const override { return mipLevels_; }
    LockedPixels Lock() override;
    void Unlock() override;
    void SetFirstMipLevel(int first) override { firstMipLevel = first; }

    // Stored for a test to read; it does not affect the texels.
    int firstMipLevel = 0;

    /// The texel at (x, y), in the texture's own format.
    std::uint32_t TexelAt(int x, int y) const;
    // True between Lock and Unlock, so a test can tell when a lock was left open.
    bool IsLocked() const { return locked_; }
    int UploadCount() const { return uploads_; }

private:
    Size size_;
    PixelFormat format_;
    // The base level counts, so a texture without mip maps has 1.
    int mipLevels_ = 1;
    // Sized width * height * bytes per texel and zero at first.
    std::vector<std::uint8_t> texels_;
    bool locked_ = false;
    // Counts finished Lock and Unlock pairs, whether or not a texel was changed.
    int uploads_ = 0;
    int* liveCount_;
};

/// One draw call with the states in force when it was made.
struct RecordedDraw {
    Primitive primitive = Primitive::TriangleList;
    // One of these three lists is filled per draw, by the type of vertex that was passed; the
    // other two stay empty.
    std::vector<ScreenVertex> screenVertices;
    std::vector<ColoredVertex> coloredVertices;
    std::vector<LitVertex> litVertices;
    std::vector<std::uint16_t> indices;
    // Borrowed pointers: they tell which texture was bound, but may be followed only while that
    // texture is alive.
    std::array<const DeviceTexture*, kTextureStages> textures{};
    // Whole copies of the device's tables, so later state changes do not reach a recorded draw.
    std::array<std::uint32_t, static_cast<std::size_t>(RenderState::Count)> states{};
    std::array<std::array<std::uint32_t, static_cast<std::size_t>(StageState::Count)>, kTextureStages> stages{};
    // Indexed by the value of TransformKind, which must therefore stay below 3.
    std::array<Matrix4, 3> transforms{};
    Viewport viewport;
    DirectionalLight light;
    bool lightOn = false;
    Material material;

    std::uint32_t State(RenderState state) const { return states[static_cast<std::size_t>(state)]; }
    std::uint32_t Stage(int stage, StageState state) const
    {
        return stages[static_cast<std::size_t>(stage)][static_cast<std::size_t>(state)];
    }
    const Matrix4& Transform(TransformKind kind) const { return transforms[static_cast<std::size_t>(kind)]; }
    // The sum equals the size of the one list in use.
    std::size_t VertexCount() const { return screenVertices.size() + coloredVertices.size() + litVertices.size(); }
};

// Keeps the current state, the draws of the frame and, through CallLog, the order of calls.
// Textures it creates write to a counter inside it when they are destroyed, so the device must be
// destroyed after them.
class RecordingDevice : public RenderDevice, public CallLog {
public:
    explicit RecordingDevice(Size target = {640, 480});

    Size GetTargetSize() const override { return target_; }
    Size GetMinTextureSize() const override { return {1, 1}; }
    Size GetMaxTextureSize() const override { return maxTexture; }
    // Null when the size is empty or either side exceeds `maxTexture`.
    std::unique_ptr<DeviceTexture> CreateTexture(Size size, PixelFormat format, bool mipMaps) override;

    void SetRenderState(RenderState state, std::uint32_t value) override;
    void SetTextureStageState(int stage, StageState state, std::uint32_t value) override;
    void SetTexture(int stage, DeviceTexture* texture) override;
    void SetTransform(TransformKind kind, const Matrix4& matrix) override;
    void SetViewport(const Viewport& viewport) override;
    void SetLight(const DirectionalLight& light) override;
    void EnableLight(bool on) override;
    void SetMaterial(const Material& material) override;

    void BeginStateBlock() override;
    // Ends the recording and gives the id under which the block can be applied or deleted.
    StateBlockId EndStateBlock() override;
    void ApplyStateBlock(StateBlockId block) override;
    void DeleteStateBlock(StateBlockId block) override;
    bool ValidateDevice() override;

    // Leaves the back buffer as it is, and `z` is not logged.
    void Clear(std::span<const Rect> rects, std::uint8_t flags, DeviceColor color, float z) override;
    /// The next so many scenes fail to begin.
    int failingBeginScenes = 0;
    bool BeginScene() override;
    void EndScene() override;
    void Draw(Primitive primitive, VertexList vertices, std::span<const std::uint16_t> indices) override;
    LockedPixels LockBackBuffer() override;
    void UnlockBackBuffer() override;
    void Present() override;

    // The value in force now; for the value at the time of a draw, ask the RecordedDraw.
    std::uint32_t State(RenderState state) const { return states_[static_cast<std::size_t>(state)]; }
    std::uint32_t Stage(int stage, StageState state) const
    {
        return stages_[static_cast<std::size_t>(stage)][static_cast<std::size_t>(state)];
    }
    // Null when nothing is bound. The stage is used as an index unchecked, so it must be below
    // kTextureStages.
    const DeviceTexture* BoundTexture(int stage) const { return textures_[static_cast<std::size_t>(stage)]; }
    /// A pixel of the back buffer as the last `UnlockBackBuffer` left it, in 5-6-5.
    std::uint16_t BackBufferAt(Point at) const
    {
        // Rows lie end to end: on a target 640 wide, (3, 2) is element 2 * 640 + 3 = 1283.
        return backBuffer_[static_cast<std::size_t>(at.y) * static_cast<std::size_t>(target_.width) +
                           static_cast<std::size_t>(at.x)];
    }
    // Back at zero once every texture made here has been destroyed, which lets a test find one
    // that is still held.
    int LiveTextureCount() const { return liveTextures_; }

    /// The draws since the last `Present`, and the number of frames presented.
    std::vector<RecordedDraw> draws;
    int presentCount = 0;
    // These three hold what was last set and are copied into each draw.
    DirectionalLight light;
    bool lightOn = false;
    Material material;
    // A test may lower this to have CreateTexture refuse a size.
    Size maxTexture{2048, 2048};
    /// Answers of `ValidateDevice`, taken from the front; an empty list answers true.
    std::vector<bool> validateAnswers;

private:
    // One recorded state change. `isStage` chooses the table; `state` is then a StageState and
    // `stage` counts, otherwise `state` is a RenderState and `stage` is left at 0.
    struct Change {
        bool isStage = false;
        int stage = 0;
        int state = 0;
        std::uint32_t value = 0;
    };
    // The single way into the two state tables, which is what lets a recording divert changes into
    // a block.
    void Apply(const Change& change);

    Size target_;
    std::array<std::uint32_t, static_cast<std::size_t>(RenderState::Count)> states_{};
    std::array<std::array<std::uint32_t, static_cast<std::size_t>(StageState::Count)>, kTextureStages> stages_{};
    std::array<DeviceTexture*, kTextureStages> textures_{};
    std::array<Matrix4, 3> transforms_{};
    Viewport viewport_;
    // Null except between BeginStateBlock and EndStateBlock, when it points at an entry of
    // `blocks_`.
    std::vector<Change>* recording_ = nullptr;
    std::map<StateBlockId, std::vector<Change>> blocks_;
    // Ids start at 1 and go up with each finished block, so a deleted block's id is not given out
    // again.
    StateBlockId nextBlock_ = 1;
    // One 16-bit element per pixel, matching the pitch of width * 2 bytes that LockBackBuffer
    // reports.
    std::vector<std::uint16_t> backBuffer_;
    bool inScene_ = false;
    int liveTextures_ = 0;
};
