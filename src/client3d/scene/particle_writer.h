// The writer of the 3D program's particle effects ("D3DL" in the files): it gives each new particle a colour, an alpha
// and a size from its distributions, fades them over the particle's life in one of ten ways, and writes each live
// particle as two camera-facing triangles into the vertices that the effect node hands it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "particles/distributions.h"
#include "particles/writer.h"
#include "platform/render_device.h"

/// A corner of a particle's quad, as the effect nodes keep them: position, normal, colour, texture position.
struct ParticleVertex {
    float x, y, z;
    float nx, ny, nz;
    DeviceColor color;
    float u, v;
};
static_assert(sizeof(ParticleVertex) == 36);

/// What an effect node hands a system's writers, and what they give back. The writers fill `vertices` from
/// `written` on and never past its end, so a node draws exactly the first `written` of them.
struct ParticleWriteContext {
    std::span<ParticleVertex> vertices;
    std::size_t written = 0;
    /// The camera's right and up, rows 0 and 1 of its matrix: quads face the camera.
    PsPoint right;
    PsPoint up;
    bool contextFlag = false;
    bool hasNormals = false;
    const std::vector<std::string>* textures = nullptr;
    /// 0 to 8, one of the pairs of `ParticleBlendFactors`.
    int blendMode = 0;
    int reserved = 0;
};

struct ParticleBlend {
    BlendFactor source;
    BlendFactor dest;
};
/// The source and destination factors of a blend mode; modes outside 0 to 8 blend as 0.
ParticleBlend ParticleBlendFactors(int mode);

/// 0xRRGGBB of a hue in turns, a saturation and a value (each clamped to 0 to 1).
std::uint32_t HsvColor(float hue, float saturation, float value);

class CParticleWriter : public Writer {
public:
    static constexpr PsTag kTag = PsTagOf("D3DL");
    static constexpr int kBlendModes = 9;
    static constexpr int kFadeModes = 10;

    CParticleWriter() : Writer(kTag) {}

    /// The factory that the library's writers' manager knows under "D3DL".
    static std::unique_ptr<Writer> Create(PsIff& iff, PsLoadContext context);

    void Load(PsIff& iff, PsLoadContext context);
    void SetSystem(ParticleSystem* system) override;
    void InitParticles(float dt, ParticleIterator first, ParticleIterator end) override;
    /// `context` is a `ParticleWriteContext`; without one nothing is written.
    void Write(float dt, ParticleIterator first, ParticleIterator end, void* context) override;

    const std::vector<std::string>& GetTextures() const { return textures_; }
    const std::string& GetStateName() const { return stateName_; }
    int GetBlendMode() const { return blendMode_; }
    int GetFadeMode() const { return fadeMode_; }
    float GetFadePeriod() const { return fadePeriod_; }
    std::uint32_t GetTargetColor() const { return targetColor_; }
    float GetTargetSize() const { return targetSize_; }
    int GetSizeMode() const { return sizeMode_; }
    int GetNormalMode() const { return normalMode_; }
    bool FadesAlpha() const { return fadeAlpha_; }
    bool GetContextFlag() const { return contextFlag_; }

private:
    void SetDefaults();
    void ReadVersion(PsIff& iff, PsLoadContext context, PsTag version);
    void ClearUnstored();
    /// The fade and blending of the info chunk; the count of texture names that follow.
    std::int32_t ReadInfo(PsIff& iff, PsTag version);
    /// Versions 1 and 2 store their fade as four numbers.
    void ReadOlderFade(PsIff& iff, PsTag version);
    /// The state block's name (version 3) and the textures'.
    void ReadTextureNames(PsIff& iff, PsTag version, std::int32_t textureCount);
    /// The colour and size of a particle whose fade has gone `l` of its way.
    void Fade(float l, std::uint32_t& color, float& size) const;
    /// The particle's normal: fixed, or towards or away from the frame's zero point.
    PsPoint NormalAt(PsPoint at) const;
    /// Two triangles facing the camera.
    static void WriteQuad(ParticleWriteContext& out, PsPoint at, PsPoint normal, std::uint32_t color, float size);
    /// How far the fade has gone for a particle, from 0 to 1.
    float FadeOf(const ParticleIterator& particle) const;

    int position_ = 0;
    int life_ = 0;
    int lifeRate_ = 0;
    int color_ = 0;
    int size_ = 0;
    FloatSource hue_;
    FloatSource saturation_;
    FloatSource value_;
    FloatSource sizeSource_;
    FloatSource alpha_;
    float fadePeriod_ = 0.0F;
    std::uint32_t targetColor_ = 0xFFFFFFFF;
    float targetSize_ = 1.0F;
    int fadeMode_ = 0;
    bool fadeAlpha_ = false;
    bool fadeColor_ = false;
    int sizeMode_ = 0;
    int blendMode_ = 0;
    bool contextFlag_ = true;
    int normalMode_ = 1;
    std::vector<std::string> textures_;
    std::string stateName_;
};

/// Lets the library build "D3DL" writers. The library must be started.
void RegisterParticleWriterFactory();
