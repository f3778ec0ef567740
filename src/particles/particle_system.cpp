/*
 * Runs one particle effect over a byte pool in which live and free records form two circular
 * lists. Start lets the functors join, then derives the pool size, the free head and the frame
 * slots from the final record size, so it has to come before Update and Write. Update terminates,
 * emits, initialises and moves, in that order, while NewParticle hands out records and recycles
 * the oldest live one when the pool is full. ParticleIterator reaches the attributes and applies
 * whichever frame conversion was prepared for each. Conversions are cached per pair of frames and
 * refreshed once the update counter has moved on.
 */
#include "particles/particle_system.h"

#include <algorithm>
#include <cstring>

#include "particles/emitters.h"
#include "particles/movers.h"
#include "particles/terminators.h"
#include "particles/writer.h"

using namespace ps_loading;

namespace {

constexpr PsTag kNext = PsTagOf("NEXT");
constexpr PsTag kPrevious = PsTagOf("PREV");
// RequestAttribute gives out offsets in order of request, so these two hold because Start asks for
// "NEXT" and "PREV" before it hands the system to the functors.
constexpr int kNextAt = 0;
constexpr int kPreviousAt = 2;
constexpr int kLinkSize = 2;
/// Links are 16-bit byte offsets, so the pool ends before this.
constexpr std::int32_t kMostPoolBytes = 0x10000;
/// The two heads and room for one particle.
constexpr std::int32_t kFewestRecords = 3;
/// A file may ask for a pre-roll of years in steps of a millisecond: past this many sub-steps an update gives up the
/// rest of its time rather than stall the frame.
constexpr int kMostSubSteps = 10000;

/// Calls `step` (length) in steps of at most `longest` that add up to dt: 2.5 in steps of 1 is 1, 1, 0.5.
template <class Step>
void InSubSteps(float dt, float longest, Step step)
{
    // When dt equals `longest` the loop is skipped and the tail makes the single step. With
    // `longest` at 0.001 the cap covers about 10 seconds; with 0 nothing is ever subtracted, and
    // the cap is what ends the loop.
    float remaining = dt;
    int taken = 0;
    for (; remaining > longest && taken < kMostSubSteps; ++taken) {
        step(longest);
        remaining -= longest;
    }
    if (remaining > 0.0F && taken < kMostSubSteps)
        step(remaining);
}

float density = 1.0F;

} // namespace

PsPoint PsTransformPoint(const PsMatrix& m, PsPoint p)
{
    // The fourth column is ignored: the matrix is taken as affine, with no division by w.
    return {p.x * m.m[0] + p.y * m.m[4] + p.z * m.m[8] + m.m[12], p.x * m.m[1] + p.y * m.m[5] + p.z * m.m[9] + m.m[13],
            p.x * m.m[2] + p.y * m.m[6] + p.z * m.m[10] + m.m[14]};
}

PsPoint PsRotateVector(const PsMatrix& m, PsPoint v)
{
    return {v.x * m.m[0] + v.y * m.m[4] + v.z * m.m[8], v.x * m.m[1] + v.y * m.m[5] + v.z * m.m[9],
            v.x * m.m[2] + v.y * m.m[6] + v.z * m.m[10]};
}

const PsMatrix& PsFrame::GetInverse()
{
    // Inverts on the first request after the flag was cleared, so a conversion that is only read
    // through never pays for an inversion.
    if (!inverseValid) {
        inverse = matrix.Inverse();
        inverseValid = true;
    }
    return inverse;
}

float PsGetParticleDensity()
{
    return density;
}

void PsSetParticleDensity(float value)
{
    density = value;
}

// ParticleIterator

std::uint8_t* ParticleIterator::Bytes(int attribute) const
{
    return system_->RecordAt(offset_) + attribute;
}

ParticleIterator ParticleIterator::Next() const
{
    // The result does not convert even when this iterator does, so only the iterator that
    // NewParticle returned writes through the conversion.
    return {system_, system_->Link(offset_, kPreviousAt), false};
}

ParticleIterator ParticleIterator::Older() const
{
    return {system_, system_->Link(offset_, kNextAt), false};
}

PsPoint ParticleIterator::GetRaw(int attribute) const
{
    PsPoint value;
    // Copied rather than cast, because a byte pool promises neither the alignment nor the type of
    // a value at this offset.
    std::memcpy(&value, Bytes(attribute), sizeof value);
    return value;
}

