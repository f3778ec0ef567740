#include "platform/gl/gl_device.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include <epoxy/gl.h>

#include "platform/gl/damage_areas.h"
#include "platform/gl/gl_framebuffer.h"
#include "platform/gl/gl_shaders.h"
#include "platform/gl/gl_texture_pages.h"

namespace {

constexpr int kShaderStages = 2;

class GlTexture;

/// Told by a texture before its texels or its sampling change, and before it goes.
class TextureWatcher {
public:
    virtual void BeforeTextureChange(GlTexture& texture) = 0;

protected:
    ~TextureWatcher() = default;
};

/// What the textures and the device share: a texture that goes is unbound, and one that outlives its context
/// leaves the context's names alone.
struct SharedState {
    bool contextAlive = true;
    std::array<GlTexture*, kTextureStages> bound{};
    TextureWatcher* watcher = nullptr;
    /// The textures whose texels changed since the last frame was shown.
    std::vector<GlTexture*> changed;
    std::uint64_t nextSerial = 1;
    /// The serial of the texture that each unit holds on the card, 0 where that is not known.
    std::array<std::uint64_t, kTextureStages> onUnit{};
    TexturePages pages;
    /// The textures in a page that a draw bound alone since the last frame was shown: they leave their pages.
    std::vector<GlTexture*> drawnAlone;
    /// The textures outside pages that were drawn since then as they could have been from a page.
    std::vector<GlTexture*> wantingPages;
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

// A texture has storage of its own on the card until it has been drawn as it could be from a page shared with others,
// alongside another texture that could: it then moves into a page after the frame is shown. One that a draw needs
// alone (filtered, mirrored, repeated, with a second texture, or sharing no batch) stays out of pages from then on,
// and leaves the page that it is in.
class GlTexture final : public DeviceTexture, private PagedPicture {
public:
    GlTexture(std::shared_ptr<SharedState> shared, Size size, PixelFormat format, bool mipMaps)
        : shared_(std::move(shared)), size_(size), format_(format),
          mipLevels_(mipMaps ? std::bit_width(static_cast<unsigned>(std::max(size.width, size.height))) : 1),
          texels_(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
                  static_cast<std::size_t>(BytesPerTexel(format))),
          serial_(shared_->nextSerial++)
    {
        MakeOwnStorage();
    }

    ~GlTexture() override
    {
        if (shared_->watcher != nullptr)
            shared_->watcher->BeforeTextureChange(*this);
        for (GlTexture*& bound : shared_->bound) {
            if (bound == this)
                bound = nullptr;
        }
        if (listed_)
            std::erase(shared_->changed, this);
        std::erase(shared_->drawnAlone, this);
        std::erase(shared_->wantingPages, this);
        if (place_) {
            shared_->pages.Remove(*place_, size_);
            // A page whose storage is made again for fewer shelves is bound on the active unit.
            shared_->onUnit = {};
        }
        if (shared_->contextAlive && name_ != 0)
            glDeleteTextures(1, &name_);
    }

    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    Size GetSize() const override { return size_; }
    PixelFormat GetFormat() const override { return format_; }
    int GetMipLevels() const override { return mipLevels_; }

    LockedPixels Lock() override
    {
        // What was drawn with the texels as they are must be drawn before they are written.
        if (shared_->watcher != nullptr)
            shared_->watcher->BeforeTextureChange(*this);
        return {texels_.data(), size_.width * BytesPerTexel(format_), size_, format_};
    }

    void Unlock() override { Changed(Rect::At({}, size_)); }
    void UnlockArea(const Rect& changed) override { Changed(changed.Intersect(Rect::At({}, size_))); }

    void SetFirstMipLevel(int first) override
    {
        first = std::clamp(first, 0, mipLevels_ - 1);
        if (first == firstLevel_)
            return;
        if (shared_->watcher != nullptr)
            shared_->watcher->BeforeTextureChange(*this);
        firstLevel_ = first;
        Changed({}, true);
    }

    /// Whether `Bind` has anything to send: texels that changed, or another sampling than the one applied.
    bool NeedsBind(TextureFilter minFilter, TextureFilter magFilter, TextureFilter mipFilter,
                   TextureAddress address) const
    {
        return !dirty_.IsEmpty() || !(SamplingFor(minFilter, magFilter, mipFilter, address) == applied_);
    }

    /// Binds it to the active unit, with the stage's sampling, after sending changed texels.
    void Bind(TextureFilter minFilter, TextureFilter magFilter, TextureFilter mipFilter, TextureAddress address)
    {
        if (name_ == 0)
            MakeOwnStorage();
        if (place_)
            StayAlone();
        glBindTexture(GL_TEXTURE_2D, name_);
        if (!dirty_.IsEmpty())
            Upload();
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

    /// Tells the textures apart for as long as the device lives, where an address can come round again.
    std::uint64_t GetSerial() const { return serial_; }
    /// Goes up at every change of what the texture shows.
    std::uint32_t GetVersion() const { return version_; }
    /// The texels changed since the last frame was shown; all of them where more than texels changed.
    Rect ChangedSinceShown() const { return everything_ ? Rect::At({}, size_) : changed_; }
    void Shown()
    {
        changed_ = {};
        everything_ = false;
        listed_ = false;
    }

    /// Whether every texel's colour is white, as the texels stand; worked out once for each version.
    bool IsWhite()
    {
        if (whiteVersion_ != version_) {
            whiteVersion_ = version_;
            white_ = TexelsAreWhite();
        }
        return white_;
    }

    /// A rectangle of texels that are all fully opaque, as large as a walk out from the middle finds; worked out
    /// once for each version.
    Rect OpaqueArea()
    {
        if (opaqueVersion_ != version_) {
            opaqueVersion_ = version_;
            opaque_ = FindOpaqueArea();
        }
        return opaque_;
    }

    /// The frame that last drew with it, as the device counts frames.
    std::uint32_t frameUsed = 0;

    /// The page that holds it, where a draw with this addressing can take its texels from the page; a paged
    /// program wraps and clamps as the sampler does, and does not mirror.
    std::optional<PagePlace> PageFor(TextureAddress address) const
    {
        return address == TextureAddress::Mirror ? std::nullopt : place_;
    }

    /// Where its first texel lies in its page.
    Point PlaceInPage() const { return place_ ? place_->at : Point{}; }

    /// Gives back its place in the page, after a draw bound it alone.
    void LeavePage()
    {
        if (place_)
            shared_->pages.Remove(*place_, size_);
        place_.reset();
    }

    bool InPage() const { return place_.has_value(); }
    /// Whether it may move into a page: it has no smaller levels and no draw needed it alone.
    bool MayJoinPage() const { return mipLevels_ == 1 && !alone_; }
    GLint CardFormat() const { return UploadFormatOf(format_).internal; }

    /// A draw needs it alone: it stays out of pages, and leaves its page once the frame is shown.
    void StayAlone()
    {
        alone_ = true;
        if (place_ && std::ranges::find(shared_->drawnAlone, this) == shared_->drawnAlone.end())
            shared_->drawnAlone.push_back(this);
    }

    /// Moves its texels into a page and lets go of its own storage; where no page has room it stays alone.
    void JoinPage()
    {
        place_ = shared_->pages.Place(*this, size_, CardFormat());
        if (!place_) {
            alone_ = true;
            return;
        }
        if (shared_->contextAlive && name_ != 0)
            glDeleteTextures(1, &name_);
        name_ = 0;
        pageDirty_ = Rect::At({}, size_);
    }

private:
    void MakeOwnStorage()
    {
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        shared_->onUnit = {};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels_ - 1);
        allocated_ = false;
        applied_ = {};
        dirty_ = Rect::At({}, size_);
    }

    void SendToPage(Point at, bool everything, GLuint scratch) override
    {
        if (everything)
            pageDirty_ = Rect::At({}, size_);
        if (pageDirty_.IsEmpty())
            return;
        // The card turns the texels into those of 8 bits a channel as it does for a texture of their own, and packs
        // them into the page's buffer from there.
        const UploadFormat upload = UploadFormatOf(format_);
        const std::size_t from = (static_cast<std::size_t>(pageDirty_.top) * static_cast<std::size_t>(size_.width) +
                                  static_cast<std::size_t>(pageDirty_.left)) *
                                 static_cast<std::size_t>(BytesPerTexel(format_));
        glBindTexture(GL_TEXTURE_2D, scratch);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, size_.width);
        glTexImage2D(GL_TEXTURE_2D, 0, upload.internal, pageDirty_.Width(), pageDirty_.Height(), 0, upload.layout,
                     upload.type, texels_.data() + from);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        const std::size_t to = (static_cast<std::size_t>(at.y + pageDirty_.top) * kPageRowTexels +
                                static_cast<std::size_t>(at.x + pageDirty_.left)) *
                               4;
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, reinterpret_cast<void*>(to));
        pageDirty_ = {};
    }

    void Changed(const Rect& area, bool everything = false)
    {
        if (area.IsEmpty() && !everything)
            return;
        dirty_ = dirty_.Union(area);
        changed_ = changed_.Union(area);
        if (place_) {
            pageDirty_ = pageDirty_.Union(area);
            shared_->pages.Changed(*place_);
        }
        // Smaller levels are made again from the whole of level 0.
        everything_ = everything_ || everything || mipLevels_ > 1;
        ++version_;
        if (!std::exchange(listed_, true))
            shared_->changed.push_back(this);
    }

    void Upload()
    {
        const UploadFormat upload = UploadFormatOf(format_);
        if (!allocated_) {
            glTexImage2D(GL_TEXTURE_2D, 0, upload.internal, size_.width, size_.height, 0, upload.layout, upload.type,
                         texels_.data());
            allocated_ = true;
        } else {
            const std::size_t at = (static_cast<std::size_t>(dirty_.top) * static_cast<std::size_t>(size_.width) +
                                    static_cast<std::size_t>(dirty_.left)) *
                                   static_cast<std::size_t>(BytesPerTexel(format_));
            glPixelStorei(GL_UNPACK_ROW_LENGTH, size_.width);
            glTexSubImage2D(GL_TEXTURE_2D, 0, dirty_.left, dirty_.top, dirty_.Width(), dirty_.Height(), upload.layout,
                            upload.type, texels_.data() + at);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
        if (mipLevels_ > 1)
            glGenerateMipmap(GL_TEXTURE_2D);
        dirty_ = {};
    }

    bool IsOpaque(int x, int y) const
    {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x)) *
            static_cast<std::size_t>(BytesPerTexel(format_));
        std::uint16_t texel = 0;
        switch (format_) {
        case PixelFormat::Rgb565:
        case PixelFormat::Rgb888:
            return true;
        case PixelFormat::Argb8888:
            return texels_[at + 3] == 255;
        case PixelFormat::Argb1555:
        case PixelFormat::Argb4444:
            break;
        }
        std::memcpy(&texel, texels_.data() + at, sizeof texel);
        const std::uint16_t alpha = format_ == PixelFormat::Argb1555 ? 0x8000 : 0xF000;
        return (texel & alpha) == alpha;
    }

    /// The run of opaque texels through the middle of the middle row, grown up and down while every row holds it.
    Rect FindOpaqueArea() const
    {
        const int row = size_.height / 2;
        int left = size_.width / 2;
        int right = left;
        if (!IsOpaque(left, row))
            return {};
        while (left > 0 && IsOpaque(left - 1, row))
            --left;
        while (right + 1 < size_.width && IsOpaque(right + 1, row))
            ++right;
        const auto whole = [&](int y) {
            for (int x = left; x <= right; ++x) {
                if (!IsOpaque(x, y))
                    return false;
            }
            return true;
        };
        int top = row;
        int bottom = row + 1;
        while (top > 0 && whole(top - 1))
            --top;
        while (bottom < size_.height && whole(bottom))
            ++bottom;
        return {left, top, right + 1, bottom};
    }

    bool TexelsAreWhite() const
    {
        if (BytesPerTexel(format_) == 4) {
            // Blue, green and red come before alpha in memory.
            for (std::size_t at = 0; at + 3 < texels_.size(); at += 4) {
                if (texels_[at] != 255 || texels_[at + 1] != 255 || texels_[at + 2] != 255)
                    return false;
            }
            return true;
        }
        const std::uint16_t colour = format_ == PixelFormat::Rgb565     ? 0xFFFF
                                     : format_ == PixelFormat::Argb4444 ? 0x0FFF
                                                                        : 0x7FFF;
        for (std::size_t at = 0; at + 1 < texels_.size(); at += 2) {
            std::uint16_t texel = 0;
            std::memcpy(&texel, texels_.data() + at, sizeof texel);
            if ((texel & colour) != colour)
                return false;
        }
        return true;
    }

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
    std::uint64_t serial_;
    GLuint name_ = 0;
    bool allocated_ = false;
    Rect dirty_ = Rect::At({}, size_);
    Rect changed_;
    bool everything_ = false;
    bool listed_ = false;
    std::uint32_t version_ = 0;
    int firstLevel_ = 0;
    Sampling applied_;
    std::uint32_t whiteVersion_ = ~0U;
    bool white_ = false;
    std::uint32_t opaqueVersion_ = ~0U;
    Rect opaque_;
    std::optional<PagePlace> place_;
    Rect pageDirty_ = Rect::At({}, size_);
    bool alone_ = false;
};

// What a state block holds: the calls that were made while it was recorded.
struct RenderStateChange {
    RenderState state;
    std::uint32_t value;
    bool operator==(const RenderStateChange&) const = default;
};
struct StageStateChange {
    int stage;
    StageState state;
    std::uint32_t value;
    bool operator==(const StageStateChange&) const = default;
};
struct TextureChange {
    int stage;
    DeviceTexture* texture;
};
struct TransformChange {
    TransformKind kind;
    Matrix4 matrix;
    bool operator==(const TransformChange&) const = default;
};
struct LightSwitch {
    bool on;
    bool operator==(const LightSwitch&) const = default;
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

// A frame that begins by clearing the whole target does not depend on what was there before, so the device keeps
// its calls until it is shown. Where they repeat the last frame's, only the parts of the picture that differ are
// drawn again, into a framebuffer that keeps the last frame; a frame that is the same throughout draws nothing.
struct BoundTexture {
    int stage;
    GlTexture* texture;
    std::uint64_t serial;
    bool operator==(const BoundTexture& other) const { return stage == other.stage && serial == other.serial; }
};
struct ClearCommand {
    std::vector<Rect> rects;
    std::uint8_t flags;
    DeviceColor color;
    float z;
    bool operator==(const ClearCommand&) const = default;
};
struct TextureUse {
    GlTexture* texture = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t version = 0;
};
struct DrawCommand {
    Primitive primitive;
    int kind;
    std::size_t count;
    std::size_t vertices; ///< Where the vertices start in the frame's bytes.
    std::size_t vertexBytes;
    std::size_t indices;
    std::size_t indexCount;
    std::array<TextureUse, 2> textures;
    Rect bounds; ///< What it can touch on the target; the whole target for vertices that are not on the screen.
    std::size_t number = 0; ///< Its place among the frame's draws.
};
/// The pixels that a draw's vertices placed by the matrices can touch, as found for the matrices and viewport
/// they were placed by: a frame's draw is placed once, for its sorting and for what of the frame it changed, and
/// the next frame compares it with its own draws as it was.
struct PlacedDraw {
    bool known = false;
    Matrix4 placing;
    Rect area;
    Rect bounds;
};
/// Gives room that `resize` leaves as it is, for numbers that are written before they are read.
template <class T>
struct LeftUnset : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = LeftUnset<U>;
    };
    template <class U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// The vertices and indices of a kept frame's draws.
struct FrameBytes {
    std::vector<ScreenVertex> screen;
    std::vector<ColoredVertex> colored;
    std::vector<LitVertex, LeftUnset<LitVertex>> lit;
    std::vector<std::uint16_t> indices;
    std::vector<PlacedDraw> placed; ///< By the draws' numbers.
    /// Where room given for the next draw's lit vertices begins, at the end of `lit`; `kNoRoom` for none.
    std::size_t litRoom = kNoRoom;
    static constexpr std::size_t kNoRoom = ~std::size_t{0};

    void Clear()
    {
        screen.clear();
        colored.clear();
        lit.clear();
        indices.clear();
        placed.clear();
        litRoom = kNoRoom;
    }
    /// Lets go of room given and not drawn from.
    void DropRoom()
    {
        if (litRoom != kNoRoom)
            lit.resize(litRoom);
        litRoom = kNoRoom;
    }
};
using FrameCommand = std::variant<RenderStateChange, StageStateChange, BoundTexture, TransformChange, Viewport,
                                  DirectionalLight, LightSwitch, Material, ClearCommand, DrawCommand>;

/// The device's state at the start of a kept frame, which decides with its calls what the frame shows.
struct StartState {
    std::array<std::uint32_t, static_cast<std::size_t>(RenderState::Count)> states{};
    std::array<std::array<std::uint32_t, static_cast<std::size_t>(StageState::Count)>, kTextureStages> stages{};
    std::array<Matrix4, 3> transforms{};
    Viewport viewport;
    DirectionalLight light;
    bool lightOn = false;
    Material material;
    std::array<std::uint64_t, kTextureStages> textures{};
    bool operator==(const StartState&) const = default;
};

