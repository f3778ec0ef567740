// One running particle effect: four trees of functors (emitters, movers, terminators, writers), a pool of particle
// records laid out from the attributes that the functors ask for, and the named frames that the functors work in.
//
// Each update terminates, emits in sub-steps of at most the emitters' time step, initialises the new particles and
// moves every particle in sub-steps of the movers'. Particles are records of one byte array linked by 16-bit byte
// offsets: record 0 heads the live list (newest first along "NEXT"), record 1 the free list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "particles/point.h"
#include "particles/tags.h"
#include "platform/matrix.h"

class ParticleSystem;
class PsIff;
class Emitter;
class Mover;
class Terminator;
class Writer;

using PsMatrix = Matrix4;

/// p x M for a row vector, the translation in the fourth row.
PsPoint PsTransformPoint(const PsMatrix& matrix, PsPoint point);
/// The upper 3 x 3 part only.
PsPoint PsRotateVector(const PsMatrix& matrix, PsPoint vector);

/// A coordinate frame: its matrix maps its own coordinates to the world's. Whoever changes the matrix clears
/// `inverseValid`.
struct PsFrame {
    PsMatrix matrix;
    PsMatrix inverse;
    PsPoint velocity;
    bool inverseValid = false;

    const PsMatrix& GetInverse();
};

/// One particle of a system. A range runs from a particle along "PREV" (towards newer ones) until the live head.
class ParticleIterator {
public:
    ParticleIterator() = default;
    ParticleIterator(ParticleSystem* system, std::uint16_t offset, bool convert)
        : system_(system), offset_(offset), convert_(convert)
    {
    }

    std::uint16_t Offset() const { return offset_; }
    bool operator==(const ParticleIterator& other) const { return offset_ == other.offset_; }
    /// The next newer particle, or the live head after the newest.
    ParticleIterator Next() const;
    /// The next older particle.
    ParticleIterator Older() const;

    /// Converted from the frame the attribute is held in by the conversion prepared for it.
    PsPoint GetPoint(int attribute) const;
    PsPoint GetVector(int attribute) const;
    /// Converted back into the frame the attribute is held in.
    void SetPoint(int attribute, PsPoint point) const;
    void SetVector(int attribute, PsPoint vector) const;
    /// Through the conversion when this iterator converts (a new particle), else as given.
    void WritePoint(int attribute, PsPoint point) const;
    void WriteVector(int attribute, PsPoint vector) const;

    PsPoint GetRaw(int attribute) const;
    void SetRaw(int attribute, PsPoint value) const;
    float GetFloat(int attribute) const;
    void SetFloat(int attribute, float value) const;
    std::uint32_t GetUint(int attribute) const;
    void SetUint(int attribute, std::uint32_t value) const;

private:
    std::uint8_t* Bytes(int attribute) const;

    ParticleSystem* system_ = nullptr;
    std::uint16_t offset_ = 0;
    bool convert_ = false;
};

/// The density by which the rate and restore emitters multiply their counts: 1.0 until the program sets it.
float PsGetParticleDensity();
void PsSetParticleDensity(float density);

class ParticleSystem {
public:
    enum class State : std::int32_t { Running = 1, Draining = 2, Finished = 3 };
    enum KillNotice : std::int32_t {
        kNotifyEmitters = 1,
        kNotifyMovers = 2,
        kNotifyWriters = 4,
        kNotifyTerminators = 8
    };

    ParticleSystem();
    virtual ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    /// Reads the FORM "PSYS" at the reader. A version it does not know leaves all four trees absent.
    void Load(PsIff& iff, PsLoadContext context);

    virtual void Start(std::int32_t budget, std::int32_t particleLimit);
    virtual void Update(float dt);
    virtual void Write(float dt, void* context);
    /// Asked by `Update`, which does its work only on the frames that this allows: every frame here.
    virtual bool UpdatesEveryFrame() { return true; }

    /// With `lookupOnly`, 0 when the system has no such attribute; 0 never names one.
    int RequestAttribute(PsTag tag, int size, bool lookupOnly = false);
    /// Null: no functor of this program registers a system block.
    void* GetSystemBlock(PsTag tag);

    ParticleIterator NewParticle();
    void KillParticle(const ParticleIterator& particle);
    void StopEmitting();

    /// Binds the tag to a frame that the caller owns and keeps up to date; null binds it to the system's own.
    void AttachFrame(PsTag tag, PsFrame* frame);
    PsFrame* GetFrame(PsTag tag);
    PsFrame* GetConversion(PsFrame* to, PsFrame* from);
    void ExpressAttributeInFrame(int attribute, PsTag frame);
    void PrepareAttributeConversion(int attribute, PsTag frame);
    /// The conversion prepared for the attribute, null before any.
    PsFrame* GetPreparedConversion(int attribute) const;

    Writer* FindWriter(PsTag classTag, PsTag idTag);

    ParticleIterator First();
    ParticleIterator End() { return {this, 0, false}; }
    std::int32_t GetLiveCount() const { return liveCount_; }
    State GetState() const { return state_; }
    float GetEmissionScale() const { return emissionScale_; }
    std::int32_t GetUpdateCounter() const { return updateCounter_; }
    int GetRecordSize() const { return recordSize_; }
    std::int32_t GetParticleLimit() const { return particleLimit_; }

    Emitter* GetEmitter() const { return emitter_.get(); }
    Mover* GetMover() const { return mover_.get(); }
    Terminator* GetTerminator() const { return terminator_.get(); }
    Writer* GetWriter() const { return writer_.get(); }
    void SetEmitter(std::unique_ptr<Emitter> emitter);
    void SetMover(std::unique_ptr<Mover> mover);
    void SetTerminator(std::unique_ptr<Terminator> terminator);
    void SetWriter(std::unique_ptr<Writer> writer);

private:
    friend class ParticleIterator;

    struct Attribute {
        PsTag tag;
        int offset;
        int size;
    };
    struct Conversion {
        PsFrame* to;
        PsFrame* from;
        std::unique_ptr<PsFrame> frame;
        std::int32_t computedAt;
    };

    std::uint8_t* RecordAt(std::uint16_t offset) { return pool_.data() + offset; }
    std::uint16_t Link(std::uint16_t record, int which);
    void SetLink(std::uint16_t record, int which, std::uint16_t to);
    void Unlink(std::uint16_t record);
    void LinkAfter(std::uint16_t head, std::uint16_t record);
    void Compute(PsFrame& conversion, PsFrame* to, PsFrame* from);
    void PrepareConversion(int attribute, PsTag frame, bool express);
    void EmitAll(float dt);
    void MoveAll(float dt);

    std::int32_t killNotices_ = 0;
    std::int32_t liveCount_ = 0;
    std::unique_ptr<Emitter> emitter_;
    std::unique_ptr<Terminator> terminator_;
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Mover> mover_;
    PsFrame ownFrame_;
    std::map<PsTag, PsFrame*> bindings_;
    float emissionScale_ = 1.0F;
    std::int32_t updateCounter_ = 0;
    std::int32_t particleLimit_ = 0;
    std::int32_t poolByteLimit_ = 0;
    float information_ = 0.0F;
    std::vector<Conversion> conversions_;
    State state_ = State::Finished;
    std::vector<Attribute> attributes_;
    int recordSize_ = 0;
    std::vector<std::uint8_t> pool_;
    /// By attribute offset / 4: the frame its values are held in, and the conversion prepared for it.
    std::vector<PsFrame*> storageFrames_;
    std::vector<PsFrame*> preparedConversions_;
    std::uint32_t newParticles_ = 0; ///< Counted, for the initialisation of those that an update emitted.
};