void ParticleIterator::SetRaw(int attribute, PsPoint value) const
{
    std::memcpy(Bytes(attribute), &value, sizeof value);
}

float ParticleIterator::GetFloat(int attribute) const
{
    float value = 0.0F;
    std::memcpy(&value, Bytes(attribute), sizeof value);
    return value;
}

void ParticleIterator::SetFloat(int attribute, float value) const
{
    std::memcpy(Bytes(attribute), &value, sizeof value);
}

std::uint32_t ParticleIterator::GetUint(int attribute) const
{
    std::uint32_t value = 0;
    std::memcpy(&value, Bytes(attribute), sizeof value);
    return value;
}

void ParticleIterator::SetUint(int attribute, std::uint32_t value) const
{
    std::memcpy(Bytes(attribute), &value, sizeof value);
}

PsPoint ParticleIterator::GetPoint(int attribute) const
{
    const PsFrame* conversion = system_->GetPreparedConversion(attribute);
    const PsPoint stored = GetRaw(attribute);
    return conversion != nullptr ? PsTransformPoint(conversion->matrix, stored) : stored;
}

PsPoint ParticleIterator::GetVector(int attribute) const
{
    const PsFrame* conversion = system_->GetPreparedConversion(attribute);
    const PsPoint stored = GetRaw(attribute);
    // The conversion's velocity is in the axes of the frame the value is held in, so it is added
    // before the rotation. SetVector undoes the two steps in reverse: it rotates by the inverse,
    // then subtracts.
    return conversion != nullptr ? PsRotateVector(conversion->matrix, stored + conversion->velocity) : stored;
}

void ParticleIterator::SetPoint(int attribute, PsPoint point) const
{
    PsFrame* conversion = system_->GetPreparedConversion(attribute);
    SetRaw(attribute, conversion != nullptr ? PsTransformPoint(conversion->GetInverse(), point) : point);
}

void ParticleIterator::SetVector(int attribute, PsPoint vector) const
{
    PsFrame* conversion = system_->GetPreparedConversion(attribute);
    SetRaw(attribute,
           conversion != nullptr ? PsRotateVector(conversion->GetInverse(), vector) - conversion->velocity : vector);
}

void ParticleIterator::WritePoint(int attribute, PsPoint point) const
{
    if (convert_)
        SetPoint(attribute, point);
    else
        SetRaw(attribute, point);
}

void ParticleIterator::WriteVector(int attribute, PsPoint vector) const
{
    if (convert_)
        SetVector(attribute, vector);
    else
        SetRaw(attribute, vector);
}

// ParticleSystem

ParticleSystem::ParticleSystem()
{
    ownFrame_.inverseValid = true;
}

ParticleSystem::~ParticleSystem()
{
    // The functors go while the pool, the frames and the attribute table still exist; left to
    // member destruction, the pool would go first.
    emitter_.reset();
    mover_.reset();
    terminator_.reset();
    writer_.reset();
}

void ParticleSystem::SetEmitter(std::unique_ptr<Emitter> emitter)
{
    emitter_ = std::move(emitter);
}

void ParticleSystem::SetMover(std::unique_ptr<Mover> mover)
{
    mover_ = std::move(mover);
}

void ParticleSystem::SetTerminator(std::unique_ptr<Terminator> terminator)
{
    terminator_ = std::move(terminator);
}

void ParticleSystem::SetWriter(std::unique_ptr<Writer> writer)
{
    writer_ = std::move(writer);
}

void ParticleSystem::Load(PsIff& iff, PsLoadContext context)
{
    if (!EnterClassForm(iff, PsTagOf("PSYS")))
        return;
    const PsTag version = EnterVersion(iff, {kVersion0, kVersion1});
    if (version != 0) {
        if (version == kVersion1 && EnterChunkIf(iff, kInfo)) {
            information_ = iff.readFloat();
            iff.exitChunk();
        }
        if (EnterFormIf(iff, kChild)) {
            // The reading order is the order of the items inside the form, and differs from the
            // order in which Start and Update visit them: the writer comes before the terminator.
            emitter_ = ReadItem<Emitter>(iff, context);
            mover_ = ReadItem<Mover>(iff, context);
            writer_ = ReadItem<Writer>(iff, context);
            terminator_ = ReadItem<Terminator>(iff, context);
            iff.exitForm();
        }
        iff.exitForm();
    }
    iff.exitForm();
}