/// The pixels that a quad on the screen can touch, with a pixel to spare on each side.
Rect ScreenBounds(std::span<const ScreenVertex> vertices, Size target)
{
    const Rect whole = Rect::At({}, target);
    float left = 1e9F, top = 1e9F, right = -1e9F, bottom = -1e9F;
    for (const ScreenVertex& v : vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e6F || std::abs(v.y) > 1e6F)
            return whole;
        left = std::min(left, v.x);
        top = std::min(top, v.y);
        right = std::max(right, v.x);
        bottom = std::max(bottom, v.y);
    }
    return Rect{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1}
        .Intersect(whole);
}

/// The corners of the draw's triangle `t`, by their place in its list, strip or fan.
std::array<std::size_t, 3> TriangleCorners(Primitive primitive, std::size_t t)
{
    if (primitive == Primitive::TriangleList)
        return {t * 3, t * 3 + 1, t * 3 + 2};
    if (primitive == Primitive::TriangleStrip)
        return {t, t + 1, t + 2};
    return {0, t + 1, t + 2};
}

/// Where the texels from `u0`, `v0` to `u1`, `v1` land on the screen across the triangle `a`, `b`, `c`, within the
/// pixels the triangle covers; empty for a triangle with no area, nullopt for one that shows a line of texels.
std::optional<Rect> TriangleAreaOfTexels(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                         std::array<float, 4> texels, Size target)
{
    const auto [u0, v0, u1, v1] = texels;
    // x and y as straight functions of u and v across the triangle.
    const float du1 = b.u - a.u, dv1 = b.v - a.v, du2 = c.u - a.u, dv2 = c.v - a.v;
    const float det = du1 * dv2 - du2 * dv1;
    if (std::abs(det) < 1e-9F) {
        const float spread = std::abs(b.x - a.x) + std::abs(b.y - a.y) + std::abs(c.x - a.x) + std::abs(c.y - a.y);
        if (spread < 1e-3F)
            return Rect{};
        return std::nullopt;
    }
    float left = 1e9F, top = 1e9F, right = -1e9F, bottom = -1e9F;
    for (const float u : {u0, u1}) {
        for (const float v : {v0, v1}) {
            const float s = ((u - a.u) * dv2 - (v - a.v) * du2) / det;
            const float r = ((v - a.v) * du1 - (u - a.u) * dv1) / det;
            const float x = a.x + s * (b.x - a.x) + r * (c.x - a.x);
            const float y = a.y + s * (b.y - a.y) + r * (c.y - a.y);
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    const Rect triangle = ScreenBounds(std::array<ScreenVertex, 3>{a, b, c}, target);
    const Rect mapped{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                      static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
    return mapped.Intersect(triangle);
}

/// Where the texels of `changed` land on the screen when a draw of screen vertices shows a texture of `size`;
/// `bounds` wherever that cannot be worked out from straight triangles that show each texel once.
Rect ScreenAreaOfTexels(std::span<const ScreenVertex> vertices, std::span<const std::uint16_t> indices,
                        Primitive primitive, Size size, const Rect& changed, const Rect& bounds)
{
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    if (primitive == Primitive::LineList || count < 3 || count > 64 || size.IsEmpty())
        return bounds;
    const auto at = [&](std::size_t i) -> const ScreenVertex* {
        const std::size_t index = indices.empty() ? i : indices[i];
        return index < vertices.size() ? &vertices[index] : nullptr;
    };
    const float rhw = vertices[0].rhw;
    for (const ScreenVertex& v : vertices) {
        // Perspective bends the texels; a wrapping texture shows them more than once.
        if (v.rhw != rhw || v.u < -0.001F || v.u > 1.001F || v.v < -0.001F || v.v > 1.001F)
            return bounds;
    }
    // A texel more on each side, for filtering.
    const std::array<float, 4> texels = {static_cast<float>(changed.left - 1) / static_cast<float>(size.width),
                                         static_cast<float>(changed.top - 1) / static_cast<float>(size.height),
                                         static_cast<float>(changed.right + 1) / static_cast<float>(size.width),
                                         static_cast<float>(changed.bottom + 1) / static_cast<float>(size.height)};
    Rect area;
    const std::size_t triangles = primitive == Primitive::TriangleList ? count / 3 : count - 2;
    for (std::size_t t = 0; t < triangles; ++t) {
        const auto corner = TriangleCorners(primitive, t);
        const ScreenVertex* a = at(corner[0]);
        const ScreenVertex* b = at(corner[1]);
        const ScreenVertex* c = at(corner[2]);
        const std::optional<Rect> part = a != nullptr && b != nullptr && c != nullptr
                                             ? TriangleAreaOfTexels(*a, *b, *c, texels, {bounds.right, bounds.bottom})
                                             : std::nullopt;
        if (!part)
            return bounds;
        area = area.Union(*part);
    }
    return area.Intersect(bounds);
}

// A kept frame is drawn in batches. Its draws are taken in order; each joins the latest batch that draws exactly
// as it does, where it may pass every draw in between: one that touches none of the same pixels, or one that
// neither reads nor writes what the other writes (a draw that only lays depth, and one that paints colour without
// a depth test). Clears end the batches. What the target shows is the same to the bit, with a handful of programs
// and one draw for each batch, from buffers that are filled once a frame.

/// Everything that decides what a draw puts on the target.
struct DrawState {
    std::array<std::uint32_t, static_cast<std::size_t>(RenderState::Count)> states{};
    std::array<std::array<std::uint32_t, static_cast<std::size_t>(StageState::Count)>, kTextureStages> stages{};
    std::array<GlTexture*, kTextureStages> textures{};
    std::array<Matrix4, 3> transforms{};
    Viewport viewport;
    DirectionalLight light;
    bool lightOn = false;
    Material material;

    std::uint32_t State(RenderState state) const { return states[static_cast<std::size_t>(state)]; }
};

/// What a draw does with the target's colour and depth.
struct TargetAccess {
    bool readsColor = false;
    bool writesColor = false;
    bool readsDepth = false;
    bool writesDepth = false;
};

TargetAccess AccessOf(const DrawState& look)
{
    const auto source = static_cast<BlendFactor>(look.State(RenderState::SourceBlend));
    const auto dest = static_cast<BlendFactor>(look.State(RenderState::DestBlend));
    const auto readsTarget = [](BlendFactor factor) {
        return factor == BlendFactor::DestColor || factor == BlendFactor::InvDestColor ||
               factor == BlendFactor::DestAlpha || factor == BlendFactor::InvDestAlpha;
    };
    const bool blend = look.State(RenderState::AlphaBlendEnable) != 0;
    // Blending zero of the new colour with all of the old leaves the colour as it is.
    const bool keeps = blend && source == BlendFactor::Zero && dest == BlendFactor::One;
    const bool depth = look.State(RenderState::ZEnable) != 0;
    TargetAccess access;
    access.writesColor = !keeps;
    access.readsColor = blend && !keeps && (dest != BlendFactor::Zero || readsTarget(source));
    access.readsDepth = depth && static_cast<CompareFunc>(look.State(RenderState::ZFunc)) != CompareFunc::Always;
    access.writesDepth = depth && look.State(RenderState::ZWriteEnable) != 0;
    return access;
}

/// Whether the order of two draws that touch the same pixels can change what those pixels show.
bool OrderMatters(const TargetAccess& a, const TargetAccess& b)
{
    return (a.writesColor && (b.readsColor || b.writesColor)) || (b.writesColor && a.readsColor) ||
           (a.writesDepth && (b.readsDepth || b.writesDepth)) || (b.writesDepth && a.readsDepth);
}

/// What is known of an alpha that the stages work with: always 1, always 0 or 1, or anything.
enum class AlphaKind : std::uint8_t { One, Binary, Other };

AlphaKind Product(AlphaKind a, AlphaKind b)
{
    if (a == AlphaKind::Other || b == AlphaKind::Other)
        return AlphaKind::Other;
    return a == AlphaKind::One && b == AlphaKind::One ? AlphaKind::One : AlphaKind::Binary;
}

/// The alpha that a stage's texture gives: 1 throughout for a texture without alpha, 0 or 1 for one bit of alpha
/// read texel by texel; filtering or smaller levels mix them.
AlphaKind TextureAlpha(const DrawState& look, std::size_t stage)
{
    const GlTexture* texture = look.textures[stage];
    if (texture == nullptr)
        return AlphaKind::One;
    const PixelFormat format = texture->GetFormat();
    if (format == PixelFormat::Rgb565 || format == PixelFormat::Rgb888)
        return AlphaKind::One;
    const auto filter = [&](StageState state) {
        return static_cast<TextureFilter>(look.stages[stage][static_cast<std::size_t>(state)]);
    };
    const bool texelByTexel = filter(StageState::MinFilter) != TextureFilter::Linear &&
                              filter(StageState::MagFilter) != TextureFilter::Linear &&
                              (texture->GetMipLevels() == 1 || filter(StageState::MipFilter) == TextureFilter::None);
    return format == PixelFormat::Argb1555 && texelByTexel ? AlphaKind::Binary : AlphaKind::Other;
}

/// The alpha that the stages give, as the stage program works it out, for vertex colours of `diffuse` alpha.
AlphaKind AlphaOfStages(const DrawState& look, AlphaKind diffuse)
{
    const AlphaKind factor = look.State(RenderState::TextureFactor) >> 24 == 255 ? AlphaKind::One : AlphaKind::Other;
    AlphaKind current = diffuse;
    for (std::size_t stage = 0; stage < kShaderStages; ++stage) {
        const auto& states = look.stages[stage];
        const auto at = [&](StageState state) { return states[static_cast<std::size_t>(state)]; };
        if (static_cast<TextureOp>(at(StageState::ColorOp)) == TextureOp::Disable)
            break;
        const auto argument = [&](std::uint32_t which) {
            switch (static_cast<TextureArg>(which)) {
            case TextureArg::Diffuse:
                return diffuse;
            case TextureArg::Current:
                return current;
            case TextureArg::Texture:
                return TextureAlpha(look, stage);
            case TextureArg::Factor:
                break;
            }
            return factor;
        };
        const AlphaKind a = argument(at(StageState::AlphaArg1));
        const AlphaKind b = argument(at(StageState::AlphaArg2));
        switch (static_cast<TextureOp>(at(StageState::AlphaOp))) {
        case TextureOp::Disable:
            break;
        case TextureOp::SelectArg1:
            current = a;
            break;
        case TextureOp::SelectArg2:
            current = b;
            break;
        case TextureOp::Modulate:
        case TextureOp::Modulate2x:
        case TextureOp::Modulate4x:
            current = Product(a, b);
            break;
        case TextureOp::Add:
            current = a == AlphaKind::One || b == AlphaKind::One ? AlphaKind::One : Product(a, b);
            break;
        }
    }
    return current;
}

/// Whether the stages give white throughout, for vertex colours that are all white where `whiteDiffuse`.
bool StagesGiveWhite(const DrawState& look, bool whiteDiffuse)
{
    const bool factor = (look.State(RenderState::TextureFactor) & 0xFFFFFFU) == 0xFFFFFFU;
    bool current = whiteDiffuse;
    for (std::size_t stage = 0; stage < kShaderStages; ++stage) {
        const auto& states = look.stages[stage];
        const auto at = [&](StageState state) { return states[static_cast<std::size_t>(state)]; };
        const auto op = static_cast<TextureOp>(at(StageState::ColorOp));
        if (op == TextureOp::Disable)
            break;
        const auto argument = [&](std::uint32_t which) {
            switch (static_cast<TextureArg>(which)) {
            case TextureArg::Diffuse:
                return whiteDiffuse;
            case TextureArg::Current:
                return current;
            case TextureArg::Texture:
                return look.textures[stage] == nullptr || look.textures[stage]->IsWhite();
            case TextureArg::Factor:
                break;
            }
            return factor;
        };
        const bool a = argument(at(StageState::ColorArg1));
        const bool b = argument(at(StageState::ColorArg2));
        // Products of white stay white, however often doubled; adding to white stays white.
        current = op == TextureOp::SelectArg1   ? a
                  : op == TextureOp::SelectArg2 ? b
                  : op == TextureOp::Add        ? a || b
                                                : a && b;
    }
    return current;
}

/// Whether a draw of this kind of vertex comes out the same with either state. Vertices on the screen are not
/// placed by the matrices, and only lit ones are lit. Where `samePage`, the first stage's textures are in the same
/// page, which the draws take their texels from.
bool DrawsAlike(const DrawState& a, const DrawState& b, int kind, bool samePage = false)
{
    for (std::size_t i = 0; i < a.states.size(); ++i) {
        const auto state = static_cast<RenderState>(i);
        if (state == RenderState::DitherEnable || state == RenderState::ColorVertex)
            continue;
        if (kind != 2 &&
            (state == RenderState::Lighting || state == RenderState::Ambient || state == RenderState::NormalizeNormals))
            continue;
        if (a.states[i] != b.states[i])
            return false;
    }
    for (std::size_t stage = 0; stage < kShaderStages; ++stage) {
        if (a.stages[stage] != b.stages[stage] || (a.textures[stage] != b.textures[stage] && (stage > 0 || !samePage)))
            return false;
    }
    if (!(a.viewport == b.viewport))
        return false;
    if (kind != 0 && a.transforms != b.transforms)
        return false;
    return kind != 2 || (a.light == b.light && a.lightOn == b.lightOn && a.material == b.material);
}

/// Vertices transformed by the matrices that can be placed on the screen cheaply enough to sort them, and to find
/// what of the frame a draw changed.
constexpr std::size_t kMostPlacedVertices = 16384;
constexpr std::size_t kMostDamageVertices = 16384;

/// What places vertices by these matrices: world x view x projection.
Matrix4 PlacingOf(const std::array<Matrix4, 3>& transforms)
{
    return transforms[static_cast<std::size_t>(TransformKind::World)] *
           transforms[static_cast<std::size_t>(TransformKind::View)] *
           transforms[static_cast<std::size_t>(TransformKind::Projection)];
}

Matrix4 PlacingOf(const DrawState& look)
{
    return PlacingOf(look.transforms);
}

/// The pixels of `whole`, a viewport, that vertices placed by `all` can touch, with two to spare on each side; the
/// whole viewport where any of them lies behind the eye.
template <class Vertex>
Rect PlacedBounds(std::span<const Vertex> vertices, const Matrix4& all, const Rect& whole)
{
    // Four vertices at a time, so that their divisions go out as one; the last vertex fills the lanes left over.
    using Lanes = float __attribute__((vector_size(16)));
    using Mask = std::int32_t __attribute__((vector_size(16)));
    const auto& m = all.m;
    Lanes lefts = Lanes{} + 1e9F, tops = lefts, rights = Lanes{} - 1e9F, bottoms = rights;
    Mask placed = Mask{} - 1;
    const std::size_t last = vertices.size() - 1;
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        const Vertex& a = vertices[i];
        const Vertex& b = vertices[std::min(i + 1, last)];
        const Vertex& c = vertices[std::min(i + 2, last)];
        const Vertex& d = vertices[std::min(i + 3, last)];
#if defined(__SSE2__)
        // The first four numbers of each, turned into a row of x, one of y and one of z.
        static_assert(offsetof(Vertex, x) == 0 && offsetof(Vertex, y) == 4 && offsetof(Vertex, z) == 8);
        __m128 ra = _mm_loadu_ps(&a.x), rb = _mm_loadu_ps(&b.x), rc = _mm_loadu_ps(&c.x), rd = _mm_loadu_ps(&d.x);
        _MM_TRANSPOSE4_PS(ra, rb, rc, rd);
        const auto vx = reinterpret_cast<Lanes>(ra);
        const auto vy = reinterpret_cast<Lanes>(rb);
        const auto vz = reinterpret_cast<Lanes>(rc);
#else
        const Lanes vx{a.x, b.x, c.x, d.x};
        const Lanes vy{a.y, b.y, c.y, d.y};
        const Lanes vz{a.z, b.z, c.z, d.z};
#endif
        // As the vertex shader reads the matrix: column by column.
        const Lanes x = m[0] * vx + m[4] * vy + m[8] * vz + m[12];
        const Lanes y = m[1] * vx + m[5] * vy + m[9] * vz + m[13];
        const Lanes w = m[3] * vx + m[7] * vy + m[11] * vz + m[15];
        const Lanes sx = x / w;
        const Lanes sy = -(y / w);
        // False for a vertex behind the eye, one far off, and anything not finite.
        placed &= (w > 1e-6F) & (sx <= 1e4F) & (sx >= -1e4F) & (sy <= 1e4F) & (sy >= -1e4F);
        lefts = sx < lefts ? sx : lefts;
        rights = rights < sx ? sx : rights;
        tops = sy < tops ? sy : tops;
        bottoms = bottoms < sy ? sy : bottoms;
    }
    float left = lefts[0], top = tops[0], right = rights[0], bottom = bottoms[0];
    for (int k = 0; k < 4; ++k) {
        if (placed[k] == 0)
            return whole;
        left = std::min(left, lefts[k]);
        right = std::max(right, rights[k]);
        top = std::min(top, tops[k]);
        bottom = std::max(bottom, bottoms[k]);
    }
    const auto width = static_cast<float>(whole.Width());
    const auto height = static_cast<float>(whole.Height());
    const auto column = [&](float at) { return static_cast<float>(whole.left) + (at + 1.0F) * 0.5F * width; };
    const auto row = [&](float at) { return static_cast<float>(whole.top) + (at + 1.0F) * 0.5F * height; };
    return Rect{static_cast<int>(std::floor(column(left))) - 2, static_cast<int>(std::floor(row(top))) - 2,
                static_cast<int>(std::ceil(column(right))) + 2, static_cast<int>(std::ceil(row(bottom))) + 2}
        .Intersect(whole);
}

/// A vertex's place on the target, in pixels.
struct PlacedVertex {
    float x = 0, y = 0;
    bool placed = false; ///< False where it lies behind the eye or out of reach.
};

/// Where vertices transformed by the state's matrices land on the target, by the same arithmetic as `PlacedBounds`.
template <class Vertex>
void PlaceOnTarget(std::span<const Vertex> vertices, const DrawState& look, std::vector<PlacedVertex>& placed)
{
    const Rect whole = look.viewport.area;
    const Matrix4 all = PlacingOf(look);
    const auto& m = all.m;
    const auto width = static_cast<float>(whole.Width());
    const auto height = static_cast<float>(whole.Height());
    for (const Vertex& v : vertices) {
        const float x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        const float y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        const float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
        const float sx = x / w;
        const float sy = y / w;
        if (!(w > 1e-6F) || !std::isfinite(sx) || !std::isfinite(sy) || std::abs(sx) > 1e4F || std::abs(sy) > 1e4F) {
            placed.push_back({});
            continue;
        }
        placed.push_back({static_cast<float>(whole.left) + (sx + 1.0F) * 0.5F * width,
                          static_cast<float>(whole.top) + (-sy + 1.0F) * 0.5F * height, true});
    }
}

/// Whether the triangle or line with these corners can touch `area`, with two pixels to spare on each side; true
/// where a corner could not be placed.
bool CanTouch(std::initializer_list<const PlacedVertex*> corners, const Rect& area)
{
    float left = 1e9F, top = 1e9F, right = -1e9F, bottom = -1e9F;
    for (const PlacedVertex* corner : corners) {
        if (!corner->placed)
            return true;
        left = std::min(left, corner->x);
        right = std::max(right, corner->x);
        top = std::min(top, corner->y);
        bottom = std::max(bottom, corner->y);
    }
    return Rect{static_cast<int>(std::floor(left)) - 2, static_cast<int>(std::floor(top)) - 2,
                static_cast<int>(std::ceil(right)) + 2, static_cast<int>(std::ceil(bottom)) + 2}
        .Overlaps(area);
}

/// The texture factors of a draw that brightens the target by its colour, given one after the other with nothing
/// else changed; one factor for a draw that goes out as it was given.
struct BrightenPasses {
    std::array<std::uint32_t, kMostBrightenPasses> factors{};
    std::size_t count = 0;
    bool operator==(const BrightenPasses&) const = default;
};

/// A draw that takes its first stage's texels from its texture itself.
constexpr std::size_t kNoPage = ~std::size_t{0};
/// Where a vertex's picture lies in its page: the first texel's column and row, the width and the height.
using PageVertex = std::array<std::uint16_t, 4>;

/// A draw of the kept frame, with the state it goes out with and the pixels it can touch.
struct SortedDraw {
    const DrawCommand* draw = nullptr;
    std::size_t look = 0;
    Rect bounds;
    std::size_t next = 0; ///< The next draw of its batch; 0 for none (the first draw heads a batch).
    BrightenPasses passes;
    std::size_t page = kNoPage;
};

/// Where the triangles or lines of a batch lie in the frame's index buffer.
struct IndexRange {
    std::size_t start = 0;
    std::size_t count = 0;
    /// Where the range is the kept indices of one draw, as they came, numbered from this vertex; -1 otherwise.
    std::ptrdiff_t firstVertex = -1;
};

/// Draws that go out as one, or a clear between them.
struct Batch {
    const ClearCommand* clear = nullptr;
    std::size_t look = 0;
    int kind = 0;
    bool lines = false;
    TargetAccess access;
    Rect bounds;
    std::size_t first = 0; ///< The first and the last draw, by their place among the frame's draws.
    std::size_t last = 0;
    BrightenPasses passes;
    std::size_t page = kNoPage;
    /// Its draws go out from the last to the first, each at a depth nearer than those before it, with the depth
    /// cleared first within `depthCleared`.
    bool byDepth = false;
    Rect depthCleared;
};

/// The fewest pictures that a batch sends by depth.
constexpr std::size_t kLeastSentByDepth = 16;

/// The fewest pixels that a picture must cover for the draws beneath it to be looked for.
constexpr long kLeastCovered = 32 * 32;

/// How many batches back a draw looks for one that it may join.
constexpr std::size_t kMostBatchesPassed = 96;
/// How many draws' pixels it compares its own with on the way.
constexpr std::size_t kMostDrawsCompared = 768;

class GlDevice final : public GlRenderDevice, private TextureWatcher {
public:
    GlDevice(Size target, GLuint framebuffer, std::function<void()> present)
        : target_(target), framebuffer_(framebuffer), shownFramebuffer_(framebuffer), present_(std::move(present))
    {
        SetDefaults();
        shared_->watcher = this;
    }

    ~GlDevice() override
    {
        shared_->watcher = nullptr;
        shared_->contextAlive = false;
        shared_->pages.ContextGone();
        kept_.reset();
        for (const auto& [setup, program] : programs_)
            glDeleteProgram(program.program);
        glDeleteProgram(copyProgram_);
        glDeleteVertexArrays(static_cast<GLsizei>(vertexArrays_.size()), vertexArrays_.data());
        glDeleteVertexArrays(1, &emptyArray_);
        glDeleteBuffers(static_cast<GLsizei>(vertexBuffers_.size()), vertexBuffers_.data());
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteBuffers(static_cast<GLsizei>(placeBuffers_.size()), placeBuffers_.data());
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
        GLint bufferTexels = 0;
        glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &bufferTexels);
        shared_->pages.SetLargest(maxTexture_, bufferTexels);
        glGenBuffers(static_cast<GLsizei>(vertexBuffers_.size()), vertexBuffers_.data());
        glGenBuffers(1, &indexBuffer_);
        glGenBuffers(static_cast<GLsizei>(placeBuffers_.size()), placeBuffers_.data());
        glGenVertexArrays(static_cast<GLsizei>(vertexArrays_.size()), vertexArrays_.data());
        glGenVertexArrays(1, &emptyArray_);
        DescribeVertices();
        boundArray_ = vertexArrays_[2];
        // Lit vertices carry no colour of their own: the attribute's constant value stands for it.
        glVertexAttrib4f(1, 1.0F, 1.0F, 1.0F, 1.0F);
        glGenTextures(1, &backBufferTexture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // The window's back buffer holds nothing after a swap; frames are kept in a framebuffer of the device's own.
        if (framebuffer_ == 0)
            MakeKeptFramebuffer();
        canKeep_ = framebuffer_ != 0;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        fetchesTarget_ = ReadsTargetAsItBlends();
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
        if (LeftAsItIs(keptLeaves_.states[static_cast<std::size_t>(state)], value))
            return;
        if (!Kept(RenderStateChange{state, value}))
            Do(RenderStateChange{state, value});
    }

    void SetTextureStageState(int stage, StageState state, std::uint32_t value) override
    {
        if (Recorded(StageStateChange{stage, state, value}) || stage < 0 || stage >= kTextureStages ||
            state >= StageState::Count)
            return;
        if (LeftAsItIs(keptLeaves_.stages[static_cast<std::size_t>(stage)][static_cast<std::size_t>(state)], value))
            return;
        if (!Kept(StageStateChange{stage, state, value}))
            Do(StageStateChange{stage, state, value});
    }

    void SetTexture(int stage, DeviceTexture* texture) override
    {
        if (Recorded(TextureChange{stage, texture}) || stage < 0 || stage >= kTextureStages)
            return;
        // Every texture of this device is one of ours.
        auto* ours = static_cast<GlTexture*>(texture);
        if (mode_ == FrameMode::Kept) {
            keptBound_[static_cast<std::size_t>(stage)] = ours;
            if (ours != nullptr)
                ours->frameUsed = frameNumber_;
            frame_.emplace_back(BoundTexture{stage, ours, ours != nullptr ? ours->GetSerial() : 0});
            return;
        }
        Do(BoundTexture{stage, ours, 0});
    }

    void SetTransform(TransformKind kind, const Matrix4& matrix) override
    {
        if (Recorded(TransformChange{kind, matrix}) ||
            LeftAsItIs(keptLeaves_.transforms[static_cast<std::size_t>(kind)], matrix))
            return;
        if (!Kept(TransformChange{kind, matrix}))
            Do(TransformChange{kind, matrix});
    }

    void SetViewport(const Viewport& viewport) override
    {
        if (Recorded(viewport))
            return;
        const Viewport inside{viewport.area.Intersect(Rect::At({}, target_)), viewport.minZ, viewport.maxZ};
        if (mode_ == FrameMode::Kept)
            keptLeaves_.viewport = inside;
        if (!Kept(inside))
            Do(inside);
    }

    void SetLight(const DirectionalLight& light) override
    {
        if (Recorded(light))
            return;
        if (!Kept(light))
            Do(light);
    }

    void EnableLight(bool on) override
    {
        if (Recorded(LightSwitch{on}))
            return;
        if (!Kept(LightSwitch{on}))
            Do(LightSwitch{on});
    }

    void SetMaterial(const Material& material) override
    {
        if (Recorded(material))
            return;
        if (!Kept(material))
            Do(material);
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
        ClearCommand clear{{rects.begin(), rects.end()}, flags, color, z};
        const Rect whole = Rect::At({}, target_);
        const bool everything =
            rects.empty() || std::ranges::any_of(rects, [&](const Rect& r) { return r.Intersect(whole) == whole; });
        const bool fresh = canKeep_ && (flags & kClearTarget) != 0 && (flags & kClearDepth) != 0 && everything;
        if (mode_ == FrameMode::Kept && fresh && KeptViewport().area == whole) {
            // A frame that was never shown (the window is minimized) is cleared away: only its states stay.
            DrawKept(Rect{});
            frame_.clear();
            bytes_.Clear();
            StartKeeping();
        } else if (mode_ == FrameMode::Open) {
            if (fresh && viewport_.area == whole)
                StartKeeping();
            else
                mode_ = FrameMode::Direct;
        }
        if (!Kept(std::move(clear)))
            DoClear(rects, flags, color, z);
    }

    void DoClear(std::span<const Rect> rects, std::uint8_t flags, DeviceColor color, float z)
    {
        const auto [r, g, b, a] = Channels(color);
        glClearColor(r, g, b, a);
        glClearDepth(z);
        DepthMask(true);
        ColorMask(true);
        glEnable(GL_SCISSOR_TEST);
        const GLbitfield mask = ((flags & kClearTarget) != 0 ? GL_COLOR_BUFFER_BIT : 0U) |
                                ((flags & kClearDepth) != 0 ? GL_DEPTH_BUFFER_BIT : 0U);
        const auto clear = [&](const Rect& rect) {
            const Rect area = rect.Intersect(viewport_.area).Intersect(scissor_.value_or(viewport_.area));
            if (area.IsEmpty())
                return;
            glScissor(area.left, RowOf(area), area.Width(), area.Height());
            glClear(mask);
        };
        if (rects.empty())
            clear(viewport_.area);
        for (const Rect& rect : rects)
            clear(rect);
        ApplyScissor();
    }

    bool BeginScene() override { return true; }
    void EndScene() override {}

    void Draw(Primitive primitive, VertexList vertices, std::span<const std::uint16_t> indices) override
    {
        const std::size_t count = std::visit([](const auto& list) { return list.size(); }, vertices);
        if (count == 0)
            return;
        if (mode_ == FrameMode::Open)
            mode_ = FrameMode::Direct;
        if (mode_ == FrameMode::Kept) {
            Keep(primitive, vertices, indices);
            return;
        }
        DoDraw(primitive, vertices, indices);
    }

    void DoDraw(Primitive primitive, VertexList vertices, std::span<const std::uint16_t> indices)
    {
        const int kind = static_cast<int>(vertices.index());
        const std::size_t count = std::visit([](const auto& list) { return list.size(); }, vertices);
        drawPage_ = PageOf(CurrentLook(), vertices);
        const bool prepared = PrepareDraw(kind);
        if (prepared && drawPage_ != kNoPage) {
            pagePlaces_.assign(count, PlaceOf(*shared_->bound[0]));
            SendPlaces(kind);
        }
        drawPage_ = kNoPage;
        if (!prepared)
            return;
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[static_cast<std::size_t>(kind)]);
        std::visit(
            [](const auto& list) {
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size_bytes()), list.data(), GL_STREAM_DRAW);
            },
            vertices);
        ++counting_.uploads;
        if (!indices.empty())
            ++counting_.uploads;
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
        // What is there now is read: the frame so far is drawn.
        LeaveKeeping();
        const int pitch = target_.width * 2;
        backBuffer_.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(target_.height));
        std::vector<std::uint8_t> upsideDown(backBuffer_.size());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glReadPixels(0, 0, target_.width, target_.height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, upsideDown.data());
        for (int y = 0; y < target_.height; ++y)
            std::memcpy(backBuffer_.data() + static_cast<std::ptrdiff_t>(y) * pitch,
                        upsideDown.data() +
                            static_cast<std::ptrdiff_t>(upsideDown_ ? y : target_.height - 1 - y) * pitch,
                        static_cast<std::size_t>(pitch));
        backBufferLocked_ = true;
        readBack_ = backBuffer_;
        return {backBuffer_.data(), pitch, target_, PixelFormat::Rgb565};
    }

    void UnlockBackBuffer() override
    {
        if (!std::exchange(backBufferLocked_, false))
            return;
        // Pixels read and left as they were need not be drawn again.
        if (backBuffer_ == readBack_)
            return;
        // What is written back is no longer the last frame as it was kept.
        previousKept_ = false;
        ActiveUnit(0);
        glBindTexture(GL_TEXTURE_2D, backBufferTexture_);
        shared_->onUnit[0] = 0;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, target_.width, target_.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     backBuffer_.data());
        Toggle(sent_.blend, GL_BLEND, false);
        ColorMask(true);
        Toggle(sent_.depthTest, GL_DEPTH_TEST, false);
        Toggle(sent_.cull, GL_CULL_FACE, false);
        PolygonMode(GL_FILL);
        glViewport(0, 0, target_.width, target_.height);
        sentViewport_.reset();
        UseGlProgram(copyProgram_);
        glUniform1f(glGetUniformLocation(copyProgram_, "yScale"), upsideDown_ ? -1.0F : 1.0F);
        BindArray(emptyArray_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ApplyViewport();
    }

    /// The textures that a draw bound alone leave their pages, so that no texture keeps two copies on the card;
    /// those that were drawn as they could be from a page join one, where another of the same texels on the card
    /// did too or a page of them is there.
    void LeavePages()
    {
        if (shared_->drawnAlone.empty() && shared_->wantingPages.empty())
            return;
        bool moved = !shared_->drawnAlone.empty();
        for (GlTexture* texture : std::exchange(shared_->drawnAlone, {}))
            texture->LeavePage();
        std::vector<GlTexture*> wanting = std::exchange(shared_->wantingPages, {});
        std::erase_if(wanting, [](const GlTexture* texture) { return !texture->MayJoinPage(); });
        for (GlTexture* texture : wanting) {
            const auto alike = std::ranges::count_if(
                wanting, [&](const GlTexture* other) { return other->CardFormat() == texture->CardFormat(); });
            if (alike > 1 || shared_->pages.Holds(texture->CardFormat())) {
                texture->JoinPage();
                moved = true;
            }
        }
        // Storage made, grown or let go may have taken a unit's place.
        if (moved)
            shared_->onUnit = {};
    }

    void ShowAgain() override { shownAgain_ = true; }
    GlFrameCounts GetLastFrameCounts() const override { return lastCounts_; }

    std::span<LitVertex> LitVerticesInPlace(std::size_t count) override
    {
        if (mode_ != FrameMode::Kept || count == 0)
            return {};
        bytes_.DropRoom();
        bytes_.litRoom = bytes_.lit.size();
        bytes_.lit.resize(bytes_.litRoom + count);
        return std::span<LitVertex>(bytes_.lit).subspan(bytes_.litRoom);
    }

    std::vector<std::uint8_t> ReadShownFrame() override
    {
        const auto row = static_cast<std::size_t>(target_.width) * 3;
        std::vector<std::uint8_t> read(row * static_cast<std::size_t>(target_.height));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glReadPixels(0, 0, target_.width, target_.height, GL_RGB, GL_UNSIGNED_BYTE, read.data());
        std::vector<std::uint8_t> rows(read.size());
        for (int y = 0; y < target_.height; ++y)
            std::memcpy(rows.data() + static_cast<std::size_t>(y) * row,
                        read.data() + static_cast<std::size_t>(upsideDown_ ? y : target_.height - 1 - y) * row, row);
        return rows;
    }

    void Present() override
    {
        const std::optional<std::vector<Rect>> changed = DrawFrameToShow();
        frame_.clear();
        bytes_.Clear();
        mode_ = FrameMode::Open;
        ++frameNumber_;
        lastCounts_ = std::exchange(counting_, {});
        LeavePages();
        for (GlTexture* texture : shared_->changed)
            texture->Shown();
        shared_->changed.clear();
        if (framebuffer_ == shownFramebuffer_) {
            if (present_)
                present_();
            return;
        }
        const bool again = std::exchange(shownAgain_, false);
        // The window shows the kept frame already.
        if (changed && changed->empty() && shown_ && !again)
            return;
        ShowFrame(shown_ && !again ? changed : std::nullopt);
        shown_ = true;
    }

    void ShowInParts(std::function<void(std::span<const Rect>)> show) override
    {
        showParts_ = std::move(show);
        backHolds_ = false;
    }

