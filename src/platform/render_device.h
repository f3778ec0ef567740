// The drawing device of `kretd`: what its scene, textures, particles and interface ask of the graphics card.
//
// The device keeps the fixed-function model that the 3D code is written against: render states, two texture
// stages with their colour and alpha operations, one directional light with a material, state blocks,
// transforms, and lockable textures. `platform/gl/` implements it on OpenGL; the tests record it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>

#include "base/geometry.h"
#include "platform/matrix.h"

/// A colour as the device takes it: 0xAARRGGBB.
using DeviceColor = std::uint32_t;

/// How a texture's texels are laid out in memory. The numbers are the ones that the settings and the data name.
enum class PixelFormat : std::uint8_t {
    Rgb888 = 1,   ///< 24 bits, read from files only.
    Argb8888 = 2, ///< 32 bits.
    Rgb565 = 4,   ///< 16 bits; the default.
    Argb1555 = 8, ///< 16 bits, as the element buffers and the art are.
    Argb4444 = 10,
};

/// Bytes per texel of a format that a texture can have (Rgb888 is widened to Argb8888 on the way in).
constexpr int BytesPerTexel(PixelFormat format)
{
    return format == PixelFormat::Argb8888 || format == PixelFormat::Rgb888 ? 4 : 2;
}

/// The texels of a locked texture or back buffer. `pitch` is in bytes.
struct LockedPixels {
    void* bits = nullptr;
    int pitch = 0;
    Size size;
    PixelFormat format = PixelFormat::Rgb565;
};

/// A texture made by a device. It lives no longer than the device that made it.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    virtual Size GetSize() const = 0;
    virtual PixelFormat GetFormat() const = 0;
    virtual int GetMipLevels() const = 0;

    /// The texels of level 0, in the texture's own format. Changes reach the card at `Unlock`, and the smaller
    /// levels of a mip-mapped texture are made again from level 0 then.
    virtual LockedPixels Lock() = 0;
    virtual void Unlock() = 0;
    /// `Unlock` where only the texels inside `changed` were written since `Lock`: only they are sent again.
    virtual void UnlockArea(const Rect& /*changed*/) { Unlock(); }

    /// Draws from level `first` on, leaving out the larger ones; 0 uses them all. A texture without smaller levels
    /// keeps level 0.
    virtual void SetFirstMipLevel(int first) = 0;
};

enum class RenderState : std::uint8_t {
    AlphaBlendEnable, ///< bool
    SourceBlend,      ///< BlendFactor
    DestBlend,        ///< BlendFactor
    AlphaTestEnable,  ///< bool
    AlphaRef,         ///< 0 to 255
    AlphaFunc,        ///< CompareFunc
    ZEnable,          ///< bool
    ZWriteEnable,     ///< bool
    ZFunc,            ///< CompareFunc; LessEqual at first
    CullMode,         ///< CullMode
    Lighting,         ///< bool: vertices with normals are lit by the light and the material
    Ambient,          ///< DeviceColor added to every lit vertex
    TextureFactor,    ///< DeviceColor, the TextureArg::Factor of the stages
    ColorVertex,      ///< bool: a lit vertex's own colour stands for the material's diffuse colour
    NormalizeNormals, ///< bool
    SpecularEnable,   ///< bool
    DitherEnable,     ///< bool; has no effect here
    FillMode,         ///< FillMode
    Count
};

enum class BlendFactor : std::uint8_t {
    Zero = 1,
    One,
    SourceColor,
    InvSourceColor,
    SourceAlpha,
    InvSourceAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
};

