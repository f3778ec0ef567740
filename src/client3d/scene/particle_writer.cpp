/*
 * Turns the particles of a system into coloured, camera-facing quads. Load reads the settings of
 * one writer from a file of any of four versions and brings them to one common form, so that the
 * later steps need not know the version. SetSystem then asks the system for the attributes used
 * here, InitParticles fills them in for new particles, and Write reads them each frame, applies
 * the fade and appends six vertices for each particle to the caller's context. The fade is split
 * in two: InitParticles stores a rate for each particle, and FadeOf combines it with the
 * particle's current life, so both must agree on what each fade mode means.
 */
#include "client3d/scene/particle_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "particles/managers.h"
#include "particles/ps_random.h"

using namespace ps_loading;

namespace {

constexpr PsTag kPosition = PsTagOf("POS ");
constexpr PsTag kLife = PsTagOf("LIFE");
constexpr PsTag kLifeRate = PsTagOf("RLIF");
constexpr PsTag kColor = PsTagOf("COLR");
constexpr PsTag kSize = PsTagOf("SIZE");
constexpr PsTag kTextureNames = PsTagOf("TXNM");
constexpr PsTag kName = PsTagOf("NAME");
constexpr std::int32_t kLongestName = 260;
constexpr int kVerticesPerParticle = 6;
constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;

// Indexed by the blend mode as files store it, so the order is fixed. Mode 0 adds the colour,
// scaled by its alpha, to the picture; mode 1 mixes the two by alpha.
constexpr ParticleBlend kBlends[CParticleWriter::kBlendModes] = {
    {BlendFactor::SourceAlpha, BlendFactor::One},
    {BlendFactor::SourceAlpha, BlendFactor::InvSourceAlpha},
    {BlendFactor::Zero, BlendFactor::InvSourceColor},
    {BlendFactor::One, BlendFactor::One},
    {BlendFactor::One, BlendFactor::InvSourceColor},
    {BlendFactor::SourceColor, BlendFactor::InvSourceColor},
    {BlendFactor::SourceColor, BlendFactor::One},
    {BlendFactor::InvSourceColor, BlendFactor::One},
    {BlendFactor::InvSourceColor, BlendFactor::InvSourceColor},
};

/// A share from 0 to 1 as a byte, toward zero; what is not a number counts as 0.
int ByteOf(float share)
{
    // Written as a negated test because a comparison with NaN is false, and converting NaN to int
    // is undefined. A share of 0.5 gives 127, and infinity gives 255.
    if (!(share > 0.0F))
        return 0;
    return static_cast<int>(std::min(share, 1.0F) * 255.0F);
}

/// The fades whose life factor or angle is a multiple of one over the period: all but the fades towards the end of
/// the life (1 and 2) and the flicker (4).
bool DividesByPeriod(int fadeMode)
{
    // Mode 0 also answers true, which does no harm: Load then just sets 0 again.
    return fadeMode != 1 && fadeMode != 2 && fadeMode != 4;
}

float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

/// Counts the particles of a range.
int CountOf(ParticleIterator first, ParticleIterator end)
{
    int count = 0;
    for (ParticleIterator p = first; !(p == end); p = p.Next())
        ++count;
    return count;
}

std::uint32_t Channel(std::uint32_t color, int shift)
{
    return color >> shift & 0xFFU;
}

} // namespace

ParticleBlend ParticleBlendFactors(int mode)
{
    return kBlends[mode >= 0 && mode < CParticleWriter::kBlendModes ? mode : 0];
}

std::uint32_t HsvColor(float hue, float saturation, float value)
{
    const float s = Clamp01(saturation);
    const float v = Clamp01(value);
    // The hue wraps around: 1.25 turns become 7.5 and then 1.5, halfway through sextant 1, which
    // at full saturation and value gives 0x7FFF00. A hue of -0.25 becomes -1.5 and is lifted to
    // 4.5.
    float x = std::isfinite(hue) ? std::fmod(hue * 6.0F, 6.0F) : 0.0F;
    if (x < 0.0F)
        x += 6.0F;
    // A tiny negative remainder plus 6 can round to exactly 6, which would be a seventh sextant.
    if (!(x < 6.0F))
        x = 0.0F;
    const int i = static_cast<int>(std::floor(x));
    const float f = x - static_cast<float>(i);
    const float p = v * (1.0F - s);
    const float q = v * (1.0F - s * f);
    const float t = v * (1.0F - s * (1.0F - f));
    const float sextants[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const float* rgb = sextants[std::clamp(i, 0, 5)];
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(ByteOf(channel)); };
    // The top byte stays 0; InitParticles puts the alpha there.
    return byte(rgb[0]) << 16 | byte(rgb[1]) << 8 | byte(rgb[2]);
}