void ParticleSystem::Start(std::int32_t budget, std::int32_t particleLimit)
{
    liveCount_ = 0;
    particleLimit_ = particleLimit;
    RequestAttribute(kNext, kLinkSize);
    RequestAttribute(kPrevious, kLinkSize);
    state_ = State::Running;
    ownFrame_ = {};
    ownFrame_.inverseValid = true;
    emissionScale_ = 1.0F;
    updateCounter_ = 0;
    killNotices_ = 0;
    // All functors get the system before anything is sized. An attribute added after this block
    // would change recordSize_, which is also the offset of the free head and the stride of the
    // pool.
    if (emitter_)
        emitter_->SetSystem(this);
    if (mover_)
        mover_->SetSystem(this);
    if (terminator_)
        terminator_->SetSystem(this);
    if (writer_)
        writer_->SetSystem(this);

    // Two records more than the limit, for the heads, computed in 64 bits so that a huge limit
    // cannot overflow. At 40 bytes a record, a limit of 100 gives 4080 bytes; a limit of 5000 is
    // cut to 65536, which holds 1638 whole records and so 1636 particles.
    const std::int64_t wanted = (std::int64_t{std::max(particleLimit, 0)} + 2) * recordSize_;
    poolByteLimit_ = static_cast<std::int32_t>(std::min<std::int64_t>(wanted, kMostPoolBytes));
    poolByteLimit_ = std::max(poolByteLimit_, kFewestRecords * recordSize_);
    // All the room the pool may take, at once: particles are reached by pointer while it grows.
    pool_.clear();
    pool_.reserve(static_cast<std::size_t>(poolByteLimit_));
    // Only the two heads exist at first; NewParticle appends the other records as they are needed.
    pool_.resize(2 * static_cast<std::size_t>(recordSize_), 0);

    // One slot for each four bytes of a record: 40 bytes make 10 slots, and the attribute at
    // offset 16 uses slot 4. Every attribute starts out held in the system's own frame.
    const std::size_t slots = static_cast<std::size_t>(recordSize_ / 4);
    storageFrames_.assign(slots, &ownFrame_);
    preparedConversions_.assign(slots, nullptr);
    const auto freeHead = static_cast<std::uint16_t>(recordSize_);
    // A head linked to itself is an empty list.
    SetLink(0, kNextAt, 0);
    SetLink(0, kPreviousAt, 0);
    SetLink(freeHead, kNextAt, freeHead);
    SetLink(freeHead, kPreviousAt, freeHead);

    if (emitter_)
        emitter_->SetParticleBudget(budget);
    const float preroll =
        std::max(emitter_ ? emitter_->GetPrerollTime() : 0.0F, mover_ ? mover_->GetPrerollTime() : 0.0F);
    // The pre-roll is one ordinary update, so the lists, slots and budget must be ready by now.
    // With a pre-roll of 0 it emits and moves nothing.
    Update(preroll);
}

void ParticleSystem::Update(float dt)
{
    if (state_ == State::Finished || pool_.empty() || !UpdatesEveryFrame())
        return;
    // Comes before the emission, so a particle emitted in this update first meets Terminate in the
    // next one.
    if (terminator_) {
        ParticleIterator first = First();
        ParticleIterator end = End();
        terminator_->Terminate(dt, first, end);
    }
    // Tested after the termination, so the update that removes the last particle also finishes the
    // system.
    if (state_ == State::Draining && liveCount_ == 0) {
        state_ = State::Finished;
        return;
    }
    if (state_ == State::Running && emitter_) {
        const std::uint32_t before = newParticles_;
        EmitAll(dt);
        // Counted rather than found from the newest before emitting, which the emission may have recycled.
        const auto made = static_cast<std::int32_t>(
            std::min<std::uint32_t>(newParticles_ - before, static_cast<std::uint32_t>(liveCount_)));
        // The count is capped by the live ones: if 50 were emitted into a pool with room for 20,
        // the 30 earliest have been recycled and `made` is 20.
        if (made > 0) {
            // Walks from the newest back to the oldest of the new particles, two steps when `made`
            // is 3, because a range runs from older to newer and stops at the live head.
            ParticleIterator newFirst{this, Link(0, kNextAt), false};
            for (std::int32_t i = 1; i < made; ++i)
                newFirst = newFirst.Older();
            if (mover_)
                mover_->InitParticles(dt, newFirst, End());
            if (terminator_)
                terminator_->InitParticles(dt, newFirst, End());
            if (writer_)
                writer_->InitParticles(dt, newFirst, End());
        }
    }
    if (liveCount_ != 0 && dt > 0.0F && mover_)
        MoveAll(dt);
    ++updateCounter_;
}