private:
    /// Draws what is left of a kept frame, which is kept as the last one; gives the parts of it that differ from
    /// the frame before, where they are known.
    std::optional<std::vector<Rect>> DrawFrameToShow()
    {
        if (mode_ != FrameMode::Kept) {
            previousKept_ = false;
            return std::nullopt;
        }
        std::optional<std::vector<Rect>> changed;
        const std::optional<Rect> damage = Damage();
        if (damage) {
            changed = damage->IsEmpty() ? std::vector<Rect>() : damage_.Areas();
            for (const Rect& part : *changed)
                counting_.drawnPixels += static_cast<long>(part.Width()) * part.Height();
            DrawKept(damage, true, *changed);
        } else {
            counting_.drawnPixels = static_cast<long>(target_.width) * target_.height;
            DrawKept(damage, true);
        }
        std::swap(previous_, frame_);
        std::swap(previousBytes_, bytes_);
        previousStart_ = start_;
        previousKept_ = true;
        return changed;
    }

    /// Copies the kept frame into the window and shows it there: only the parts that changed where they are known,
    /// the window can show parts and its back buffer holds the frame shown before.
    void ShowFrame(const std::optional<std::vector<Rect>>& changed)
    {
        const Rect whole = Rect::At({}, target_);
        std::vector<Rect> parts;
        if (showParts_ && backHolds_ && changed) {
            for (const Rect& part : *changed)
                if (const Rect inside = part.Intersect(whole); !inside.IsEmpty())
                    parts.push_back(inside);
        } else {
            parts.push_back(whole);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shownFramebuffer_);
        // The kept frame's rows run from the top, the window's from the bottom.
        for (const Rect& part : parts) {
            const GLint row = RowOf(part);
            glBlitFramebuffer(part.left, row, part.right, row + part.Height(), part.left, target_.height - row,
                              part.right, target_.height - row - part.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        if (showParts_) {
            showParts_(parts);
            backHolds_ = true;
        } else if (present_) {
            present_();
        }
    }

    enum class FrameMode : std::uint8_t {
        Open,   ///< Nothing drawn since the last frame was shown.
        Kept,   ///< Began with a clear of everything: the calls are kept until the frame is shown.
        Direct, ///< Drawn as called.
    };

    /// The states, stage states, matrices and viewport that the calls of the frame kept so far leave.
    struct KeptLeaves {
        std::array<std::uint32_t, static_cast<std::size_t>(RenderState::Count)> states{};
        std::array<std::array<std::uint32_t, static_cast<std::size_t>(StageState::Count)>, kTextureStages> stages{};
        std::array<Matrix4, 3> transforms{};
        Viewport viewport;
    };

    /// Whether a change, made while a frame is kept, sets what the kept calls leave as it is: most of a frame's
    /// changes do, and are not kept, since following them later for every draw costs more than it gives.
    /// Otherwise it notes the change.
    template <class Value>
    bool LeftAsItIs(Value& left, const Value& value)
    {
        if (mode_ != FrameMode::Kept)
            return false;
        // Bit for bit, so that a matrix with a zero of the other sign is kept.
        if (std::memcmp(&left, &value, sizeof(Value)) == 0)
            return true;
        left = value;
        return false;
    }

    template <class Command>
    bool Kept(Command&& command)
    {
        if (mode_ != FrameMode::Kept)
            return false;
        frame_.emplace_back(std::forward<Command>(command));
        return true;
    }

    void Do(const RenderStateChange& c) { states_[static_cast<std::size_t>(c.state)] = c.value; }
    void Do(const StageStateChange& c)
    {
        stageStates_[static_cast<std::size_t>(c.stage)][static_cast<std::size_t>(c.state)] = c.value;
    }
    void Do(const BoundTexture& c) { shared_->bound[static_cast<std::size_t>(c.stage)] = c.texture; }
    void Do(const TransformChange& c) { transforms_[static_cast<std::size_t>(c.kind)] = c.matrix; }
    void Do(const Viewport& c)
    {
        viewport_ = c;
        ApplyViewport();
    }
    void Do(const DirectionalLight& c) { light_ = c; }
    void Do(const LightSwitch& c) { lightOn_ = c.on; }
    void Do(const Material& c) { material_ = c; }
    void Do(const ClearCommand& c)
    {
        if (!scissor_ || !scissor_->IsEmpty())
            DoClear(c.rects, c.flags, c.color, c.z);
    }

    static VertexList VerticesOf(const DrawCommand& c, const FrameBytes& bytes)
    {
        if (c.kind == 0)
            return std::span<const ScreenVertex>(bytes.screen).subspan(c.vertices, c.count);
        if (c.kind == 1)
            return std::span<const ColoredVertex>(bytes.colored).subspan(c.vertices, c.count);
        return std::span<const LitVertex>(bytes.lit).subspan(c.vertices, c.count);
    }
    static std::span<const std::uint16_t> IndicesOf(const DrawCommand& c, const FrameBytes& bytes)
    {
        return std::span<const std::uint16_t>(bytes.indices).subspan(c.indices, c.indexCount);
    }

    /// The viewport that the kept calls leave.
    Viewport KeptViewport() const
    {
        for (auto command = frame_.rbegin(); command != frame_.rend(); ++command) {
            if (const auto* viewport = std::get_if<Viewport>(&*command))
                return *viewport;
        }
        return viewport_;
    }

    void StartKeeping()
    {
        mode_ = FrameMode::Kept;
        start_ = {states_, stageStates_, transforms_, viewport_, light_, lightOn_, material_, {}};
        keptLeaves_ = {states_, stageStates_, transforms_, viewport_};
        for (std::size_t stage = 0; stage < keptBound_.size(); ++stage) {
            keptBound_[stage] = shared_->bound[stage];
            if (keptBound_[stage] != nullptr) {
                keptBound_[stage]->frameUsed = frameNumber_;
                start_.textures[stage] = keptBound_[stage]->GetSerial();
            }
        }
    }

    /// Draws what the frame kept so far, and the rest of it as it is called.
    void LeaveKeeping()
    {
        if (mode_ != FrameMode::Kept)
            return;
        mode_ = FrameMode::Direct;
        DrawKept(std::nullopt);
        frame_.clear();
        bytes_.Clear();
    }

    void BeforeTextureChange(GlTexture& texture) override
    {
        if (mode_ == FrameMode::Kept && texture.frameUsed == frameNumber_)
            LeaveKeeping();
    }

    void Keep(Primitive primitive, const VertexList& vertices, std::span<const std::uint16_t> indices)
    {
        const Rect whole = Rect::At({}, target_);
        DrawCommand draw{
            primitive, static_cast<int>(vertices.index()), 0, 0, 0, bytes_.indices.size(), indices.size(), {}, whole};
        const auto append = [&draw](auto& arena, const auto& list) {
            draw.vertices = arena.size();
            draw.count = list.size();
            arena.insert(arena.end(), list.begin(), list.end());
        };
        const auto* lit = std::get_if<2>(&vertices);
        if (lit != nullptr && InRoom(*lit)) {
            // Written where it is kept.
            draw.vertices = std::exchange(bytes_.litRoom, FrameBytes::kNoRoom);
            draw.count = lit->size();
        } else {
            bytes_.DropRoom();
            if (lit != nullptr) {
                AppendLit(*lit, draw);
            } else if (const auto* screen = std::get_if<0>(&vertices)) {
                append(bytes_.screen, *screen);
                draw.bounds = ScreenBounds(*screen, target_);
            } else {
                append(bytes_.colored, std::get<1>(vertices));
            }
        }
        bytes_.indices.insert(bytes_.indices.end(), indices.begin(), indices.end());
        draw.number = bytes_.placed.size();
        bytes_.placed.push_back(PlacedWhileKept(vertices));
        for (std::size_t stage = 0; stage < draw.textures.size(); ++stage) {
            GlTexture* texture = keptBound_[stage];
            if (texture == nullptr)
                continue;
            texture->frameUsed = frameNumber_;
            draw.textures[stage] = {texture, texture->GetSerial(), texture->GetVersion()};
        }
        frame_.push_back(draw);
    }

    /// Keeps the draw's lit vertices at the end of the frame's; from a copy of them where they lie in the frame's
    /// own storage (room given and taken back before they were drawn).
    void AppendLit(std::span<const LitVertex> lit, DrawCommand& draw)
    {
        draw.vertices = bytes_.lit.size();
        draw.count = lit.size();
        const LitVertex* storage = bytes_.lit.data();
        if (lit.data() >= storage + bytes_.lit.capacity() || lit.data() + lit.size() <= storage) {
            bytes_.lit.insert(bytes_.lit.end(), lit.begin(), lit.end());
            return;
        }
        const std::vector<LitVertex> copy(lit.begin(), lit.end());
        bytes_.lit.insert(bytes_.lit.end(), copy.begin(), copy.end());
    }

    /// Whether the vertices are all of the room given for them.
    bool InRoom(std::span<const LitVertex> lit) const
    {
        return bytes_.litRoom != FrameBytes::kNoRoom && lit.data() == bytes_.lit.data() + bytes_.litRoom &&
               bytes_.litRoom + lit.size() == bytes_.lit.size();
    }

    /// The pixels that a draw's vertices placed by the matrices can touch, found as the draw is kept, from the
    /// caller's vertices while they are at hand, for the matrices and viewport that the calls so far leave: those
    /// that it goes out with. Nothing for vertices on the screen, and for more than can be placed.
    PlacedDraw PlacedWhileKept(const VertexList& vertices) const
    {
        const Matrix4 placing = PlacingOf(keptLeaves_.transforms);
        const Rect& whole = keptLeaves_.viewport.area;
        if (const auto* colored = std::get_if<1>(&vertices); colored && colored->size() <= kMostDamageVertices)
            return {true, placing, whole, PlacedBounds(*colored, placing, whole)};
        if (const auto* lit = std::get_if<2>(&vertices); lit && lit->size() <= kMostDamageVertices)
            return {true, placing, whole, PlacedBounds(*lit, placing, whole)};
        return {};
    }

    /// A kept frame's state as its calls leave it, with the textures by serial, since those of the last frame may
    /// be gone.
    struct FollowedLook {
        DrawState look;
        std::array<std::uint64_t, kTextureStages> serials{};
    };

    FollowedLook StartLook() const
    {
        FollowedLook start;
        start.look = {start_.states,  start_.stages,  {}, start_.transforms, start_.viewport, start_.light,
                      start_.lightOn, start_.material};
        start.serials = start_.textures;
        return start;
    }

    void FollowCommand(FollowedLook& followed, const FrameCommand& command)
    {
        std::visit(
            [&](const auto& c) {
                using Command = std::decay_t<decltype(c)>;
                if constexpr (!std::is_same_v<Command, ClearCommand> && !std::is_same_v<Command, DrawCommand>)
                    Follow(followed.look, c);
                if constexpr (std::is_same_v<Command, BoundTexture>)
                    followed.serials[static_cast<std::size_t>(c.stage)] = c.serial;
            },
            command);
    }

    static bool SameLook(const FollowedLook& a, const FollowedLook& b)
    {
        return a.serials == b.serials && DrawsAlike(a.look, b.look, 2);
    }

    static bool SameCommand(const FrameCommand& before, const FrameCommand& now)
    {
        return std::visit(
            [&before](const auto& command) {
                using Command = std::decay_t<decltype(command)>;
                if constexpr (std::is_same_v<Command, DrawCommand>)
                    return false;
                else
                    return command == std::get<Command>(before);
            },
            now);
    }

    /// What of the target differs from the last frame that was kept; nothing for the whole of it. The two frames'
    /// states are followed call by call, so that a draw that goes out in another state (a model that moved, a
    /// picture of another frame of its animation) is damage where it was and where it is now. A change beneath a
    /// picture after it that paints over it shows only outside that picture.
    std::optional<Rect> Damage()
    {
        if (!previousKept_ || !(start_ == previousStart_) || frame_.size() != previous_.size())
            return std::nullopt;
        FollowedLook before = StartLook();
        FollowedLook now = before;
        bool apart = false; ///< Whether the states may differ since the last draw that found them alike.
        damage_.Clear();
        hiding_.Clear();
        for (std::size_t i = 0; i < frame_.size(); ++i) {
            const FrameCommand& was = previous_[i];
            const FrameCommand& is = frame_[i];
            if (was.index() != is.index())
                return std::nullopt;
            const auto* draw = std::get_if<DrawCommand>(&is);
            if (draw == nullptr && !std::holds_alternative<ClearCommand>(is)) {
                FollowCommand(before, was);
                FollowCommand(now, is);
                apart = apart || !SameCommand(was, is);
                continue;
            }
            apart = apart && !SameLook(before, now);
            if (draw == nullptr) {
                if (apart || !SameCommand(was, is))
                    return std::nullopt;
                NoteDepthClear(i, std::get<ClearCommand>(is), now.look);
                continue;
            }
            const DrawCommand& old = std::get<DrawCommand>(was);
            std::optional<Rect> area = apart ? std::nullopt : DrawDamage(old, *draw);
            if (!area)
                area = PlacedDamage(old, before.look, previousBytes_).Union(PlacedDamage(*draw, now.look, bytes_));
            if (!area->IsEmpty())
                hiding_.changes.push_back({i, *area});
            NoteCovering(i, *draw, now.look);
        }
        LeaveCoversWhoseDepthIsRead();
        for (const auto& [index, area] : hiding_.changes)
            damage_.Add(ShownOf(index, area));
        return damage_.Bounds();
    }

    /// An area of the frame that begins at one of its calls.
    struct AreaAt {
        std::size_t index = 0;
        Rect area;
    };

    /// What of a kept frame is painted over after its calls, for finding which of its changes show.
    struct Hiding {
        std::vector<AreaAt> changes;     ///< What each draw that changed may have changed.
        std::vector<AreaAt> covers;      ///< What each picture paints over whatever was there.
        std::vector<AreaAt> depthReads;  ///< Where each draw after the first picture reads the depth.
        std::vector<AreaAt> depthClears; ///< Where each clear sets the depth.
        std::vector<Rect> covering;

        void Clear()
        {
            changes.clear();
            covers.clear();
            depthReads.clear();
            depthClears.clear();
        }
    };

    void NoteDepthClear(std::size_t index, const ClearCommand& clear, const DrawState& look)
    {
        if ((clear.flags & kClearDepth) == 0 || hiding_.covers.empty())
            return;
        if (clear.rects.empty())
            hiding_.depthClears.push_back({index, look.viewport.area});
        for (const Rect& rect : clear.rects)
            hiding_.depthClears.push_back({index, rect.Intersect(look.viewport.area)});
    }

    /// Notes where the draw reads the depth, after a picture that paints over what was there, and where it is such
    /// a picture itself.
    void NoteCovering(std::size_t index, const DrawCommand& draw, const DrawState& look)
    {
        if (!hiding_.covers.empty() && AccessOf(look).readsDepth)
            hiding_.depthReads.push_back(
                {index, draw.kind == 0 ? draw.bounds : PlacedOf(draw, look, bytes_, kMostPlacedVertices)});
        if (draw.kind != 0 || draw.count != 4 ||
            static_cast<long>(draw.bounds.Width()) * draw.bounds.Height() < kLeastCovered)
            return;
        Rect area;
        if (look.State(RenderState::AlphaBlendEnable) == 0) {
            area = CoveredArea(draw, look);
        } else if (BlendsByOwnAlpha(look)) {
            const std::optional<DrawState> plain = PlainLook(look, DiffuseAlpha(draw, look));
            area = plain ? CoveredArea(draw, *plain) : Rect{};
        }
        if (!area.IsEmpty())
            hiding_.covers.push_back({index, area});
    }

    /// A picture hides what was beneath it only where nothing after it reads the depth left there: the depth
    /// beneath it, unlike the colour, is what the draws before it left, until a clear sets it again.
    void LeaveCoversWhoseDepthIsRead()
    {
        std::erase_if(hiding_.covers, [this](const AreaAt& cover) {
            return std::ranges::any_of(hiding_.depthReads, [&](const AreaAt& read) {
                const Rect both = read.area.Intersect(cover.area);
                return read.index > cover.index && !both.IsEmpty() &&
                       std::ranges::none_of(hiding_.depthClears, [&](const AreaAt& clear) {
                           return clear.index > cover.index && clear.index < read.index &&
                                  both.Intersect(clear.area) == both;
                       });
            });
        });
    }

    /// What of a change made by draw `index` within `area` shows: what lies outside the pictures after it.
    Rect ShownOf(std::size_t index, const Rect& area)
    {
        hiding_.covering.clear();
        for (const AreaAt& cover : hiding_.covers) {
            if (cover.index > index && cover.area.Overlaps(area))
                hiding_.covering.push_back(cover.area);
        }
        return hiding_.covering.empty() ? area : UncoveredBounds(area, hiding_.covering);
    }

    /// The pixels that a draw can touch, found from its vertices as the state places them.
    static Rect PlacedDamage(const DrawCommand& draw, const DrawState& look, FrameBytes& bytes)
    {
        return PlacedOf(draw, look, bytes, kMostDamageVertices);
    }

    /// The pixels that the draw's vertices can touch as the state places them: the whole viewport where there are
    /// more than `most` to place. Each draw is placed once for the matrices and viewport that it goes out with.
    static Rect PlacedOf(const DrawCommand& draw, const DrawState& look, FrameBytes& bytes, std::size_t most)
    {
        if (draw.kind == 0)
            return draw.bounds;
        const Rect& whole = look.viewport.area;
        if (draw.count > std::min(most, kMostDamageVertices))
            return whole;
        PlacedDraw& placed = bytes.placed[draw.number];
        const Matrix4 placing = PlacingOf(look);
        if (placed.known && placed.area == whole && placed.placing == placing)
            return placed.bounds;
        placed = {true, placing, whole,
                  draw.kind == 1 ? PlacedBounds(std::get<1>(VerticesOf(draw, bytes)), placing, whole)
                                 : PlacedBounds(std::get<2>(VerticesOf(draw, bytes)), placing, whole)};
        return placed.bounds;
    }

    /// Whether two draws give the same vertices and indices, each from its frame's bytes.
    static bool SameShape(const DrawCommand& a, const FrameBytes& aBytes, const DrawCommand& b,
                          const FrameBytes& bBytes)
    {
        const auto sameBytes = [](const auto& one, const auto& other) {
            if (one.size() != other.size())
                return false;
            // A posed mesh differs from its last pose in most of its vertices, and often not in the first ones: a
            // few spread over it are looked at first.
            constexpr std::size_t kLooks = 16;
            const std::size_t step = one.size() / kLooks;
            for (std::size_t i = 0; step > 1 && i < one.size(); i += step) {
                if (std::memcmp(&one[i], &other[i], sizeof(one[i])) != 0)
                    return false;
            }
            return one.empty() || std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
        };
        return a.primitive == b.primitive && a.kind == b.kind && a.count == b.count &&
               std::visit(
                   [&](const auto& list) {
                       using List = std::decay_t<decltype(list)>;
                       return sameBytes(std::get<List>(VerticesOf(a, aBytes)), list);
                   },
                   VerticesOf(b, bBytes)) &&
               sameBytes(IndicesOf(a, aBytes), IndicesOf(b, bBytes));
    }

    /// Whether two draws placed by the same matrices in the same viewport were found to touch other pixels, so
    /// that their vertices differ.
    bool PlacedApart(const DrawCommand& before, const DrawCommand& now) const
    {
        if (before.kind == 0 || now.kind == 0)
            return false;
        const PlacedDraw& was = previousBytes_.placed[before.number];
        const PlacedDraw& is = bytes_.placed[now.number];
        return was.known && is.known && was.area == is.area && was.placing == is.placing && was.bounds != is.bounds;
    }

    std::optional<Rect> DrawDamage(const DrawCommand& before, const DrawCommand& now) const
    {
        const bool sameShape = !PlacedApart(before, now) && SameShape(before, previousBytes_, now, bytes_);
        const bool sameTextures =
            before.textures[0].serial == now.textures[0].serial && before.textures[1].serial == now.textures[1].serial;
        if (sameShape && sameTextures) {
            Rect area;
            for (std::size_t stage = 0; stage < now.textures.size(); ++stage) {
                const TextureUse& use = now.textures[stage];
                if (use.texture == nullptr || use.version == before.textures[stage].version)
                    continue;
                if (now.kind != 0)
                    return std::nullopt;
                area = area.Union(ScreenAreaOfTexels(std::get<0>(VerticesOf(now, bytes_)), IndicesOf(now, bytes_),
                                                     now.primitive, use.texture->GetSize(),
                                                     use.texture->ChangedSinceShown(), now.bounds));
            }
            return area;
        }
        if (before.kind == 0 && now.kind == 0)
            return before.bounds.Union(now.bounds);
        return std::nullopt;
    }

    /// Draws the kept frame within `area`, all of it where there is none. Where the frame is `finished`, nothing
    /// after it reads what it leaves but the colour, and `parts`, where given, are the rectangles within `area`
    /// that are drawn, each in turn.
    void DrawKept(std::optional<Rect> area, bool finished = false, std::span<const Rect> parts = {})
    {
        bytes_.DropRoom();
        scissor_ = area;
        drawnParts_ = parts.size() > 1 ? parts : std::span<const Rect>();
        // Where most of the frame is drawn again, placing the meshes' triangles would leave out too few of them.
        long drawn = area ? static_cast<long>(area->Width()) * area->Height() : 0;
        if (!drawnParts_.empty()) {
            drawn = 0;
            for (const Rect& part : drawnParts_)
                drawn += static_cast<long>(part.Width()) * part.Height();
        }
        placeForParts_ = area && drawn * 2 < static_cast<long>(target_.width) * target_.height;
        SortKept();
        // Draws after a frame not yet finished may read the depth that it leaves.
        if (finished) {
            LeaveOutCovered();
            LeaveOutUnreadDepth();
            SendByDepth();
        }
        SendKeptVertices();
        if (drawnParts_.empty()) {
            DrawBatches(area, 0);
        } else {
            for (std::size_t part = 0; part < drawnParts_.size(); ++part)
                DrawBatches(drawnParts_[part], part);
        }
        drawnParts_ = {};
        passes_ = nullptr;
        drawPage_ = kNoPage;
        // The device is left in the state that the frame's calls leave.
        ApplyLook(looks_[lastLook_]);
        scissor_.reset();
        ApplyScissor();
    }

    /// Whether a draw that can touch `bounds` changes any of the part of the frame drawn again.
    bool InDrawnPart(const Rect& bounds) const
    {
        if (!scissor_)
            return true;
        if (!bounds.Overlaps(*scissor_))
            return false;
        return drawnParts_.empty() ||
               std::ranges::any_of(drawnParts_, [&bounds](const Rect& part) { return part.Overlaps(bounds); });
    }

    /// Sends the sorted batches, with the scissor on `area` where there is one: of each batch the draws that
    /// touch part `part` of the frame drawn again.
    void DrawBatches(std::optional<Rect> area, std::size_t part)
    {
        scissor_ = area;
        ApplyScissor();
        for (std::size_t b = 0; b < batches_.size(); ++b) {
            const Batch& batch = batches_[b];
            const IndexRange& range = batchRanges_[part * batches_.size() + b];
            if (batch.clear == nullptr && range.count == 0)
                continue;
            ApplyLook(looks_[batch.look]);
            if (batch.clear != nullptr) {
                Do(*batch.clear);
                continue;
            }
            if (batch.byDepth)
                DoClear(std::span<const Rect>(&batch.depthCleared, 1), kClearDepth, 0, 1.0F);
            passes_ = batch.passes.count > 1 ? &batch.passes : nullptr;
            drawPage_ = batch.page;
            if (!PrepareDraw(batch.kind))
                continue;
            // The buffer's offsets are given where a pointer would be: that is how GL takes them.
            if (range.firstVertex >= 0) {
                glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_SHORT,
                                         reinterpret_cast<const void*>( // NOLINT(performance-no-int-to-ptr)
                                             keptIndicesAt_ + range.start * sizeof(std::uint16_t)),
                                         static_cast<GLint>(range.firstVertex));
                continue;
            }
            glDrawElements(batch.lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>( // NOLINT(performance-no-int-to-ptr)
                               range.start * sizeof(std::uint32_t)));
        }
    }

    /// The state of the device as it stands.
    DrawState CurrentLook() const
    {
        DrawState look{states_, stageStates_, {}, transforms_, viewport_, light_, lightOn_, material_};
        look.textures = shared_->bound;
        return look;
    }

    void ApplyLook(const DrawState& look)
    {
        states_ = look.states;
        stageStates_ = look.stages;
        shared_->bound = look.textures;
        transforms_ = look.transforms;
        light_ = look.light;
        lightOn_ = look.lightOn;
        material_ = look.material;
        if (!(viewport_ == look.viewport)) {
            viewport_ = look.viewport;
            ApplyViewport();
        }
    }

    // Following the kept calls, the state that each draw and clear goes out with.
    void Follow(DrawState& look, const RenderStateChange& c)
    {
        look.states[static_cast<std::size_t>(c.state)] = c.value;
    }
    void Follow(DrawState& look, const StageStateChange& c)
    {
        look.stages[static_cast<std::size_t>(c.stage)][static_cast<std::size_t>(c.state)] = c.value;
    }
    void Follow(DrawState& look, const BoundTexture& c)
    {
        look.textures[static_cast<std::size_t>(c.stage)] = c.texture;
    }
    void Follow(DrawState& look, const TransformChange& c)
    {
        look.transforms[static_cast<std::size_t>(c.kind)] = c.matrix;
    }
    void Follow(DrawState& look, const Viewport& c) { look.viewport = c; }
    void Follow(DrawState& look, const DirectionalLight& c) { look.light = c; }
    void Follow(DrawState& look, const LightSwitch& c) { look.lightOn = c.on; }
    void Follow(DrawState& look, const Material& c) { look.material = c; }

    /// The kept frame's draws in batches, in the order that they go out.
    void SortKept()
    {
        looks_.clear();
        sorted_.clear();
        batches_.clear();
        DrawState look = CurrentLook();
        looks_.push_back(look);
        // A placeholder, so that 0 can mean "no next draw".
        sorted_.push_back({});
        bool changed = false;
        std::size_t current = 0; ///< The look that the calls so far leave.
        std::size_t segment = 0; ///< The first batch since the last clear.
        Unblended unblended;
        const auto lookNow = [&] {
            if (changed) {
                looks_.push_back(look);
                current = looks_.size() - 1;
            }
            changed = false;
            return current;
        };
        for (const FrameCommand& command : frame_) {
            if (const auto* clear = std::get_if<ClearCommand>(&command)) {
                PlaceHeld(segment);
                Batch batch;
                batch.clear = clear;
                batch.look = lookNow();
                batches_.push_back(batch);
                segment = batches_.size();
                continue;
            }
            if (const auto* draw = std::get_if<DrawCommand>(&command)) {
                const std::size_t at = lookNow();
                if (InDrawnPart(draw->bounds) && !LeavesTargetAsItIs(*draw, looks_[at]))
                    SortDraw(*draw, WithoutBlending(at, *draw, unblended), segment);
                continue;
            }
            std::visit(
                [&](const auto& c) {
                    using Command = std::decay_t<decltype(c)>;
                    if constexpr (!std::is_same_v<Command, ClearCommand> && !std::is_same_v<Command, DrawCommand>) {
                        Follow(look, c);
                        changed = true;
                    }
                },
                command);
        }
        PlaceHeld(segment);
        lastLook_ = lookNow();
    }

    /// Places the draw among the batches, or holds it back where it brightens the target in a way that the same
    /// draw following it with another factor can join.
    void SortDraw(const DrawCommand& draw, std::size_t at, std::size_t segment)
    {
        if (holding_ && JoinsHeld(draw, at))
            return;
        PlaceHeld(segment);
        const Rect bounds = PlacedOf(draw, looks_[at], bytes_, kMostPlacedVertices);
        // A model or mesh wholly outside the part of the frame drawn again changes nothing there.
        if (!InDrawnPart(bounds))
            return;
        BrightenPasses passes;
        passes.factors[0] = looks_[at].State(RenderState::TextureFactor);
        passes.count = 1;
        sorted_.push_back({&draw, at, bounds, 0, passes, PageOf(looks_[at], VerticesOf(draw, bytes_))});
        if (fetchesTarget_ && BrightensInPasses(looks_[at]))
            holding_ = true;
        else
            Place(sorted_.size() - 1, segment);
    }

    void PlaceHeld(std::size_t segment)
    {
        if (std::exchange(holding_, false))
            Place(sorted_.size() - 1, segment);
    }

    /// Whether the draw repeats the one held back with only the texture factor changed; it is then the held draw's
    /// next pass.
    bool JoinsHeld(const DrawCommand& draw, std::size_t at)
    {
        SortedDraw& held = sorted_.back();
        if (held.passes.count == held.passes.factors.size() || !SameShape(*held.draw, bytes_, draw, bytes_))
            return false;
        const auto factor = static_cast<std::size_t>(RenderState::TextureFactor);
        DrawState look = looks_[at];
        const std::uint32_t wanted = look.states[factor];
        look.states[factor] = looks_[held.look].states[factor];
        if (!DrawsAlike(looks_[held.look], look, draw.kind))
            return false;
        held.passes.factors[held.passes.count++] = wanted;
        return true;
    }

    /// A draw that adds its colour times the target's to the target, each pass rounded, as a program that reads the
    /// target can work out in one: no depth written, no specular colour.
    static bool BrightensInPasses(const DrawState& look)
    {
        return look.State(RenderState::AlphaBlendEnable) != 0 &&
               static_cast<BlendFactor>(look.State(RenderState::SourceBlend)) == BlendFactor::DestColor &&
               static_cast<BlendFactor>(look.State(RenderState::DestBlend)) == BlendFactor::One &&
               look.State(RenderState::SpecularEnable) == 0 &&
               (look.State(RenderState::ZEnable) == 0 || look.State(RenderState::ZWriteEnable) == 0);
    }

    /// The look that a draw last went out with in place of another, blending turned off.
    struct Unblended {
        std::size_t from = 0;
        std::size_t to = 0;
        AlphaKind diffuse = AlphaKind::Other;
        bool any = false;
    };

    /// Blending the picture by its own alpha is the same as not blending where every alpha is 1, and the same as
    /// leaving out the pixels of alpha 0 where every alpha is 0 or 1 and no depth is written. Such a draw goes out
    /// unblended, with the look at `at` changed so; it then reads nothing of the target and sorts more freely.
    std::size_t WithoutBlending(std::size_t at, const DrawCommand& draw, Unblended& last)
    {
        const DrawState& look = looks_[at];
        if (!BlendsByOwnAlpha(look))
            return at;
        const AlphaKind diffuse = DiffuseAlpha(draw, look);
        if (last.any && last.from == at && last.diffuse == diffuse)
            return last.to;
        std::optional<DrawState> plain = PlainLook(look, diffuse);
        if (!plain)
            return at;
        looks_.push_back(*plain);
        last = {at, looks_.size() - 1, diffuse, true};
        return last.to;
    }

    static bool BlendsByOwnAlpha(const DrawState& look)
    {
        return look.State(RenderState::AlphaBlendEnable) != 0 &&
               static_cast<BlendFactor>(look.State(RenderState::SourceBlend)) == BlendFactor::SourceAlpha &&
               static_cast<BlendFactor>(look.State(RenderState::DestBlend)) == BlendFactor::InvSourceAlpha;
    }

    /// The look, blended by its own alpha, unblended as above for a draw whose vertices bring `diffuse` alpha;
    /// none where blending it differs.
    static std::optional<DrawState> PlainLook(const DrawState& look, AlphaKind diffuse)
    {
        const AlphaKind alpha = AlphaOfStages(look, diffuse);
        DrawState plain = look;
        plain.states[static_cast<std::size_t>(RenderState::AlphaBlendEnable)] = 0;
        if (alpha == AlphaKind::Binary) {
            const bool writesDepth =
                look.State(RenderState::ZEnable) != 0 && look.State(RenderState::ZWriteEnable) != 0;
            if (writesDepth || look.State(RenderState::AlphaTestEnable) != 0)
                return std::nullopt;
            plain.states[static_cast<std::size_t>(RenderState::AlphaTestEnable)] = 1;
            plain.states[static_cast<std::size_t>(RenderState::AlphaFunc)] =
                static_cast<std::uint32_t>(CompareFunc::Greater);
            plain.states[static_cast<std::size_t>(RenderState::AlphaRef)] = 0;
        } else if (alpha != AlphaKind::One) {
            return std::nullopt;
        }
        return plain;
    }

    /// A draw that writes no depth and keeps every pixel's colour, or multiplies it by white, changes nothing that
    /// the frame shows: it is left out.
    bool LeavesTargetAsItIs(const DrawCommand& draw, const DrawState& look) const
    {
        const TargetAccess access = AccessOf(look);
        if (access.writesDepth)
            return false;
        if (!access.writesColor)
            return true;
        const auto source = static_cast<BlendFactor>(look.State(RenderState::SourceBlend));
        const auto dest = static_cast<BlendFactor>(look.State(RenderState::DestBlend));
        const bool multiplies = look.State(RenderState::AlphaBlendEnable) != 0 &&
                                ((source == BlendFactor::Zero && dest == BlendFactor::SourceColor) ||
                                 (source == BlendFactor::DestColor && dest == BlendFactor::Zero));
        // Lit vertices take their colour from the light; the target's alpha, where it has one, is multiplied by
        // the draw's.
        return multiplies && draw.kind != 2 && StagesGiveWhite(look, WhiteDiffuse(draw)) &&
               AlphaOfStages(look, DiffuseAlpha(draw, look)) == AlphaKind::One;
    }

    /// Whether the colours that the draw's vertices bring are all white.
    bool WhiteDiffuse(const DrawCommand& draw) const
    {
        const auto white = [](const auto& vertices) {
            return std::ranges::all_of(vertices, [](const auto& v) { return (v.diffuse & 0xFFFFFFU) == 0xFFFFFFU; });
        };
        if (draw.kind == 0)
            return white(std::get<0>(VerticesOf(draw, bytes_)));
        return draw.kind == 1 && white(std::get<1>(VerticesOf(draw, bytes_)));
    }

    /// The alpha of the colours that the draw's vertices bring.
    AlphaKind DiffuseAlpha(const DrawCommand& draw, const DrawState& look) const
    {
        const auto ofColours = [](const auto& vertices) {
            AlphaKind kind = AlphaKind::One;
            for (const auto& v : vertices) {
                const std::uint32_t alpha = v.diffuse >> 24;
                if (alpha == 0)
                    kind = AlphaKind::Binary;
                else if (alpha != 255)
                    return AlphaKind::Other;
            }
            return kind;
        };
        if (draw.kind == 0)
            return ofColours(std::get<0>(VerticesOf(draw, bytes_)));
        if (draw.kind == 1)
            return ofColours(std::get<1>(VerticesOf(draw, bytes_)));
        // Lit vertices take the material's alpha; unlit ones are white.
        if (look.State(RenderState::Lighting) == 0 || look.material.diffuse[3] == 1.0F)
            return AlphaKind::One;
        return look.material.diffuse[3] == 0.0F ? AlphaKind::Binary : AlphaKind::Other;
    }

    /// Puts the draw into the latest batch since `segment` that draws as it does and that it may move up to, or
    /// into a batch of its own after the others.
    void Place(std::size_t at, std::size_t segment)
    {
        const SortedDraw& draw = sorted_[at];
        const DrawState& look = looks_[draw.look];
        const TargetAccess access = AccessOf(look);
        const bool lines = draw.draw->primitive == Primitive::LineList;
        std::size_t compared = 0;
        for (std::size_t b = batches_.size(); b > segment && batches_.size() - b < kMostBatchesPassed; --b) {
            Batch& batch = batches_[b - 1];
            if (batch.kind == draw.draw->kind && batch.lines == lines && batch.passes == draw.passes &&
                batch.page == draw.page && DrawsAlike(looks_[batch.look], look, batch.kind, draw.page != kNoPage)) {
                sorted_[batch.last].next = at;
                batch.last = at;
                batch.bounds = batch.bounds.Union(draw.bounds);
                return;
            }
            if (!OrderMatters(batch.access, access) || !batch.bounds.Overlaps(draw.bounds))
                continue;
            bool touches = false;
            for (std::size_t d = batch.first; d != 0 && !touches; d = sorted_[d].next) {
                touches = sorted_[d].bounds.Overlaps(draw.bounds);
                ++compared;
            }
            if (touches || compared > kMostDrawsCompared)
                break;
        }
        Batch batch;
        batch.look = draw.look;
        batch.kind = draw.draw->kind;
        batch.lines = lines;
        batch.access = access;
        batch.bounds = draw.bounds;
        batch.first = at;
        batch.last = at;
        batch.passes = draw.passes;
        batch.page = draw.page;
        batches_.push_back(batch);
    }

    /// Fills the buffers once for the whole frame: the vertices as they were kept, and for each batch the
    /// triangles or lines of its draws, one after the other; where the frame is drawn again in several parts, for
    /// each part those of the draws that touch it.
    void SendKeptVertices()
    {
        batchIndices_.clear();
        batchRanges_.clear();
        placed_.clear();
        placedAt_.assign(sorted_.size(), kNotPlaced);
        const std::size_t parts = std::max<std::size_t>(drawnParts_.size(), 1);
        for (std::size_t part = 0; part < parts; ++part) {
            for (const Batch& batch : batches_) {
                IndexRange range{batchIndices_.size(), 0};
                batchOrder_.clear();
                for (std::size_t d = batch.clear != nullptr ? 0 : batch.first; d != 0; d = sorted_[d].next)
                    batchOrder_.push_back(d);
                if (batch.byDepth)
                    std::ranges::reverse(batchOrder_);
                const Rect area = drawnParts_.empty() ? scissor_.value_or(Rect{}) : drawnParts_[part];
                if (batchOrder_.size() == 1 && drawnParts_.empty()) {
                    if (const std::optional<IndexRange> kept = KeptIndicesAsTheyCame(batchOrder_[0], area)) {
                        batchRanges_.push_back(*kept);
                        continue;
                    }
                }
                for (const std::size_t d : batchOrder_) {
                    if (drawnParts_.empty() || sorted_[d].bounds.Overlaps(area))
                        AppendPrimitives(*sorted_[d].draw, PlacedCorners(d, area), area);
                }
                range.count = batchIndices_.size() - range.start;
                batchRanges_.push_back(range);
            }
        }
        const bool anyKept = std::ranges::any_of(batchRanges_, [](const IndexRange& r) { return r.firstVertex >= 0; });
        if (batchIndices_.empty() && !anyKept)
            return;
        const auto send = [this](std::size_t kind, const auto& arena) {
            if (arena.empty())
                return;
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[kind]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(arena.size() * sizeof(arena[0])), arena.data(),
                         GL_STREAM_DRAW);
            ++counting_.uploads;
        };
        DrawAloneWherePagesSaveNothing();
        send(0, ScreenVerticesToSend());
        send(1, bytes_.colored);
        send(2, bytes_.lit);
        SendPagePlaces(0, bytes_.screen.size());
        SendPagePlaces(1, bytes_.colored.size());
        SendPagePlaces(2, bytes_.lit.size());
        SendIndices(anyKept);
    }

    /// The triangles of a batch of one mesh (a list of triangles placed by the matrices, drawn whole) as its
    /// indices were kept: they need not be put into the batches' own, where every corner lies among its vertices.
    std::optional<IndexRange> KeptIndicesAsTheyCame(std::size_t d, const Rect& area)
    {
        const DrawCommand& draw = *sorted_[d].draw;
        if (draw.kind == 0 || draw.primitive != Primitive::TriangleList || draw.indexCount < 3 ||
            !PlacedCorners(d, area).empty())
            return std::nullopt;
        const std::span<const std::uint16_t> corners = IndicesOf(draw, bytes_).first(draw.indexCount / 3 * 3);
        std::uint16_t most = 0;
        for (const std::uint16_t corner : corners)
            most = std::max(most, corner);
        if (most >= draw.count)
            return std::nullopt;
        return IndexRange{draw.indices, corners.size(), static_cast<std::ptrdiff_t>(draw.vertices)};
    }

    /// Fills the index buffer: the batches' own indices, then the frame's indices as they were kept where any batch
    /// draws from those.
    void SendIndices(bool anyKept)
    {
        // Every vertex layout draws from the same index buffer.
        BindArray(vertexArrays_[0]);
        const std::size_t own = batchIndices_.size();
        keptIndicesAt_ = own * sizeof(std::uint32_t);
        const std::size_t kept = bytes_.indices.size() * sizeof(std::uint16_t);
        if (anyKept && own == 0) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kept), bytes_.indices.data(), GL_STREAM_DRAW);
        } else {
            // One buffer given whole: storage given first and filled after is cleared by the driver in between.
            if (anyKept) {
                batchIndices_.resize(own + (kept + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t));
                std::memcpy(batchIndices_.data() + own, bytes_.indices.data(), kept);
            }
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchIndices_.size() * sizeof(std::uint32_t)),
                         batchIndices_.data(), GL_STREAM_DRAW);
        }
        ++counting_.uploads;
    }

    /// Where the vertices of sorted draw `d` land on the target, for a frame drawn again in part and a mesh large
    /// enough that leaving out its triangles outside `area` saves more than placing them costs; none otherwise, and
    /// none for a mesh that lies wholly within `area`, of which no triangle would be left out.
    std::span<const PlacedVertex> PlacedCorners(std::size_t d, const Rect& area)
    {
        const DrawCommand& draw = *sorted_[d].draw;
        if (!scissor_ || !placeForParts_ || draw.kind == 0 || draw.count < kLeastPlacedForParts ||
            sorted_[d].bounds.Intersect(area) == sorted_[d].bounds)
            return {};
        if (placedAt_[d] == kNotPlaced) {
            placedAt_[d] = placed_.size();
            const DrawState& look = looks_[sorted_[d].look];
            if (draw.kind == 1)
                PlaceOnTarget(std::get<1>(VerticesOf(draw, bytes_)), look, placed_);
            else
                PlaceOnTarget(std::get<2>(VerticesOf(draw, bytes_)), look, placed_);
        }
        return std::span<const PlacedVertex>(placed_).subspan(placedAt_[d], draw.count);
    }

    // A batch of pictures painted one over another, unblended and without a depth test, shows at each pixel the last
    // of them that draws there. Sent from the last to the first, each at a depth nearer than those of the pictures
    // before it and tested against the depth, the same pixels show what they did, and the pixels of a picture under
    // those of the pictures after it are not shaded. The depth within the batch's bounds is cleared for it, so that
    // only where nothing after the batch reads the depth there; the whole target's where nothing after it reads any.

    /// Marks the batches whose draws go out by depth, with the depth test on.
    void SendByDepth()
    {
        for (std::size_t b = 0; b < batches_.size(); ++b) {
            Batch& batch = batches_[b];
            if (!MaySendByDepth(batch) || DepthRead(b + 1, batches_.size(), batch.bounds))
                continue;
            // The whole target is cleared quicker than a part, where nothing after the batch reads the depth.
            const Rect whole = Rect::At({}, target_);
            batch.depthCleared = DepthRead(b + 1, batches_.size(), whole) ? batch.bounds : whole;
            DrawState look = looks_[batch.look];
            look.states[static_cast<std::size_t>(RenderState::ZEnable)] = 1;
            look.states[static_cast<std::size_t>(RenderState::ZWriteEnable)] = 1;
            look.states[static_cast<std::size_t>(RenderState::ZFunc)] = static_cast<std::uint32_t>(CompareFunc::Less);
            looks_.push_back(look);
            batch.look = looks_.size() - 1;
            batch.byDepth = true;
            for (std::size_t d = batch.first; d != 0; d = sorted_[d].next)
                ++counting_.sentByDepth;
        }
    }

    /// Whether the batch is of pictures whose order only decides which one shows at each pixel.
    bool MaySendByDepth(const Batch& batch) const
    {
        if (batch.clear != nullptr || batch.kind != 0 || batch.lines || batch.passes.count > 1)
            return false;
        const DrawState& look = looks_[batch.look];
        if (look.State(RenderState::AlphaBlendEnable) != 0 || look.State(RenderState::ZEnable) != 0 ||
            static_cast<FillMode>(look.State(RenderState::FillMode)) != FillMode::Solid)
            return false;
        std::size_t draws = 0;
        for (std::size_t d = batch.first; d != 0; d = sorted_[d].next, ++draws) {
            if (!IsFlatQuad(*sorted_[d].draw))
                return false;
        }
        return draws >= kLeastSentByDepth;
    }

    /// Whether the draw is a quad on the screen of two triangles that do not overlap, between the near and the far
    /// plane: at one depth, each of its pixels is drawn once.
    bool IsFlatQuad(const DrawCommand& draw) const
    {
        if (draw.kind != 0 || draw.count != 4 || draw.indexCount != 0 ||
            (draw.primitive != Primitive::TriangleStrip && draw.primitive != Primitive::TriangleFan))
            return false;
        const auto v = std::get<0>(VerticesOf(draw, bytes_));
        if (!std::ranges::all_of(v, [](const ScreenVertex& p) { return p.z >= 0.0F && p.z <= 1.0F; }))
            return false;
        const auto turn = [](const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
            const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                                 (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
            return cross > 0.0 ? 1 : cross < 0.0 ? -1 : 0;
        };
        // Two triangles that share an edge and turn the same way lie on either side of it.
        const int first = turn(v[0], v[1], v[2]);
        const int second = draw.primitive == Primitive::TriangleStrip ? turn(v[2], v[1], v[3]) : turn(v[0], v[2], v[3]);
        return first * second >= 0;
    }

    /// The frame's vertices on the screen as they go out: those of a batch sent by depth at the depths of its
    /// draws, the last nearest, and all nearer than the cleared depth.
    const std::vector<ScreenVertex>& ScreenVerticesToSend()
    {
        if (std::ranges::none_of(batches_, &Batch::byDepth))
            return bytes_.screen;
        byDepthVertices_ = bytes_.screen;
        for (const Batch& batch : batches_) {
            if (!batch.byDepth)
                continue;
            std::size_t draws = 0;
            for (std::size_t d = batch.first; d != 0; d = sorted_[d].next)
                ++draws;
            std::size_t made = 0;
            for (std::size_t d = batch.first; d != 0; d = sorted_[d].next) {
                const DrawCommand& draw = *sorted_[d].draw;
                const float z = 1.0F - static_cast<float>(++made) / static_cast<float>(draws + 1);
                for (std::size_t i = draw.vertices; i < draw.vertices + draw.count; ++i)
                    byDepthVertices_[i].z = z;
            }
        }
        return byDepthVertices_;
    }

    // A picture that paints over a part of the target whatever was there, where nothing after it reads the depth
    // there, hides every draw before it that touches nothing else: those draws are left out. Every pixel shows what
    // it did; only the depth left under the picture may differ.

    /// Leaves out the draws that a large picture after them covers.
    void LeaveOutCovered()
    {
        for (std::size_t b = 0; b < batches_.size(); ++b) {
            if (batches_[b].clear != nullptr)
                continue;
            for (std::size_t d = batches_[b].first; d != 0; d = sorted_[d].next) {
                const Rect& bounds = sorted_[d].bounds;
                if (static_cast<long>(bounds.Width()) * bounds.Height() < kLeastCovered)
                    continue;
                const Rect area = CoveredArea(sorted_[d]);
                if (!area.IsEmpty() && static_cast<long>(area.Width()) * area.Height() >= kLeastCovered &&
                    !DepthRead(b + 1, batches_.size(), area))
                    LeaveOutWithin(area, b, d);
            }
        }
    }

    /// A batch that keeps the target's colour lays only depth: where no draw after it reads the depth within its
    /// bounds, it changes nothing that the frame shows, and is left out.
    void LeaveOutUnreadDepth()
    {
        for (std::size_t b = 0; b < batches_.size(); ++b) {
            Batch& batch = batches_[b];
            if (batch.clear != nullptr || batch.first == 0 || batch.access.writesColor ||
                DepthRead(b + 1, batches_.size(), batch.bounds))
                continue;
            for (std::size_t d = batch.first; d != 0; d = sorted_[d].next)
                ++counting_.leftOut;
            batch.first = 0;
        }
    }

    /// Takes the draws that touch nothing outside `area` out of the batches, up to draw `last` of batch `end`.
    void LeaveOutWithin(const Rect& area, std::size_t end, std::size_t last)
    {
        for (std::size_t b = 0; b <= end; ++b) {
            Batch& batch = batches_[b];
            if (batch.clear != nullptr)
                continue;
            std::size_t before = 0;
            for (std::size_t d = batch.first; d != 0 && d != last; d = sorted_[d].next) {
                if (sorted_[d].bounds.IsEmpty() || !DrawnWithin(sorted_[d].bounds, area)) {
                    before = d;
                    continue;
                }
                (before == 0 ? batch.first : sorted_[before].next) = sorted_[d].next;
                ++counting_.leftOut;
            }
        }
    }

    /// Whether what a draw that can touch `bounds` draws of the frame lies within `area`: of a frame drawn again in
    /// parts, what lies in those parts.
    bool DrawnWithin(const Rect& bounds, const Rect& area) const
    {
        const auto within = [&area](const Rect& drawn) { return drawn.IsEmpty() || drawn.Intersect(area) == drawn; };
        if (!drawnParts_.empty())
            return std::ranges::all_of(drawnParts_, [&](const Rect& part) { return within(bounds.Intersect(part)); });
        return within(scissor_ ? bounds.Intersect(*scissor_) : bounds);
    }

    /// Whether a draw of the batches from `first` up to `end` reads the depth within `area`.
    bool DepthRead(std::size_t first, std::size_t end, const Rect& area) const
    {
        for (std::size_t b = first; b < end; ++b) {
            const Batch& batch = batches_[b];
            if (batch.clear != nullptr || !batch.access.readsDepth || !batch.bounds.Overlaps(area))
                continue;
            for (std::size_t d = batch.first; d != 0; d = sorted_[d].next) {
                if (sorted_[d].bounds.Overlaps(area))
                    return true;
            }
        }
        return false;
    }

    /// The pixels that an unturned picture on the screen paints whatever was there: drawn unblended without a depth
    /// test, each pixel written or, where the alpha is tested, those of the texture's opaque texels. Two pixels are
    /// left to spare on each side. Empty for any other draw.
    Rect CoveredArea(const SortedDraw& sorted) { return CoveredArea(*sorted.draw, looks_[sorted.look]); }

    Rect CoveredArea(const DrawCommand& draw, const DrawState& look)
    {
        if (draw.kind != 0 || draw.count != 4 || draw.indexCount != 0 ||
            (draw.primitive != Primitive::TriangleStrip && draw.primitive != Primitive::TriangleFan) ||
            look.State(RenderState::AlphaBlendEnable) != 0 || look.State(RenderState::ZEnable) != 0 ||
            static_cast<CullMode>(look.State(RenderState::CullMode)) != CullMode::None ||
            static_cast<FillMode>(look.State(RenderState::FillMode)) != FillMode::Solid)
            return {};
        const auto v = std::get<0>(VerticesOf(draw, bytes_));
        // The corner across from the first: the last of a strip, the third of a fan.
        const ScreenVertex& a = v[0];
        const ScreenVertex& c = draw.primitive == Primitive::TriangleStrip ? v[3] : v[2];
        const ScreenVertex& b = v[1];
        const ScreenVertex& d = draw.primitive == Primitive::TriangleStrip ? v[2] : v[3];
        // Beside the first corner: along its row, and along its column.
        const ScreenVertex& row = b.y == a.y ? b : d;
        const ScreenVertex& column = b.y == a.y ? d : b;
        const bool square = a.x != c.x && a.y != c.y && row.x == c.x && row.y == a.y && column.x == a.x &&
                            column.y == c.y && row.v == a.v && column.u == a.u && c.u == row.u && c.v == column.v;
        if (!square || a.rhw != b.rhw || a.rhw != c.rhw || a.rhw != d.rhw)
            return {};
        const std::optional<std::array<float, 4>> texels = CoveringTexels(look, draw);
        if (!texels)
            return {};
        const float width = c.x - a.x, height = c.y - a.y;
        const float du = c.u - a.u, dv = c.v - a.v;
        // Where the quad shows one column or row of texels throughout, that one is within the part or it is not.
        const auto xAt = [&](float u) { return du == 0 ? (u <= a.u ? -1e9F : 1e9F) : a.x + (u - a.u) / du * width; };
        const auto yAt = [&](float tv) {
            return dv == 0 ? (tv <= a.v ? -1e9F : 1e9F) : a.y + (tv - a.v) / dv * height;
        };
        const auto [u0, v0, u1, v1] = *texels;
        const float left = std::max(std::min(xAt(u0), xAt(u1)), std::min(a.x, c.x));
        const float right = std::min(std::max(xAt(u0), xAt(u1)), std::max(a.x, c.x));
        const float top = std::max(std::min(yAt(v0), yAt(v1)), std::min(a.y, c.y));
        const float bottom = std::min(std::max(yAt(v0), yAt(v1)), std::max(a.y, c.y));
        const Rect area{static_cast<int>(std::ceil(left)) + 2, static_cast<int>(std::ceil(top)) + 2,
                        static_cast<int>(std::floor(right)) - 2, static_cast<int>(std::floor(bottom)) - 2};
        return area.Intersect(look.viewport.area);
    }

    /// The part of the texture, in u and v, whose texels the draw writes wherever they land: all of it where no
    /// alpha is tested, else its opaque texels where the alpha that the test sees is theirs, read texel by texel.
    /// None where that cannot be known.
    std::optional<std::array<float, 4>> CoveringTexels(const DrawState& look, const DrawCommand& draw)
    {
        const std::array<float, 4> all{-1e9F, -1e9F, 1e9F, 1e9F};
        if (look.State(RenderState::AlphaTestEnable) == 0)
            return all;
        const auto function = static_cast<CompareFunc>(look.State(RenderState::AlphaFunc));
        GlTexture* texture = look.textures[0];
        if ((function != CompareFunc::Greater && function != CompareFunc::NotEqual) ||
            look.State(RenderState::AlphaRef) != 0 || texture == nullptr || !AlphaIsFirstTexture(look, draw) ||
            TextureAlpha(look, 0) == AlphaKind::Other)
            return std::nullopt;
        const auto v = std::get<0>(VerticesOf(draw, bytes_));
        for (const ScreenVertex& corner : v) {
            // A texture that wraps shows its texels more than once.
            if (corner.u < 0.0F || corner.u > 1.0F || corner.v < 0.0F || corner.v > 1.0F)
                return std::nullopt;
        }
        const Rect opaque = texture->OpaqueArea();
        if (opaque.IsEmpty())
            return std::nullopt;
        const Size size = texture->GetSize();
        return std::array<float, 4>{static_cast<float>(opaque.left) / static_cast<float>(size.width),
                                    static_cast<float>(opaque.top) / static_cast<float>(size.height),
                                    static_cast<float>(opaque.right) / static_cast<float>(size.width),
                                    static_cast<float>(opaque.bottom) / static_cast<float>(size.height)};
    }

    /// Whether the alpha that the stages give is the first texture's, times nothing but full alphas.
    bool AlphaIsFirstTexture(const DrawState& look, const DrawCommand& draw) const
    {
        const auto at = [&](std::size_t stage, StageState state) {
            return look.stages[stage][static_cast<std::size_t>(state)];
        };
        const bool second = static_cast<TextureOp>(at(1, StageState::ColorOp)) == TextureOp::Disable ||
                            static_cast<TextureOp>(at(1, StageState::AlphaOp)) == TextureOp::Disable;
        const auto op = static_cast<TextureOp>(at(0, StageState::AlphaOp));
        const auto arg1 = static_cast<TextureArg>(at(0, StageState::AlphaArg1));
        const auto arg2 = static_cast<TextureArg>(at(0, StageState::AlphaArg2));
        const auto full = [&](TextureArg arg) {
            if (arg == TextureArg::Factor)
                return look.State(RenderState::TextureFactor) >> 24 == 255;
            return (arg == TextureArg::Diffuse || arg == TextureArg::Current) &&
                   DiffuseAlpha(draw, look) == AlphaKind::One;
        };
        if (!second || static_cast<TextureOp>(at(0, StageState::ColorOp)) == TextureOp::Disable)
            return false;
        if (op == TextureOp::SelectArg1)
            return arg1 == TextureArg::Texture;
        if (op == TextureOp::SelectArg2)
            return arg2 == TextureArg::Texture;
        const bool product = op == TextureOp::Modulate || op == TextureOp::Modulate2x || op == TextureOp::Modulate4x;
        return product && ((arg1 == TextureArg::Texture && full(arg2)) || (arg2 == TextureArg::Texture && full(arg1)));
    }

    /// The draw's triangles, each with its corners in the order that GL takes them from a strip or a fan, or its
    /// lines, as indices into the frame's vertices of its kind. A triangle with a corner past the draw's vertices
    /// is left out, and so is one that cannot touch `area` where the draw's vertices are `placed` on the target.
    void AppendPrimitives(const DrawCommand& draw, std::span<const PlacedVertex> placed = {}, const Rect& area = {})
    {
        const std::span<const std::uint16_t> indices = IndicesOf(draw, bytes_);
        const std::size_t count = indices.empty() ? draw.count : indices.size();
        const auto base = static_cast<std::uint32_t>(draw.vertices);
        const auto corner = [&](std::size_t i) -> std::uint32_t {
            return indices.empty() ? static_cast<std::uint32_t>(i) : indices[i];
        };
        if (placed.empty() && draw.primitive == Primitive::TriangleList && AppendWholeTriangles(indices, count, draw))
            return;
        const auto add = [&](std::initializer_list<std::size_t> corners) {
            for (const std::size_t i : corners) {
                if (corner(i) >= draw.count)
                    return;
            }
            if (!placed.empty()) {
                const auto at = [&](std::size_t i) { return &placed[corner(i)]; };
                const std::size_t first = *corners.begin(), second = *(corners.begin() + 1),
                                  last = *(corners.end() - 1);
                if (!CanTouch({at(first), at(second), at(last)}, area))
                    return;
            }
            for (const std::size_t i : corners)
                batchIndices_.push_back(base + corner(i));
        };
        switch (draw.primitive) {
        case Primitive::TriangleList:
            for (std::size_t i = 0; i + 2 < count; i += 3)
                add({i, i + 1, i + 2});
            break;
        case Primitive::LineList:
            for (std::size_t i = 0; i + 1 < count; i += 2)
                add({i, i + 1});
            break;
        case Primitive::TriangleStrip:
            for (std::size_t i = 0; i + 2 < count; ++i) {
                if (i % 2 == 0)
                    add({i, i + 1, i + 2});
                else
                    add({i + 1, i, i + 2});
            }
            break;
        case Primitive::TriangleFan:
            for (std::size_t i = 1; i + 1 < count; ++i)
                add({0, i, i + 1});
            break;
        }
    }

    /// A list of triangles whose corners all lie among its vertices, put in as it is; false for one that has
    /// corners beyond them, which leaves those triangles out.
    bool AppendWholeTriangles(std::span<const std::uint16_t> indices, std::size_t count, const DrawCommand& draw)
    {
        const std::size_t corners = count - count % 3;
        const auto base = static_cast<std::uint32_t>(draw.vertices);
        const std::size_t start = batchIndices_.size();
        if (indices.empty()) {
            batchIndices_.resize(start + corners);
            std::iota(batchIndices_.begin() + static_cast<std::ptrdiff_t>(start), batchIndices_.end(), base);
            return true;
        }
        // Put in as they are checked, in one pass: the room is not filled first.
        batchIndices_.resize(start + corners);
        const std::uint16_t* from = indices.data();
        std::uint32_t* to = batchIndices_.data() + start;
        std::uint16_t most = 0;
        for (std::size_t i = 0; i < corners; ++i) {
            to[i] = base + from[i];
            most = std::max(most, from[i]);
        }
        if (corners == 0 || most < draw.count)
            return true;
        batchIndices_.resize(start);
        return false;
    }

    void ApplyScissor()
    {
        if (!scissor_) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor_->left, RowOf(*scissor_), std::max(scissor_->Width(), 0), std::max(scissor_->Height(), 0));
    }

    /// Whether a program can read the target and work out to the bit what blending would leave there: on Mesa's
    /// software renderer, which blends 8 bits a channel as that program does, into a target of 8 bits a channel.
    bool ReadsTargetAsItBlends() const
    {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (renderer == nullptr || std::strstr(renderer, "llvmpipe") == nullptr ||
            !epoxy_has_gl_extension("GL_EXT_shader_framebuffer_fetch"))
            return false;
        const GLenum attachment = framebuffer_ != 0 ? GL_COLOR_ATTACHMENT0 : GL_BACK_LEFT;
        bool eight = true;
        for (const GLenum channel : {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                                     GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE}) {
            GLint bits = 0;
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, channel, &bits);
            eight = eight && bits == 8;
        }
        while (glGetError() != GL_NO_ERROR) {
        }
        GLint r = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &r);
        return eight;
    }

    /// A framebuffer of the window's colour format that keeps each frame for the next.
    void MakeKeptFramebuffer()
    {
        GLint red = 8, alpha = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &alpha);
        while (glGetError() != GL_NO_ERROR) {
        }
        const GLenum colour = alpha > 0 ? GL_RGBA8 : red == 5 ? GL_RGB565 : GL_RGB8;
        auto kept = std::make_unique<Framebuffer>(target_, colour);
        if (!kept->IsComplete()) {
            // Frames are then drawn straight into the window, each in full.
            kept.reset();
            return;
        }
        kept_ = std::move(kept);
        framebuffer_ = kept_->GetName();
        // Rows in the same order as the window's, so that every pixel is drawn as it would be there.
        upsideDown_ = true;
    }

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

    /// GL counts rows from the bottom; in the kept framebuffer, frames are upside down, from the top.
    GLint RowOf(const Rect& area) const { return upsideDown_ ? area.top : target_.height - area.bottom; }

    void ApplyViewport()
    {
        const Rect& area = viewport_.area;
        if (sentViewport_ == area)
            return;
        sentViewport_ = area;
        glViewport(area.left, RowOf(area), area.Width(), area.Height());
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
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        attribute(0, 4, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), offsetof(ScreenVertex, x));
        attribute(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ScreenVertex), offsetof(ScreenVertex, diffuse));
        attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), offsetof(ScreenVertex, u));
        glBindVertexArray(vertexArrays_[1]);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[1]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        attribute(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), offsetof(ColoredVertex, x));
        attribute(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ColoredVertex), offsetof(ColoredVertex, diffuse));
        attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), offsetof(ColoredVertex, u));
        glBindVertexArray(vertexArrays_[2]);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[2]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        attribute(0, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex), offsetof(LitVertex, x));
        attribute(2, 2, GL_FLOAT, GL_FALSE, sizeof(LitVertex), offsetof(LitVertex, u));
        attribute(3, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex), offsetof(LitVertex, nx));
        for (std::size_t kind = 0; kind < vertexArrays_.size(); ++kind) {
            glBindVertexArray(vertexArrays_[kind]);
            glBindBuffer(GL_ARRAY_BUFFER, placeBuffers_[kind]);
            attribute(4, 4, GL_UNSIGNED_SHORT, GL_FALSE, sizeof(PageVertex), 0);
        }
    }

    /// What the card was last given of the fixed pipeline; -1 or 0 where that is not known.
    struct PipelineSent {
        int blend = -1;
        GLenum source = 0;
        GLenum dest = 0;
        int depthTest = -1;
        GLenum depthFunc = 0;
        int depthMask = -1;
        int cull = -1;
        GLenum frontFace = 0;
        GLenum polygon = 0;
        int colorMask = -1;
        double nearDepth = -1;
        double farDepth = -1;
    };

    /// What a program was last given of its uniforms: uniforms belong to a program and stay with it.
    struct UniformsSent {
        GLint alphaReference = -1;
        std::optional<Rect> area;
        std::optional<std::array<Matrix4, 3>> transforms;
        std::optional<std::uint32_t> factor;
        bool lit = false;
        DirectionalLight light;
        bool lightOn = false;
        Material material;
        std::array<std::uint32_t, 4> lighting{}; ///< Lighting, Ambient, NormalizeNormals, SpecularEnable.
    };

    void Toggle(int& known, GLenum capability, bool on)
    {
        if (known == static_cast<int>(on))
            return;
        known = static_cast<int>(on);
        on ? glEnable(capability) : glDisable(capability);
        sentState_ = true;
    }
    void DepthMask(bool on)
    {
        if (sent_.depthMask == static_cast<int>(on))
            return;
        sent_.depthMask = static_cast<int>(on);
        glDepthMask(on ? GL_TRUE : GL_FALSE);
        sentState_ = true;
    }
    void ColorMask(bool on)
    {
        if (sent_.colorMask == static_cast<int>(on))
            return;
        sent_.colorMask = static_cast<int>(on);
        const GLboolean mask = on ? GL_TRUE : GL_FALSE;
        glColorMask(mask, mask, mask, mask);
        sentState_ = true;
    }
    void PolygonMode(GLenum mode)
    {
        if (std::exchange(sent_.polygon, mode) == mode)
            return;
        glPolygonMode(GL_FRONT_AND_BACK, mode);
        sentState_ = true;
    }
    void UseGlProgram(GLuint program)
    {
        if (std::exchange(usedProgram_, program) == program)
            return;
        glUseProgram(program);
        sentState_ = true;
    }
    void BindArray(GLuint array)
    {
        if (std::exchange(boundArray_, array) == array)
            return;
        glBindVertexArray(array);
        sentState_ = true;
    }
    void ActiveUnit(int unit)
    {
        if (std::exchange(activeUnit_, unit) == unit)
            return;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    }

    /// Everything a draw of this kind of vertex needs, sent where the card does not have it yet: the program, the
    /// vertex layout, the pipeline's states, the uniforms and the textures. False where no program can be built.
    bool PrepareDraw(int kind)
    {
        // A draw that blends none of its colour into the target and tests no alpha lays depth only: it goes out
        // with the colour masked, unblended, and a program that reads no texture.
        depthOnly_ = State(RenderState::AlphaBlendEnable) != 0 && State(RenderState::AlphaTestEnable) == 0 &&
                     static_cast<BlendFactor>(State(RenderState::SourceBlend)) == BlendFactor::Zero &&
                     static_cast<BlendFactor>(State(RenderState::DestBlend)) == BlendFactor::One;
        std::string failure;
        StageSetup setup;
        setup.vertexKind = kind;
        if (!depthOnly_)
            setup = CurrentSetup(kind);
        setup.brightenPasses = passes_ != nullptr ? static_cast<int>(passes_->count) : 0;
        setup.pageAddress = drawPage_ != kNoPage ? static_cast<int>(Stage(0, StageState::Address)) : 0;
        if (!UseProgram(setup.Normalized(), failure))
            return false;
        UseGlProgram(stages_.program);
        BindArray(vertexArrays_[static_cast<std::size_t>(kind)]);
        ColorMask(!depthOnly_);
        ApplyStates(kind);
        if (!depthOnly_)
            BindTextures();
        ++counting_.draws;
        if (std::exchange(sentState_, false))
            ++counting_.stateChanges;
        return true;
    }

    void ApplyStates(int kind)
    {
        // Vertices already on the screen carry their final depth; the others are placed in the viewport's range.
        const double nearDepth = kind == 0 ? 0.0 : viewport_.minZ;
        const double farDepth = kind == 0 ? 1.0 : viewport_.maxZ;
        if (nearDepth != sent_.nearDepth || farDepth != sent_.farDepth) {
            sent_.nearDepth = nearDepth;
            sent_.farDepth = farDepth;
            glDepthRange(nearDepth, farDepth);
            sentState_ = true;
        }
        UniformsSent& sent = *uniformsSent_;
        ApplyPipelineStates(sent);
        if (sent.area != viewport_.area) {
            sent.area = viewport_.area;
            ApplyScreen();
        }
        // The matrices place only vertices that are not on the screen already, and the light lights only the lit.
        if (kind != 0 && sent.transforms != transforms_) {
            sent.transforms = transforms_;
            ApplyTransforms();
        }
        if (kind == 2) {
            const std::array<std::uint32_t, 4> lighting = {State(RenderState::Lighting), State(RenderState::Ambient),
                                                           State(RenderState::NormalizeNormals),
                                                           State(RenderState::SpecularEnable)};
            if (!sent.lit || !(sent.light == light_) || sent.lightOn != lightOn_ || !(sent.material == material_) ||
                sent.lighting != lighting) {
                sent.lit = true;
                sent.light = light_;
                sent.lightOn = lightOn_;
                sent.material = material_;
                sent.lighting = lighting;
                ApplyLighting();
            }
        }
        const std::uint32_t factor = State(RenderState::TextureFactor);
        if (sent.factor != factor) {
            sent.factor = factor;
            glUniform4fv(stages_.factor, 1, Channels(factor).data());
            sentState_ = true;
        }
        if (passes_ != nullptr)
            ApplyPasses(*passes_);
    }

    void ApplyPasses(const BrightenPasses& passes)
    {
        for (std::size_t i = 0; i < passes.count; ++i)
            glUniform4fv(stages_.passFactors[i], 1, Channels(passes.factors[i]).data());
        sentState_ = true;
    }

    void ApplyPipelineStates(UniformsSent& uniforms)
    {
        // A draw in passes blends in its program.
        Toggle(sent_.blend, GL_BLEND, State(RenderState::AlphaBlendEnable) != 0 && !depthOnly_ && passes_ == nullptr);
        const GLenum source = BlendFactorOf(State(RenderState::SourceBlend));
        const GLenum dest = BlendFactorOf(State(RenderState::DestBlend));
        if (source != sent_.source || dest != sent_.dest) {
            sent_.source = source;
            sent_.dest = dest;
            glBlendFunc(source, dest);
            sentState_ = true;
        }
        Toggle(sent_.depthTest, GL_DEPTH_TEST, State(RenderState::ZEnable) != 0);
        const GLenum depthFunc = CompareOf(State(RenderState::ZFunc));
        if (std::exchange(sent_.depthFunc, depthFunc) != depthFunc) {
            glDepthFunc(depthFunc);
            sentState_ = true;
        }
        DepthMask(State(RenderState::ZWriteEnable) != 0);
        // Windings are as they look on the screen, in both systems.
        const auto cull = static_cast<CullMode>(State(RenderState::CullMode));
        Toggle(sent_.cull, GL_CULL_FACE, cull != CullMode::None);
        const GLenum front = (cull == CullMode::Clockwise) != upsideDown_ ? GL_CCW : GL_CW;
        if (std::exchange(sent_.frontFace, front) != front) {
            glCullFace(GL_BACK);
            glFrontFace(front);
            sentState_ = true;
        }
        const auto fill = static_cast<FillMode>(State(RenderState::FillMode));
        PolygonMode(fill == FillMode::Point ? GL_POINT : fill == FillMode::Wireframe ? GL_LINE : GL_FILL);
        const auto reference = static_cast<GLint>(State(RenderState::AlphaRef));
        if (std::exchange(uniforms.alphaReference, reference) != reference) {
            glUniform1i(stages_.alphaReference, reference);
            sentState_ = true;
        }
    }

    void ApplyScreen()
    {
        glUniform1f(stages_.yScale, upsideDown_ ? -1.0F : 1.0F);
        const Rect& area = viewport_.area;
        glUniform4f(stages_.screen, static_cast<float>(area.left), static_cast<float>(area.top),
                    2.0F / static_cast<float>(std::max(area.Width(), 1)),
                    2.0F / static_cast<float>(std::max(area.Height(), 1)));
        sentState_ = true;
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
        sentState_ = true;
    }

    void ApplyLighting()
    {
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
        sentState_ = true;
    }

    /// The stages as they stand, with the textures now bound.
    StageSetup CurrentSetup(int kind = 0) const
    {
        StageSetup setup;
        setup.vertexKind = kind;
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
        setup.lighting = State(RenderState::Lighting) != 0;
        setup.lightOn = lightOn_;
        setup.normalizeNormals = State(RenderState::NormalizeNormals) != 0;
        return setup.Normalized();
    }

    /// Makes the program built for this setup the stages' program, building it the first time.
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
        uniformsSent_ = &programUniforms_[stages_.program];
        ++counting_.programSwitches;
        return true;
    }

    /// Binds what each stage draws with where its unit holds another texture or the texture has something to send.
    void BindTextures()
    {
        for (int stage = 0; stage < kShaderStages; ++stage) {
            GlTexture* texture = shared_->bound[static_cast<std::size_t>(stage)];
            if (texture == nullptr)
                continue;
            if (stage == 0 && drawPage_ != kNoPage) {
                BindPage(drawPage_);
                continue;
            }
            const auto minFilter = static_cast<TextureFilter>(Stage(stage, StageState::MinFilter));
            const auto magFilter = static_cast<TextureFilter>(Stage(stage, StageState::MagFilter));
            const auto mipFilter = static_cast<TextureFilter>(Stage(stage, StageState::MipFilter));
            const auto address = static_cast<TextureAddress>(Stage(stage, StageState::Address));
            std::uint64_t& onUnit = shared_->onUnit[static_cast<std::size_t>(stage)];
            if (onUnit == texture->GetSerial() && !texture->NeedsBind(minFilter, magFilter, mipFilter, address))
                continue;
            if (onUnit != texture->GetSerial())
                ++counting_.textureChanges;
            ActiveUnit(stage);
            texture->Bind(minFilter, magFilter, mipFilter, address);
            // Binding made this unit the active one's; a texture made since may have taken another unit's place.
            onUnit = texture->GetSerial();
            sentState_ = true;
        }
    }

    /// Binds the page on the first unit where the unit holds another texture or the page has texels to send.
    void BindPage(std::size_t page)
    {
        std::uint64_t& onUnit = shared_->onUnit[0];
        const std::uint64_t serial = shared_->pages.SerialOf(page);
        if (onUnit == serial && !shared_->pages.NeedsBind(page))
            return;
        if (onUnit != serial)
            ++counting_.textureChanges;
        ActiveUnit(0);
        shared_->pages.Bind(page);
        onUnit = serial;
        sentState_ = true;
    }

    /// The page that a draw with these vertices, in this state, takes its first stage's texels from: where its
    /// texture is in one, no second texture is drawn with, each texel is read alone (nearest, no filtering), and
    /// its coordinates lie within the texture, so that the page gives the texels that the texture would.
    /// A texture drawn otherwise stays alone; one outside a page that could have been drawn from one asks for one.
    std::size_t PageOf(const DrawState& look, const VertexList& vertices)
    {
        GlTexture* texture = look.textures[0];
        if (texture == nullptr)
            return kNoPage;
        const auto stage = [&](StageState state) { return look.stages[0][static_cast<std::size_t>(state)]; };
        // The vertices are looked through only where the states allow a page.
        const auto within = [&vertices] {
            return std::visit(
                [](const auto& list) {
                    return std::ranges::all_of(
                        list, [](const auto& v) { return v.u >= 0.0F && v.u <= 1.0F && v.v >= 0.0F && v.v <= 1.0F; });
                },
                vertices);
        };
        const auto address = static_cast<TextureAddress>(stage(StageState::Address));
        if (look.textures[1] != nullptr || address == TextureAddress::Mirror ||
            static_cast<TextureFilter>(stage(StageState::MinFilter)) == TextureFilter::Linear ||
            static_cast<TextureFilter>(stage(StageState::MagFilter)) == TextureFilter::Linear || !within()) {
            texture->StayAlone();
            return kNoPage;
        }
        if (!texture->InPage()) {
            if (texture->MayJoinPage() &&
                std::ranges::find(shared_->wantingPages, texture) == shared_->wantingPages.end())
                shared_->wantingPages.push_back(texture);
            return kNoPage;
        }
        return texture->PageFor(address)->page;
    }

    /// The first texture of a batch's draws where they all have the same; null where they have several.
    GlTexture* OnlyTexture(const Batch& batch) const
    {
        GlTexture* first = looks_[sorted_[batch.first].look].textures[0];
        for (std::size_t d = batch.first; d != 0; d = sorted_[d].next) {
            if (looks_[sorted_[d].look].textures[0] != first)
                return nullptr;
        }
        return first;
    }

    /// A program that finds its texels in a page costs each pixel more than one that samples a texture, so a
    /// texture that shares no batch with another in the frame goes out from itself, and then leaves its page.
    void DrawAloneWherePagesSaveNothing()
    {
        std::vector<GlTexture*>& shared = sharingBatches_;
        shared.clear();
        for (const Batch& batch : batches_) {
            if (batch.clear != nullptr || batch.page == kNoPage || OnlyTexture(batch) != nullptr)
                continue;
            for (std::size_t d = batch.first; d != 0; d = sorted_[d].next)
                shared.push_back(looks_[sorted_[d].look].textures[0]);
        }
        std::ranges::sort(shared);
        for (Batch& batch : batches_) {
            if (batch.clear != nullptr || batch.page == kNoPage)
                continue;
            GlTexture* only = OnlyTexture(batch);
            if (only != nullptr && !std::ranges::binary_search(shared, only)) {
                only->StayAlone();
                batch.page = kNoPage;
            }
        }
    }

    /// Where each vertex of a kind finds its picture in its page, for the frame's draws that go out from a page.
    void SendPagePlaces(int kind, std::size_t vertices)
    {
        bool any = false;
        for (const Batch& batch : batches_) {
            if (batch.clear != nullptr || batch.page == kNoPage || batch.kind != kind)
                continue;
            if (!std::exchange(any, true))
                pagePlaces_.assign(vertices, {});
            for (std::size_t d = batch.first; d != 0; d = sorted_[d].next) {
                const DrawCommand& draw = *sorted_[d].draw;
                const PageVertex place = PlaceOf(*looks_[sorted_[d].look].textures[0]);
                std::fill_n(pagePlaces_.begin() + static_cast<std::ptrdiff_t>(draw.vertices), draw.count, place);
            }
        }
        if (any)
            SendPlaces(kind);
    }

    /// The place of the picture in its page, as a paged program reads it: its first texel, then its size.
    static PageVertex PlaceOf(const GlTexture& texture)
    {
        const Point at = texture.PlaceInPage();
        const Size size = texture.GetSize();
        return {static_cast<std::uint16_t>(at.x), static_cast<std::uint16_t>(at.y),
                static_cast<std::uint16_t>(size.width), static_cast<std::uint16_t>(size.height)};
    }

    void SendPlaces(int kind)
    {
        glBindBuffer(GL_ARRAY_BUFFER, placeBuffers_[static_cast<std::size_t>(kind)]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pagePlaces_.size() * sizeof(PageVertex)),
                     pagePlaces_.data(), GL_STREAM_DRAW);
        ++counting_.uploads;
    }

    Size target_;
    GLuint framebuffer_;      ///< What frames are drawn into.
    GLuint shownFramebuffer_; ///< What they are shown from.
    std::unique_ptr<Framebuffer> kept_;
    std::function<void()> present_;
    std::shared_ptr<SharedState> shared_ = std::make_shared<SharedState>();
    Size maxTexture_{256, 256};

    std::map<StageSetup, StageProgram> programs_;
    bool fetchesTarget_ = false;             ///< Draws that brighten in passes may go out as one.
    bool holding_ = false;                   ///< The last sorted draw waits for more passes.
    const BrightenPasses* passes_ = nullptr; ///< Those of the batch that goes out.
    std::size_t drawPage_ = kNoPage;         ///< The page that the draw that goes out takes its texels from.
    std::array<GLuint, 3> placeBuffers_{};   ///< Where the vertices of each kind find their pictures in pages.
    std::vector<PageVertex> pagePlaces_;
    std::vector<std::size_t> batchOrder_;       ///< The draws of a batch in the order they go out.
    std::vector<ScreenVertex> byDepthVertices_; ///< The vertices on the screen, at the depths they go out at.
    std::vector<GlTexture*> sharingBatches_;    ///< The textures that share a batch with another in the frame.
    StageProgram stages_;
    GLuint copyProgram_ = 0;
    std::array<GLuint, 3> vertexArrays_{};
    GLuint emptyArray_ = 0;
    std::array<GLuint, 3> vertexBuffers_{}; ///< One for each kind of vertex.
    GLuint indexBuffer_ = 0;
    GLuint backBufferTexture_ = 0;

    std::array<std::uint32_t, static_cast<std::size_t>(RenderState::Count)> states_{};
    std::array<std::array<std::uint32_t, static_cast<std::size_t>(StageState::Count)>, kTextureStages> stageStates_{};
    std::array<Matrix4, 3> transforms_{};
    Viewport viewport_;
    DirectionalLight light_;
    bool lightOn_ = false;
    Material material_;
    PipelineSent sent_;
    std::map<GLuint, UniformsSent> programUniforms_;
    UniformsSent* uniformsSent_ = nullptr;
    std::optional<Rect> sentViewport_;
    GLuint usedProgram_ = 0;
    GLuint boundArray_ = 0;
    int activeUnit_ = 0;
    bool sentState_ = false; ///< Whether any state went to the card since the last draw.
    bool depthOnly_ = false; ///< Whether the draw being sent lays depth only.

    bool recording_ = false;
    std::vector<StateChange> recorded_;
    std::map<StateBlockId, std::vector<StateChange>> blocks_;
    StateBlockId nextBlock_ = 1;

    std::vector<std::uint8_t> backBuffer_;
    std::vector<std::uint8_t> readBack_; ///< The back buffer as it was read.
    bool backBufferLocked_ = false;

    bool canKeep_ = false;
    bool upsideDown_ = false;
    bool shown_ = false;      ///< Whether the window shows the kept frame.
    bool shownAgain_ = false; ///< Whether it must be shown all the same.
    /// Where set, shows rectangles of the window's back buffer and leaves it as it was, in place of `present_`.
    std::function<void(std::span<const Rect>)> showParts_;
    bool backHolds_ = false; ///< Whether the window's back buffer holds the frame shown last.
    FrameMode mode_ = FrameMode::Open;
    std::uint32_t frameNumber_ = 1;
    std::vector<FrameCommand> frame_;
    FrameBytes bytes_;
    StartState start_;
    std::array<GlTexture*, kTextureStages> keptBound_{};
    KeptLeaves keptLeaves_;
    std::vector<FrameCommand> previous_;
    FrameBytes previousBytes_;
    StartState previousStart_;
    bool previousKept_ = false;
    std::optional<Rect> scissor_;
    DamageAreas damage_; ///< What of the kept frame changed since the last.
    Hiding hiding_;
    std::span<const Rect> drawnParts_; ///< The rectangles of the frame drawn again, where more than one.
    std::vector<DrawState> looks_;
    std::size_t lastLook_ = 0;
    std::vector<SortedDraw> sorted_;
    std::vector<Batch> batches_;
    std::vector<std::uint32_t, LeftUnset<std::uint32_t>> batchIndices_;
    std::vector<IndexRange> batchRanges_; ///< Of each batch, for each part of the frame drawn.
    std::size_t keptIndicesAt_ = 0;       ///< Where the kept indices begin in the index buffer, in bytes.
    static constexpr std::size_t kNotPlaced = static_cast<std::size_t>(-1);
    /// The fewest vertices of a mesh whose triangles are each tested against the part of the frame drawn again.
    static constexpr std::size_t kLeastPlacedForParts = 64;
    bool placeForParts_ = false; ///< Whether the frame drawn again in part is small enough to place triangles for.
    std::vector<PlacedVertex> placed_;  ///< Of the meshes drawn in part, one after the other.
    std::vector<std::size_t> placedAt_; ///< Where each sorted draw's vertices start in `placed_`.
    GlFrameCounts counting_;
    GlFrameCounts lastCounts_;
};

} // namespace

std::unique_ptr<GlRenderDevice> MakeGlDevice(Size target, unsigned framebuffer, std::function<void()> present,
                                             std::string& failure)
{
    auto device = std::make_unique<GlDevice>(target, framebuffer, std::move(present));
    if (!device->Build(failure))
        return nullptr;
    return device;
}
