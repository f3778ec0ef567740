// Encodes particle effect files: FORMs of items and CHUNKs of data, sizes big-endian and values little-endian.
//
// Each function gives one item of the format, ready to be placed into another; `EncodeParticleFile` makes a file of
// one. The defaults are those that a reader takes when the item leaves them out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"

/// Writes nested FORMs and CHUNKs, filling in their sizes when they end.
class IffWriter {
public:
    /// The type is padded with spaces to four characters.
    void BeginForm(std::string_view type);
    void EndForm();
    void BeginChunk(std::string_view id);
    /// Adds the pad byte after a chunk of odd size.
    void EndChunk();

    void Tag(std::string_view tag);
    void TagValue(std::uint32_t tag);
    void Int32(std::int32_t value);
    void Uint8(std::uint8_t value);
    void Float(float value);
    void Text(const std::string& text); ///< With its terminating zero.
    void Raw(ByteSpan bytes);

    Bytes Finish() { return std::move(bytes_); }

private:
    void Size32(std::size_t at, std::size_t size);
    Bytes bytes_;
    std::vector<std::size_t> open_;
};

using ParticleItem = std::function<void(IffWriter&)>;

struct PfPoint {
    float x = 0.0F, y = 0.0F, z = 0.0F;
};

/// A chunk "NAME" that names another file.
ParticleItem PfName(const std::string& file);
/// An item of an unknown class, which readers step over.
ParticleItem PfUnknown(const std::string& tag);

// Float distributions.
ParticleItem PfConstant(float value);
ParticleItem PfGaussian(float mean, float deviation);
ParticleItem PfUniform(float minimum, float maximum);
ParticleItem PfBlendCount(std::int32_t count, const ParticleItem& target);
ParticleItem PfBlendTime(const ParticleItem& target, const ParticleItem& period);
ParticleItem PfHoldCount(std::int32_t count, const ParticleItem& value);
ParticleItem PfHoldTime(const ParticleItem& value, const ParticleItem& period);
ParticleItem PfMultiCount(const std::vector<ParticleItem>& children);
ParticleItem PfMultiTime(const std::vector<float>& durations, const std::vector<ParticleItem>& children);
/// Version "0001" runs from start to end inclusive; "0000" stops a step short of end.
ParticleItem PfRampCount(float start, float end, std::int32_t count, bool inclusive = true);
ParticleItem PfRampTime(float start, float end, const ParticleItem& period);
ParticleItem PfSine(float frequency, float offset, float amplitude);

// Point distributions. Angles are in turns; radii are squared.
ParticleItem PfPointAt(PfPoint point);
ParticleItem PfLine(PfPoint direction, const ParticleItem& coefficient);
ParticleItem PfBilinear(PfPoint a, PfPoint b, const ParticleItem& ofA, const ParticleItem& ofB);
ParticleItem PfTrilinear(PfPoint a, PfPoint b, PfPoint c, const ParticleItem& ofA, const ParticleItem& ofB,
                         const ParticleItem& ofC);
ParticleItem PfCircle(PfPoint u, PfPoint v, const ParticleItem& angle, const ParticleItem& squaredRadius);
ParticleItem PfCylinder(PfPoint u, PfPoint w, PfPoint v, const ParticleItem& angle, const ParticleItem& height,
                        const ParticleItem& squaredRadius);
ParticleItem PfSphere(PfPoint u, PfPoint w, PfPoint v, const ParticleItem& azimuth, const ParticleItem& polar,
                      const ParticleItem& squaredRadius);

/// The base of every functor. With `timed`, version "0001" with the three timing values (emitters and movers).
struct PfBase {
    float scale = 1.0F;
    std::string frame = "WORL";
    std::string id = "0000";
    std::vector<ParticleItem> children;
    bool timed = false;
    float preroll = 0.0F;
    float updateInterval = 0.0F;
    float maxTimeStep = 1.0F;
};

// Emitters.
ParticleItem PfRateEmitter(const PfBase& base, const ParticleItem& rate, const ParticleItem& position,
                           const ParticleItem& velocity);
ParticleItem PfRestoreEmitter(const PfBase& base, const ParticleItem& position, const ParticleItem& velocity);
ParticleItem PfOneShotEmitter(const PfBase& base);
ParticleItem PfTimedEmitter(const PfBase& base, const ParticleItem& duration);

// Movers.
ParticleItem PfCubeVolume(const PfBase& base, PfPoint minimum, PfPoint maximum);
ParticleItem PfDragField(const PfBase& base, float drag);
ParticleItem PfDrag(const PfBase& base, float drag);
/// Version "0001" with damping; without, version "0000", which has none.
ParticleItem PfNewtonian(const PfBase& base, PfPoint acceleration, float damping);
ParticleItem PfNewtonianUndamped(const PfBase& base, PfPoint acceleration);
ParticleItem PfSphereVolume(const PfBase& base, PfPoint radii);
ParticleItem PfAttract(const PfBase& base, float strength, float exponent, float radius);
ParticleItem PfBounce(const PfBase& base, float restitution, PfPoint normal, float offset);
ParticleItem PfSphereBounce(const PfBase& base, float restitution, float radius);
ParticleItem PfVortex(const PfBase& base, float blend, float strength, float exponent, PfPoint u, PfPoint v);

// Terminators.
ParticleItem PfDistance(const PfBase& base, float distance);
ParticleItem PfPlane(const PfBase& base, PfPoint normal, float offset);
ParticleItem PfLifetime(const PfBase& base, const ParticleItem& lifetime);
ParticleItem PfSystemLifetime(const PfBase& base, const ParticleItem& lifetime);

/// What the renderer's writer stores, by the version that stores it.
struct PfLook {
    int version = 3;
    ParticleItem hue, saturation, value, size, alpha;
    std::vector<std::string> textures;
    std::string stateName = "particle.sb";
    std::uint8_t blendMode = 0;
    bool contextFlag = true;
    std::uint8_t normalMode = 1;
    float fadePeriod = 0.0F;
    std::uint32_t targetColor = 0xFFFFFFFF;
    float targetSize = 1.0F;
    std::uint8_t fadeMode = 0;
    bool fadeAlpha = false;
    bool fadeColor = false;
    std::uint8_t sizeMode = 0;
    /// Versions 1 and 2: the fade lengths and the target alpha.
    float a = 0.0F, c = 0.0F, alphaTarget = 0.0F;
};
ParticleItem PfWriter(const PfBase& base, const PfLook& look);

/// A system of version "0001" (with its information value) or "0000".
ParticleItem PfSystem(const ParticleItem& emitter, const ParticleItem& mover, const ParticleItem& writer,
                      const ParticleItem& terminator, bool withInfo = true, float information = 0.0F);

struct PfEntry {
    std::string tag;
    ParticleItem resource;
};
/// A multi-resource file: each entry a FORM typed with its tag, holding its resource.
ParticleItem PfMulti(const std::vector<PfEntry>& entries);

Bytes EncodeParticleFile(const ParticleItem& top);