void ParticleSystem::EmitAll(float dt)
{
    // Written as a negation so that a NaN is turned away as well as zero and negative times.
    if (!(dt > 0.0F))
        return;
    InSubSteps(dt, emitter_->GetMaxTimeStep(), [this](float step) { emitter_->Emit(step); });
}

void ParticleSystem::MoveAll(float dt)
{
    // First is asked again for each sub-step, so a particle that was killed during one step does
    // not begin the range of the next.
    InSubSteps(dt, mover_->GetMaxTimeStep(), [this](float step) { mover_->Move(step, First(), End()); });
}

void ParticleSystem::Write(float dt, void* context)
{
    if (writer_ && !pool_.empty())
        writer_->Write(dt, First(), End(), context);
}

int ParticleSystem::RequestAttribute(PsTag tag, int size, bool lookupOnly)
{
    // A known tag gives its old offset whatever size is asked for. Functors naming the same tag
    // therefore share the value, and a second Start keeps the layout instead of growing the
    // record.
    for (const Attribute& attribute : attributes_)
        if (attribute.tag == tag)
            return attribute.offset;
    if (lookupOnly)
        return 0;
    attributes_.push_back({tag, recordSize_, size});
    recordSize_ += size;
    return attributes_.back().offset;
}

void* ParticleSystem::GetSystemBlock(PsTag)
{
    return nullptr;
}

std::uint16_t ParticleSystem::Link(std::uint16_t record, int which)
{
    std::uint16_t to = 0;
    std::memcpy(&to, RecordAt(record) + which, sizeof to);
    return to;
}

void ParticleSystem::SetLink(std::uint16_t record, int which, std::uint16_t to)
{
    std::memcpy(RecordAt(record) + which, &to, sizeof to);
}

void ParticleSystem::Unlink(std::uint16_t record)
{
    // Both lists are circular through their heads, so a linked record has a neighbour on either
    // side and neither end needs a special case.
    const std::uint16_t older = Link(record, kNextAt);
    const std::uint16_t newer = Link(record, kPreviousAt);
    SetLink(newer, kNextAt, older);
    SetLink(older, kPreviousAt, newer);
}

void ParticleSystem::LinkAfter(std::uint16_t head, std::uint16_t record)
{
    // Read before the head changes. In an empty list this is the head itself, and both of its
    // links then end up at the new record.
    const std::uint16_t first = Link(head, kNextAt);
    SetLink(record, kNextAt, first);
    SetLink(record, kPreviousAt, head);
    SetLink(first, kPreviousAt, record);
    SetLink(head, kNextAt, record);
}

ParticleIterator ParticleSystem::First()
{
    // The head's "PREV" link leads round to the oldest particle. In an empty list it is 0, which
    // compares equal to End.
    return {this, pool_.empty() ? std::uint16_t{0} : Link(0, kPreviousAt), false};
}

ParticleIterator ParticleSystem::NewParticle()
{
    const auto freeHead = static_cast<std::uint16_t>(recordSize_);
    const bool hasFree = Link(freeHead, kPreviousAt) != freeHead;
    const std::size_t grown = pool_.size() + static_cast<std::size_t>(recordSize_);
    std::uint16_t record = 0;
    // Freed records are used up before the pool grows, and the pool grows before a live particle
    // is sacrificed.
    if (grown <= static_cast<std::size_t>(poolByteLimit_) && !hasFree) {
        record = static_cast<std::uint16_t>(pool_.size());
        pool_.resize(grown, 0);
    } else {
        // Killing the oldest live particle puts its record on the free list, so the lines below
        // find one there in either case. It also lowers the live count, which the increment
        // further down restores.
        if (!hasFree)
            KillParticle({this, Link(0, kPreviousAt), false});
        // Takes the record that was freed longest ago, since KillParticle adds at the other end of
        // the list.
        record = Link(freeHead, kPreviousAt);
        Unlink(record);
    }
    LinkAfter(0, record);
    ++liveCount_;
    ++newParticles_;
    return {this, record, true};
}