std::unique_ptr<Writer> CParticleWriter::Create(PsIff& iff, PsLoadContext context)
{
    auto writer = std::make_unique<CParticleWriter>();
    writer->Load(iff, context);
    return writer;
}

// Leaves the five distributions alone; Load gives a constant to those still empty at its end.
void CParticleWriter::SetDefaults()
{
    textures_ = {"particle.tga"};
    stateName_ = "particle.sb";
    blendMode_ = 0;
    contextFlag_ = true;
    normalMode_ = 1;
    fadePeriod_ = 0.0F;
    targetColor_ = 0xFFFFFFFF;
    targetSize_ = 1.0F;
    fadeMode_ = 0;
    fadeAlpha_ = false;
    fadeColor_ = false;
    sizeMode_ = 0;
}

void CParticleWriter::Load(PsIff& iff, PsLoadContext context)
{
    SetDefaults();
    // A file that is read but names no texture ends with an empty list, whereas the fallbacks
    // below bring the default names back.
    textures_.clear();
    stateName_.clear();
    if (EnterClassForm(iff, kTag)) {
        const PsTag version = EnterVersion(iff, {kVersion0, kVersion1, kVersion2, kVersion3});
        if (version != 0) {
            ReadVersion(iff, context, version);
            iff.exitForm();
        } else {
            SetDefaults();
        }
        // The class form is left even when the version is unknown, so that the reader goes on
        // behind this writer.
        iff.exitForm();
    } else {
        SetDefaults();
    }
    // Each value a file leaves out, or names a class that cannot be built, takes its constant.
    const auto orConstant = [](FloatSource& source, float value) {
        if (!source)
            source = ConstantFloat(value);
    };
    // InitParticles uses all five without a test, so none may stay empty. With nothing loaded a
    // particle is 0xFF7F0000, a half-bright opaque red, of size 0.1.
    orConstant(hue_, 0.0F);
    orConstant(saturation_, 1.0F);
    orConstant(value_, 0.5F);
    orConstant(sizeSource_, 0.1F);
    orConstant(alpha_, 1.0F);
    // The mode comes from a byte in the file and can be as high as 255.
    if (blendMode_ < 0 || blendMode_ >= kBlendModes)
        blendMode_ = 0;
    // Those fades that divide by their period have none without one; the others need none.
    if (fadePeriod_ == 0.0F && DividesByPeriod(fadeMode_))
        fadeMode_ = 0;
}

void CParticleWriter::ReadVersion(PsIff& iff, PsLoadContext context, PsTag version)
{
    ReadWriterForm(iff, context);
    // Must come before ReadInfo, which overwrites only the values that its version stores.
    ClearUnstored();
    const std::int32_t textureCount = ReadInfo(iff, version);
    if (EnterFormIf(iff, kChild)) {
        // The order of the file, which differs from the order in which InitParticles draws the
        // values.
        hue_ = ReadItem<FloatDistribution>(iff, context);
        saturation_ = ReadItem<FloatDistribution>(iff, context);
        value_ = ReadItem<FloatDistribution>(iff, context);
        sizeSource_ = ReadItem<FloatDistribution>(iff, context);
        alpha_ = ReadItem<FloatDistribution>(iff, context);
        iff.exitForm();
    }
    if (EnterFormIf(iff, kTextureNames)) {
        ReadTextureNames(iff, version, textureCount);
        iff.exitForm();
    }
}