enum class CompareFunc : std::uint8_t { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class CullMode : std::uint8_t { None = 1, Clockwise, CounterClockwise };
enum class FillMode : std::uint8_t { Point = 1, Wireframe, Solid };

/// The states of a texture stage. Stage 0 takes the texture and the vertex colour, stage 1 what stage 0 gave.
enum class StageState : std::uint8_t {
    ColorOp,   ///< TextureOp
    ColorArg1, ///< TextureArg
    ColorArg2, ///< TextureArg
    AlphaOp,   ///< TextureOp
    AlphaArg1, ///< TextureArg
    AlphaArg2, ///< TextureArg
    MinFilter, ///< TextureFilter
    MagFilter, ///< TextureFilter
    MipFilter, ///< TextureFilter; None takes level 0 only
    Address,   ///< TextureAddress, both directions
    Count
};

enum class TextureOp : std::uint8_t { Disable = 1, SelectArg1, SelectArg2, Modulate, Modulate2x, Modulate4x, Add };
enum class TextureArg : std::uint8_t { Diffuse, Current, Texture, Factor };
enum class TextureFilter : std::uint8_t { None, Point, Linear };
enum class TextureAddress : std::uint8_t { Wrap = 1, Mirror, Clamp };

/// Two stages are all that the 3D code uses; a third exists so that it can be turned off.
constexpr int kTextureStages = 3;

/// A light that shines from one direction, with the colours that it gives.
struct DirectionalLight {
    float direction[3] = {0.0F, 0.0F, 1.0F}; ///< Where the light goes, not where it comes from.
    float diffuse[4] = {1.0F, 1.0F, 1.0F, 1.0F};
    float specular[4] = {};
    float ambient[4] = {};
    bool operator==(const DirectionalLight&) const = default;
};

/// What a lit surface does with the light. Colours are red, green, blue, alpha from 0 to 1.
struct Material {
    float diffuse[4] = {1.0F, 1.0F, 1.0F, 1.0F};
    float ambient[4] = {1.0F, 1.0F, 1.0F, 1.0F};
    float specular[4] = {};
    float emissive[4] = {};
    float power = 0.0F;
    bool operator==(const Material&) const = default;
};

/// The part of the target that a frame is drawn into; depths run from `minZ` to `maxZ`.
struct Viewport {
    Rect area;
    float minZ = 0.0F;
    float maxZ = 1.0F;
    bool operator==(const Viewport&) const = default;
};

enum class TransformKind : std::uint8_t { World, View, Projection };

/// Already on the screen: x and y are pixels of the target, z its depth, `rhw` 1/w.
struct ScreenVertex {
    float x, y, z, rhw;
    DeviceColor diffuse;
    float u, v;
};

/// Transformed by the three matrices, not lit: its colour is its own.
struct ColoredVertex {
    float x, y, z;
    DeviceColor diffuse;
    float u, v;
};

/// Transformed and lit by the light and the material.
struct LitVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

using VertexList =
    std::variant<std::span<const ScreenVertex>, std::span<const ColoredVertex>, std::span<const LitVertex>>;

enum class Primitive : std::uint8_t { TriangleList, TriangleStrip, TriangleFan, LineList };

enum ClearFlags : std::uint8_t { kClearTarget = 1, kClearDepth = 2 };

using StateBlockId = std::uint32_t;
constexpr StateBlockId kNoStateBlock = 0xFFFFFFFF;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// The size of the target that frames are drawn into.
    virtual Size GetTargetSize() const = 0;
    /// The smallest and the largest texture that the device makes.
    virtual Size GetMinTextureSize() const = 0;
    virtual Size GetMaxTextureSize() const = 0;

    /// Null when the device cannot make it. Sizes need not be powers of two.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(Size size, PixelFormat format, bool mipMaps) = 0;

    virtual void SetRenderState(RenderState state, std::uint32_t value) = 0;
    virtual void SetTextureStageState(int stage, StageState state, std::uint32_t value) = 0;
    /// Null unbinds the stage.
    virtual void SetTexture(int stage, DeviceTexture* texture) = 0;
    virtual void SetTransform(TransformKind kind, const Matrix4& matrix) = 0;
    virtual void SetViewport(const Viewport& viewport) = 0;
    virtual void SetLight(const DirectionalLight& light) = 0;
    virtual void EnableLight(bool on) = 0;
    virtual void SetMaterial(const Material& material) = 0;

    /// Records the state changes until `EndStateBlock`, instead of making them; `ApplyStateBlock` makes them.
    virtual void BeginStateBlock() = 0;
    virtual StateBlockId EndStateBlock() = 0;
    virtual void ApplyStateBlock(StateBlockId block) = 0;
    virtual void DeleteStateBlock(StateBlockId block) = 0;

    /// Whether the device can draw with the states that are set now.
    virtual bool ValidateDevice() = 0;

    /// Clears the rectangles of the viewport, or all of it when there are none.
    virtual void Clear(std::span<const Rect> rects, std::uint8_t flags, DeviceColor color, float z) = 0;
    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    /// `indices` empty draws the vertices in their order.
    virtual void Draw(Primitive primitive, VertexList vertices, std::span<const std::uint16_t> indices = {}) = 0;
    /// Room for `count` lit vertices where the device keeps the frame's, for the caller to write them into and draw
    /// them from at once: a `Draw` of all of it, as the next call, takes them where they are instead of copying
    /// them. Empty where the device keeps none; other calls before the draw may take the room back.
    virtual std::span<LitVertex> LitVerticesInPlace(std::size_t /*count*/) { return {}; }

    /// The picture drawn so far, in 5-6-5; what is written into it is drawn over the frame at `UnlockBackBuffer`.
    virtual LockedPixels LockBackBuffer() = 0;
    virtual void UnlockBackBuffer() = 0;

    /// Shows the frame. The device waits for the display's next refresh where it has one.
    virtual void Present() = 0;
};