void ParticleSystem::KillParticle(const ParticleIterator& particle)
{
    // The two heads are not particles; unlinking one would break its list. An iterator at End is
    // thus ignored.
    if (particle.Offset() == 0 || particle.Offset() == recordSize_)
        return;
    // The notices go out before the record is unlinked, so a listener still sees its attributes
    // and its place in the live list. Afterwards its links belong to the free list, so a walk that
    // kills must fetch the next particle first.
    if ((killNotices_ & kNotifyEmitters) != 0 && emitter_)
        emitter_->OnParticleKilled(particle);
    if ((killNotices_ & kNotifyMovers) != 0 && mover_)
        mover_->OnParticleKilled(particle);
    if ((killNotices_ & kNotifyTerminators) != 0 && terminator_)
        terminator_->OnParticleKilled(particle);
    if ((killNotices_ & kNotifyWriters) != 0 && writer_)
        writer_->OnParticleKilled(particle);
    Unlink(particle.Offset());
    LinkAfter(static_cast<std::uint16_t>(recordSize_), particle.Offset());
    --liveCount_;
}

void ParticleSystem::StopEmitting()
{
    // A finished system stays finished instead of going back to draining.
    if (state_ == State::Running)
        state_ = State::Draining;
}

void ParticleSystem::AttachFrame(PsTag tag, PsFrame* frame)
{
    bindings_[tag] = frame != nullptr ? frame : &ownFrame_;
}

PsFrame* ParticleSystem::GetFrame(PsTag tag)
{
    const auto found = bindings_.find(tag);
    return found != bindings_.end() ? found->second : &ownFrame_;
}

void ParticleSystem::Compute(PsFrame& conversion, PsFrame* to, PsFrame* from)
{
    // The matrix is about to change, so an inverse kept from an earlier update must not be used
    // again.
    conversion.inverseValid = false;
    if (to == from) {
        conversion.matrix = PsMatrix::Identity();
        conversion.velocity = {};
        return;
    }
    // Row vectors apply the left factor first: out of `from` to the world, then into `to`.
    conversion.matrix = from->matrix * to->GetInverse();
    // Turned from the axes of `to` to the world's and on into those of `from`, where GetVector
    // adds it to the stored value.
    conversion.velocity = PsRotateVector(from->GetInverse(), PsRotateVector(to->matrix, to->velocity));
}

PsFrame* ParticleSystem::GetConversion(PsFrame* to, PsFrame* from)
{
    to = to != nullptr ? to : &ownFrame_;
    from = from != nullptr ? from : &ownFrame_;
    for (Conversion& cached : conversions_) {
        if (cached.to == to && cached.from == from) {
            // Computed at most once per counter value; a frame that moves in between shows only
            // after the counter advances. A prepared conversion is refreshed only by asking again.
            if (cached.computedAt != updateCounter_) {
                Compute(*cached.frame, to, from);
                cached.computedAt = updateCounter_;
            }
            return cached.frame.get();
        }
    }
    // Held by pointer because preparedConversions_ keeps the address, which has to survive the
    // growth of conversions_.
    auto conversion = std::make_unique<PsFrame>();
    Compute(*conversion, to, from);
    conversions_.push_back({to, from, std::move(conversion), updateCounter_});
    return conversions_.back().frame.get();
}

void ParticleSystem::PrepareConversion(int attribute, PsTag frame, bool express)
{
    const auto slot = static_cast<std::size_t>(attribute / 4);
    // The first four bytes are the links, and offset 0 also means an attribute that was not found;
    // neither takes a conversion.
    if (attribute < 4 || slot >= storageFrames_.size())
        return;
    PsFrame* const target = GetFrame(frame);
    PsFrame* const held = storageFrames_[slot];
    // When expressing, the conversion still leads from the old frame to the new one while the slot
    // already names the new. Reading through GetPoint and writing back raw thus moves a value from
    // frame A to B, and the next request for B finds it held there.
    preparedConversions_[slot] = target == held ? &ownFrame_ : GetConversion(target, held);
    if (express)
        storageFrames_[slot] = target;
}

void ParticleSystem::ExpressAttributeInFrame(int attribute, PsTag frame)
{
    PrepareConversion(attribute, frame, true);
}

void ParticleSystem::PrepareAttributeConversion(int attribute, PsTag frame)
{
    PrepareConversion(attribute, frame, false);
}

PsFrame* ParticleSystem::GetPreparedConversion(int attribute) const
{
    const auto slot = static_cast<std::size_t>(attribute / 4);
    return slot < preparedConversions_.size() ? preparedConversions_[slot] : nullptr;
}

Writer* ParticleSystem::FindWriter(PsTag classTag, PsTag idTag)
{
    return writer_ ? writer_->FindByTag(classTag, idTag) : nullptr;
}