void CParticleWriter::ClearUnstored()
{
    // What the older versions do not store.
    fadePeriod_ = 0.0F;
    targetColor_ = 0;
    targetSize_ = 1.0F;
    fadeMode_ = 0;
    sizeMode_ = 0;
    blendMode_ = 0;
    fadeAlpha_ = false;
    fadeColor_ = false;
    contextFlag_ = true;
    normalMode_ = 1;
}

std::int32_t CParticleWriter::ReadInfo(PsIff& iff, PsTag version)
{
    std::int32_t textureCount = 0;
    if (!EnterChunkIf(iff, kInfo)) {
        // Without an info chunk the count is 0, so ReadTextureNames adds no texture even if names
        // follow.
        return textureCount;
    }
    textureCount = iff.readInt32();
    if (version == kVersion3) {
        blendMode_ = iff.readUint8();
        contextFlag_ = iff.readBool();
        normalMode_ = iff.readUint8();
        fadePeriod_ = iff.readFloat();
        targetColor_ = iff.readUint32();
        targetSize_ = iff.readFloat();
        fadeMode_ = iff.readUint8();
        fadeAlpha_ = iff.readBool();
        fadeColor_ = iff.readBool();
        sizeMode_ = iff.readUint8();
    } else if (version != kVersion0) {
        ReadOlderFade(iff, version);
    }
    iff.exitChunk();
    return textureCount;
}

// Translates the older numbers into the newer settings. With a = 0.5, c = 2 and alpha = 0.25, the
// period is 2, the mode 3, the target colour 0x3FFFFFFF, and both size and alpha fade. The two
// share the longer period.
void CParticleWriter::ReadOlderFade(PsIff& iff, PsTag version)
{
    const float a = iff.readFloat();
    targetSize_ = iff.readFloat();
    const float c = iff.readFloat();
    const float alpha = iff.readFloat();
    if (version == kVersion2) {
        blendMode_ = iff.readUint8();
        contextFlag_ = iff.readBool();
    }
    fadePeriod_ = std::max(a, c);
    fadeMode_ = fadePeriod_ > 0.0F ? 3 : 0;
    // Only the alpha byte of this colour matters, because fadeColor_ stays false for these
    // versions.
    targetColor_ = 0x00FFFFFFU | static_cast<std::uint32_t>(ByteOf(alpha)) << 24;
    fadeAlpha_ = c != 0.0F;
    sizeMode_ = a != 0.0F ? 1 : 0;
}

void CParticleWriter::ReadTextureNames(PsIff& iff, PsTag version, std::int32_t textureCount)
{
    const auto readName = [&](std::string& into) {
        if (!EnterChunkIf(iff, kName)) {
            // An item of another kind is stepped over and leaves the string as it was, so the
            // names after it are still found.
            iff.skipItem();
            return;
        }
        into = iff.readString(kLongestName);
        iff.exitChunk();
    };
    // The state name comes before the textures and has to be taken first, or it would be read as
    // one of them.
    if (version == kVersion3 && !iff.atEnd())
        readName(stateName_);
    textures_.reserve(BoundedCount(iff, textureCount));
    // The count is the file's claim, so the end of the form stops the loop too. Skipped and empty
    // names use up the count as well, which can leave the list shorter.
    for (std::int32_t i = 0; i < textureCount && !iff.atEnd(); ++i) {
        std::string name;
        readName(name);
        if (!name.empty())
            textures_.push_back(std::move(name));
    }
}

void CParticleWriter::SetSystem(ParticleSystem* system)
{
    Writer::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, 12);
    // A life_ of 0 means that the system has no such attribute. No rate is requested then, and
    // InitParticles and Write leave the fade out.
    life_ = system->RequestAttribute(kLife, 4, true);
    lifeRate_ = life_ != 0 ? system->RequestAttribute(kLifeRate, 4) : 0;
    color_ = system->RequestAttribute(kColor, 4);
    size_ = system->RequestAttribute(kSize, 4);
}

void CParticleWriter::InitParticles(float dt, ParticleIterator first, ParticleIterator end)
{
    const int count = CountOf(first, end);
    if (count > 0) {
        const float step = dt / static_cast<float>(count);
        // Spreads the births over the step, oldest first: four particles in 0.1 seconds get ages
        // of 0.075, 0.05, 0.025 and 0. The distributions are read at these ages.
        float age = static_cast<float>(count - 1) * step;
        const float period = fadePeriod_;
        for (ParticleIterator p = first; !(p == end); p = p.Next()) {
            // Random distributions draw in this order.
            const float value = value_->GetValue(age);
            const float saturation = saturation_->GetValue(age);
            const float hue = hue_->GetValue(age);
            const float alpha = alpha_->GetValue(age);
            const float size = sizeSource_->GetValue(age);
            p.SetUint(color_, HsvColor(hue, saturation, value) | static_cast<std::uint32_t>(ByteOf(alpha)) << 24);
            p.SetFloat(size_, size);
            if (life_ != 0 && fadeMode_ >= 1 && fadeMode_ <= kFadeModes && fadeMode_ != 4) {
                // The life at birth, from which the rates of modes 1, 2, 9 and 10 are worked out.
                const float life = p.GetFloat(life_);
                float rate = 0.0F;
                switch (fadeMode_) {
                case 1:
                case 2:
                    rate = 1.0F / (life - period);
                    break;
                case 5:
                case 8:
                    // One wave for each period of life. Modes 9 and 10 below take the period as a
                    // share of the whole life instead, so 0.5 gives two waves however long the
                    // particle lives.
                    rate = kTwoPi / period;
                    break;
                case 9:
                case 10:
                    rate = kTwoPi / (period * life);
                    break;
                default:
                    rate = 1.0F / period;
                    break;
                }
                p.SetFloat(lifeRate_, rate);
            }
            age -= step;
        }
    }
    // Called for an empty range too, since only the work above depends on there being particles.
    Writer::InitParticles(dt, first, end);
}

// Valid only when life_ is not 0, which Write checks first. The progress is worked out from the
// current life alone, so nothing needs to be remembered between frames.
float CParticleWriter::FadeOf(const ParticleIterator& particle) const
{
    const float life = particle.GetFloat(life_);
    const float rate = particle.GetFloat(lifeRate_);
    // InitParticles stores no rate for mode 4, so the angle means nothing there and is not used.
    const float angle = life * rate;
    switch (fadeMode_) {
    case 1:
        // With a life of 4 at birth and a period of 1 the rate is 1/3: the result is 0 at life 4,
        // 0.5 at life 2.5 and 1 once life is down to 1.
        return Clamp01(1.0F - rate * (life - fadePeriod_));
    case 2:
    case 3:
        // For the same particle mode 2 stays at 0 until life 3 and reaches 1 at life 0. Mode 3 has
        // a rate of 1 and starts only at life 1.
        return Clamp01(1.0F - angle);
    case 4:
        // A new number on every call, so each particle jumps from frame to frame, and each call
        // moves the library's generator on.
        return PsLibraryRandom().NextUnit();
    case 5:
    case 9:
        return 0.5F - 0.5F * std::cos(angle);
    case 6:
        // A sawtooth: with a period of 2, life 3 gives 0.5. Mode 7 turns the same value into a
        // switch between 0 and 1 at the half.
        return std::fmod(angle, 1.0F);
    case 7:
        return std::fmod(angle, 1.0F) >= 0.5F ? 1.0F : 0.0F;
    case 8:
    case 10:
        // The mirror of modes 5 and 9: at an angle of 0 this gives 1 where they give 0.
        return (std::cos(angle) + 1.0F) / 2.0F;
    default:
        return 0.0F;
    }
}

void CParticleWriter::Write(float dt, ParticleIterator first, ParticleIterator end, void* context)
{
    auto* out = static_cast<ParticleWriteContext*>(context);
    if (out == nullptr)
        return;
    // Child writers get the same context, so one that sets these fields too replaces them. The
    // texture list is lent, not copied, and lasts only as long as this writer.
    out->contextFlag = contextFlag_;
    out->hasNormals = normalMode_ != 0;
    out->textures = &textures_;
    out->blendMode = blendMode_;
    out->reserved = 0;
    // Has to come before any position is read, as GetPoint below is to give places in the writer's
    // frame.
    system_->PrepareAttributeConversion(position_, frameTag_);
    const bool fades = life_ != 0 && fadeMode_ != 0;
    for (ParticleIterator p = first; !(p == end); p = p.Next()) {
        // The buffer holds so many quads; what does not fit is not drawn this frame.
        if (out->vertices.size() - std::min(out->written, out->vertices.size()) < kVerticesPerParticle)
            break;
        // Colour and size are copies. The stored values stay as they were at birth, so the fade
        // does not build up from frame to frame.
        std::uint32_t color = p.GetUint(color_);
        float size = p.GetFloat(size_);
        if (fades)
            Fade(FadeOf(p), color, size);
        const PsPoint at = p.GetPoint(position_);
        WriteQuad(*out, at, NormalAt(at), color, size);
    }
    // Gets the whole range even when the loop stopped early, and appends behind the vertices
    // already written.
    WriteChildren(dt, first, end, context);
}

void CParticleWriter::Fade(float l, std::uint32_t& color, float& size) const
{
    const auto t = static_cast<std::uint32_t>(ByteOf(l));
    if (fadeColor_) {
        std::uint32_t faded = color & 0xFF000000U;
        // The weights add up to 255 but the shift divides by 256, so at either end of the fade a
        // channel above 0 comes out one lower: 255 gives 254. Halfway, t is 127 and 200 fading to
        // 0 gives 100.
        for (const int shift : {16, 8, 0})
            faded |= ((Channel(color, shift) * (255 - t) + t * Channel(targetColor_, shift)) >> 8) << shift;
        color = faded;
    }
    if (fadeAlpha_) {
        const std::uint32_t alpha = (t * Channel(targetColor_, 24) + (255 - t) * Channel(color, 24)) >> 8;
        color = (color & 0x00FFFFFFU) | alpha << 24;
    }
    // In mode 1 the target is a factor, in mode 2 a size. Size 0.2 with target 3, halfway through,
    // gives 0.4 in mode 1 and 1.6 in mode 2.
    if (sizeMode_ == 1)
        size *= l * targetSize_ + (1.0F - l);
    else if (sizeMode_ == 2)
        size = (1.0F - l) * size + l * targetSize_;
}

PsPoint CParticleWriter::NormalAt(PsPoint at) const
{
    if (normalMode_ == 3 || normalMode_ == 4) {
        // Dividing by the length makes a unit normal: in mode 3 the point (0, 0, 2) gives (0, 0,
        // -1), in mode 4 (0, 0, 1).
        const float length = at.Length();
        // At the frame's zero point there is no direction to face.
        if (length > 0.0F)
            return at * ((normalMode_ == 3 ? -1.0F : 1.0F) / length);
    }
    // Also the answer for modes 3 and 4 at the zero point, and for mode 0, where hasNormals is
    // false but the vertex still needs a value.
    return normalMode_ == 2 ? PsPoint{0.0F, -1.0F, 0.0F} : PsPoint{0.0F, 1.0F, 0.0F};
}

// Needs room for six more vertices, which Write has checked. The size is half an edge: 0.1 gives a
// quad 0.2 wide.
void CParticleWriter::WriteQuad(ParticleWriteContext& out, PsPoint at, PsPoint normal, std::uint32_t color, float size)
{
    const PsPoint r = out.right * size;
    const PsPoint u = out.up * size;
    const PsPoint corners[4] = {at - r + u, at + r + u, at + r - u, at - r - u};
    // The corners run around the quad from the upper left, and the two triangles share the
    // diagonal from 0 to 2, so both wind the same way.
    constexpr int kCorner[kVerticesPerParticle] = {0, 1, 2, 0, 2, 3};
    constexpr float kU[4] = {0.0F, 1.0F, 1.0F, 0.0F};
    constexpr float kV[4] = {0.0F, 0.0F, 1.0F, 1.0F};
    for (const int corner : kCorner) {
        const PsPoint c = corners[corner];
        out.vertices[out.written++] = {c.x, c.y, c.z, normal.x, normal.y, normal.z, color, kU[corner], kV[corner]};
    }
}

void RegisterParticleWriterFactory()
{
    WriterManager::Instance()->RegisterFactory(CParticleWriter::kTag, CParticleWriter::Create);
}
