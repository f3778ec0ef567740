/*
 * Loads each mover from its class FORM and applies it to a range of particles, over a tree in
 * which a mover hands the same range on to its children. SetSystem has to come before Move and
 * InitParticles, because it obtains the attribute numbers through which they read and write.
 * Attributes that a mover writes are first expressed in its own frame, while those it only reads
 * are just prepared for conversion. Each class does its own work before its children's, except
 * NewtonianMover, whose children go first. Loss rates are per second and go through Kept.
 */
#include "particles/movers.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace ps_loading;

namespace {

// Tags have four characters, so these three-letter names end in a space that belongs to the tag.
constexpr PsTag kPosition = PsTagOf("POS ");
constexpr PsTag kVelocity = PsTagOf("VEL ");
// Three floats of four bytes each: x, y and z.
constexpr int kPointSize = 12;

// Separate statements fix the reading order x, y, z; as arguments of one function call the three
// reads could run in any order.
PsPoint ReadPoint(PsIff& iff)
{
    PsPoint point;
    point.x = iff.readFloat();
    point.y = iff.readFloat();
    point.z = iff.readFloat();
    return point;
}

/// The share kept after dt seconds of losing `rate` per second: independent of how dt is divided.
float Kept(float rate, float dt)
{
    // With rate 0.8 and dt 0.5 this is 0.2 to the power 0.5, about 0.447; two steps of 0.25 keep
    // about 0.669 each, which multiplies to the same share. Rate 0 keeps everything and rate 1
    // keeps nothing once dt is above 0. The rate must not exceed 1, since a negative base with a
    // fractional dt gives NaN.
    return static_cast<float>(std::pow(1.0 - static_cast<double>(rate), static_cast<double>(dt)));
}

// Visits the half-open range, so `end` itself is not touched and an empty range calls nothing.
// Next is asked of the particle after `each` has run, so the callback must leave that particle in
// place.
template <class Each>
void ForEach(ParticleIterator first, ParticleIterator end, Each each)
{
    for (ParticleIterator particle = first; !(particle == end); particle = particle.Next())
        each(particle);
}

} // namespace

void Mover::ReadInfoExtension(PsIff& iff, PsLoadContext)
{
    timing_.Read(iff);
}

float Mover::GetPrerollTime()
{
    // Preroll and update interval are combined over the tree with `greater`, the step limit below
    // with `less`, so the limit is merged in the opposite direction.
    return OverTree(timing_.preroll, children_, &Mover::GetPrerollTime, std::greater<>());
}

float Mover::GetUpdateInterval()
{
    return OverTree(timing_.updateInterval, children_, &Mover::GetUpdateInterval, std::greater<>());
}

float Mover::GetMaxTimeStep()
{
    return OverTree(timing_.maxTimeStep, children_, &Mover::GetMaxTimeStep, std::less<>());
}

void Mover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    // A mover that does not override this has no effect of its own but still drives its children.
    MoveChildren(dt, first, end);
}

void Mover::InitParticles(float dt, ParticleIterator first, ParticleIterator end)
{
    for (const auto& child : children_)
        child->InitParticles(dt, first, end);
}

void Mover::OnParticleKilled(const ParticleIterator& particle)
{
    for (const auto& child : children_)
        child->OnParticleKilled(particle);
}

void Mover::MoveChildren(float dt, ParticleIterator first, ParticleIterator end)
{
    for (const auto& child : children_)
        child->Move(dt, first, end);
}

// The template can be defined here because every class that calls it loads in this file.
// `readInfo` runs with the reader inside the chunk "INFO" and gets the version, so it can read
// fields that only some versions have.
template <class ReadInfo>
void Mover::LoadForm(PsIff& iff, PsLoadContext context, std::initializer_list<PsTag> versions, ReadInfo readInfo)
{
    // Back to defaults first, so a second load keeps nothing of the first. Only the shared fields
    // are reset: the values of the derived class stay as they were unless `readInfo` sets them.
    timing_ = {};
    idTag_ = kDefaultId;
    frameTag_ = kWorld;
    scale_ = 0.0F;
    if (!EnterClassForm(iff, classTag_))
        return;
    // Zero stands for "no known version" and leads to the skip below.
    PsTag version = 0;
    if (iff.isCurrentForm() && std::find(versions.begin(), versions.end(), iff.getCurrentTag()) != versions.end())
        version = iff.getCurrentTag();
    if (version != 0 && iff.enterForm(version, true)) {
        ReadFunctorForm(iff, context);
        // The chunk is optional; without it the mover keeps its present values.
        if (EnterChunkIf(iff, kInfo)) {
            readInfo(version);
            iff.exitChunk();
        }
        iff.exitForm();
    } else {
        // An unknown version is stepped over whole, leaving the reader at the end of that item so
        // that the class FORM can still be closed.
        iff.skipItem();
    }
    iff.exitForm();
}

void CubeVolumeMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) {
        minimum_ = ReadPoint(iff);
        maximum_ = ReadPoint(iff);
    });
}

void CubeVolumeMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
}

void CubeVolumeMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    system_->ExpressAttributeInFrame(position_, frameTag_);
    const PsPoint size = maximum_ - minimum_;
    // Shifts by one span at most in each direction. In a box from -1 to 1 the span is 2, so 1.5
    // becomes -0.5 and -1.25 becomes 0.75, while a value exactly on a face stays. A particle more
    // than a span outside needs several steps to get back.
    const auto wrap = [](float value, float low, float high, float span) {
        if (value < low)
            value += span;
        if (value > high)
            value -= span;
        return value;
    };
    ForEach(first, end, [&](const ParticleIterator& particle) {
        PsPoint p = particle.GetPoint(position_);
        p = {wrap(p.x, minimum_.x, maximum_.x, size.x), wrap(p.y, minimum_.y, maximum_.y, size.y),
             wrap(p.z, minimum_.z, maximum_.z, size.z)};
        particle.WritePoint(position_, p);
    });
    MoveChildren(dt, first, end);
}

void DragFieldMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) { drag_ = iff.readFloat(); });
}

void DragFieldMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    velocity_ = system->RequestAttribute(kVelocity, kPointSize);
    position_ = system->RequestAttribute(kPosition, kPointSize);
    // The block holds a pointer to the field, not the field itself, hence the double indirection.
    // It is read only here, so a field supplied later takes effect at the next SetSystem.
    auto* const* block = static_cast<PsDragField* const*>(system->GetSystemBlock(kTag));
    field_ = block != nullptr ? *block : nullptr;
}

void DragFieldMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    // Only this mover's own effect depends on the field; the children are moved either way.
    if (field_ != nullptr) {
        system_->ExpressAttributeInFrame(velocity_, frameTag_);
        system_->PrepareAttributeConversion(position_, frameTag_);
        // The share of the gap to the field's velocity that closes in this step. With drag 0.8 and
        // dt 1 it is 0.8, so a speed of 10 in a field of 5 becomes 6.
        const float pull = 1.0F - Kept(drag_, dt);
        ForEach(first, end, [&](const ParticleIterator& particle) {
            const PsPoint v = particle.GetVector(velocity_);
            const PsPoint w = field_->GetVelocity(particle.GetPoint(position_));
            particle.WriteVector(velocity_, v + (w - v) * pull);
        });
    }
    MoveChildren(dt, first, end);
}

void DragMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) { drag_ = iff.readFloat(); });
}

void DragMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    velocity_ = system->RequestAttribute(kVelocity, kPointSize);
}

void DragMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    system_->ExpressAttributeInFrame(velocity_, frameTag_);
    const float k = Kept(drag_, dt);
    ForEach(first, end, [&](const ParticleIterator& particle) {
        particle.WriteVector(velocity_, particle.GetVector(velocity_) * k);
    });
    MoveChildren(dt, first, end);
}

void NewtonianMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0, kVersion1}, [&](PsTag version) {
        acceleration_ = ReadPoint(iff);
        // Version 0 has no damping value, so it means no damping at all, not the default of the
        // field.
        damping_ = version == kVersion1 ? iff.readFloat() : 0.0F;
    });
}

void NewtonianMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
    velocity_ = system->RequestAttribute(kVelocity, kPointSize);
}

void NewtonianMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    // Children go first and may express the same attributes in frames of their own, so the two
    // calls below must follow them.
    MoveChildren(dt, first, end);
    system_->ExpressAttributeInFrame(position_, frameTag_);
    system_->ExpressAttributeInFrame(velocity_, frameTag_);
    // Zero damping gives the factor 1 without calling `pow`.
    const float k = damping_ != 0.0F ? Kept(damping_, dt) : 1.0F;
    ForEach(first, end, [&](const ParticleIterator& particle) {
        const PsPoint v = particle.GetVector(velocity_);
        // Damping applies to the velocity after acceleration, and the position then advances by
        // the mean of old and new velocity. For v = 10, acceleration -9.8, dt 0.5 and no damping,
        // w is 5.1 and the particle moves 15.1 * 0.25 = 3.775, the exact result for constant
        // acceleration.
        const PsPoint w = (v + acceleration_ * dt) * k;
        particle.WritePoint(position_, particle.GetPoint(position_) + (v + w) * (0.5F * dt));
        particle.WriteVector(velocity_, w);
    });
}

void NewtonianMover::InitParticles(float dt, ParticleIterator first, ParticleIterator end)
{
    Mover::InitParticles(dt, first, end);
    system_->PrepareAttributeConversion(velocity_, frameTag_);
    PsFrame* const conversion = system_->GetPreparedConversion(velocity_);
    // Copied before the velocities are expressed in the frame below; without a prepared conversion
    // the frame counts as still.
    const PsPoint frameVelocity = conversion != nullptr ? conversion->velocity : PsPoint{};
    system_->ExpressAttributeInFrame(position_, frameTag_);
    system_->ExpressAttributeInFrame(velocity_, frameTag_);
    int count = 0;
    ForEach(first, end, [&](const ParticleIterator&) { ++count; });
    // Nothing is new, and the step below would divide by zero.
    if (count == 0)
        return;
    const float step = dt / static_cast<float>(count);
    // Ages run down evenly along the range, the first particle being the oldest. With dt 0.1 and
    // four particles they are 0.075, 0.05, 0.025 and 0.
    float age = dt - step;
    ForEach(first, end, [&](const ParticleIterator& particle) {
        // The frame's velocity is taken out before acceleration and damping, and it is not added
        // back to the velocity stored below.
        const PsPoint u = particle.GetVector(velocity_) - frameVelocity;
        const float k = damping_ != 0.0F ? Kept(damping_, age) : 1.0F;
        const PsPoint w = (u + acceleration_ * age) * k;
        // Same mean-velocity step as in Move, over the particle's age, and then shifted back by
        // the distance the frame covered in that time.
        const PsPoint p = particle.GetPoint(position_) + (u + w) * (0.5F * age) - frameVelocity * age;
        particle.WritePoint(position_, p);
        particle.WriteVector(velocity_, w);
        age -= step;
    });
}

void SphereVolumeMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) {
        const PsPoint radii = ReadPoint(iff);
        // Stored as reciprocals so that Move can scale by multiplication; no radius may be zero.
        reciprocalRadii_ = {1.0F / radii.x, 1.0F / radii.y, 1.0F / radii.z};
    });
}

void SphereVolumeMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
}

void SphereVolumeMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    system_->ExpressAttributeInFrame(position_, frameTag_);
    ForEach(first, end, [&](const ParticleIterator& particle) {
        const PsPoint p = particle.GetPoint(position_);
        const PsPoint s{p.x * reciprocalRadii_.x, p.y * reciprocalRadii_.y, p.z * reciprocalRadii_.z};
        // Scaling turns the ellipsoid into a unit sphere, so one comparison with 1 tests it. With
        // radii 2, 1, 1 the point (2.2, 0, 0) scales to 1.1 and goes to (-2.2, 0, 0). That is just
        // as far outside, but a particle that was leaving now heads inwards.
        particle.WritePoint(position_, s.SquaredLength() > 1.0F ? -p : p);
    });
    MoveChildren(dt, first, end);
}

void AttractMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) {
        strength_ = iff.readFloat();
        exponent_ = iff.readFloat();
        const float radius = iff.readFloat();
        // Squaring would lose the sign, which Move needs: radius 3 is stored as 9 and -3 as -9.
        signedSquaredRadius_ = radius >= 0.0F ? radius * radius : -(radius * radius);
    });
}

void AttractMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
    velocity_ = system->RequestAttribute(kVelocity, kPointSize);
}

void AttractMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    system_->ExpressAttributeInFrame(velocity_, frameTag_);
    system_->PrepareAttributeConversion(position_, frameTag_);
    // Half the exponent because it is applied to a squared distance, and one more because the
    // direction `p` is not normalized. With radius 0, exponent 2 and strength 8, a particle at
    // distance 2 gets 8 * 4^-1.5 * 2 = 2, which is 8 / 2^2.
    const double power = -(static_cast<double>(exponent_) + 1.0) / 2.0;
    ForEach(first, end, [&](const ParticleIterator& particle) {
        const PsPoint p = particle.GetPoint(position_);
        PsPoint v = particle.GetVector(velocity_);
        const float d = p.SquaredLength() - signedSquaredRadius_;
        // With a positive radius nothing inside it is pulled. A negative radius makes d positive
        // everywhere, which softens the pull near the centre. The test also keeps zero and
        // negative bases out of `pow`.
        if (d > 0.0F)
            v = v + p * (-strength_ * static_cast<float>(std::pow(static_cast<double>(d), power)) * dt);
        particle.WriteVector(velocity_, v);
    });
    MoveChildren(dt, first, end);
}

void BounceMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) {
        restitution_ = iff.readFloat();
        normal_ = ReadPoint(iff);
        offset_ = iff.readFloat();
    });
}

void BounceMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
    velocity_ = system->RequestAttribute(kVelocity, kPointSize);
}

void BounceMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    system_->ExpressAttributeInFrame(position_, frameTag_);
    system_->ExpressAttributeInFrame(velocity_, frameTag_);
    ForEach(first, end, [&](const ParticleIterator& particle) {
        PsPoint p = particle.GetPoint(position_);
        PsPoint v = particle.GetVector(velocity_);
        const float d = normal_.Dot(p) + offset_;
        const float vn = normal_.Dot(v);
        if (d < 0.0F) {
            // d is negative behind the plane, so this mirrors the point to the front: with an
            // upward normal and offset 0, y = -0.25 becomes 0.25. The formula relies on a normal
            // of length one, and Load keeps it as read.
            p = p - normal_ * (2.0F * d);
            // A particle already moving out of the plane keeps its velocity; reflecting it would
            // send it back in. Restitution scales the whole velocity, the part along the plane
            // included.
            if (vn < 0.0F)
                v = (v - normal_ * (2.0F * vn)) * restitution_;
        }
        particle.WritePoint(position_, p);
        particle.WriteVector(velocity_, v);
    });
    MoveChildren(dt, first, end);
}

void SphereBounceMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) {
        restitution_ = iff.readFloat();
        radius_ = iff.readFloat();
    });
}

void SphereBounceMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
    velocity_ = system->RequestAttribute(kVelocity, kPointSize);
}

void SphereBounceMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    system_->ExpressAttributeInFrame(position_, frameTag_);
    system_->ExpressAttributeInFrame(velocity_, frameTag_);
    const float squaredRadius = radius_ * radius_;
    ForEach(first, end, [&](const ParticleIterator& particle) {
        PsPoint p = particle.GetPoint(position_);
        PsPoint v = particle.GetVector(velocity_);
        if (p.SquaredLength() > squaredRadius) {
            // Points from the particle to the centre. The length cannot be zero here, because the
            // point lies outside the sphere.
            const PsPoint n = p * (-1.0F / p.Length());
            // The overshoot as a negative number. For radius 4 and p = (5, 0, 0) it is -1, so the
            // point is mirrored to 3; an outward speed of 2 turns into 1.6 inwards with
            // restitution 0.8.
            const float a = p.Dot(n) + radius_;
            const float c = v.Dot(n);
            p = p - n * (2.0F * a);
            if (c < 0.0F)
                v = (v - n * (2.0F * c)) * restitution_;
        }
        particle.WritePoint(position_, p);
        particle.WriteVector(velocity_, v);
    });
    MoveChildren(dt, first, end);
}

void VortexMover::Load(PsIff& iff, PsLoadContext context)
{
    LoadForm(iff, context, {kVersion0}, [&](PsTag) {
        blend_ = iff.readFloat();
        strength_ = iff.readFloat();
        exponent_ = iff.readFloat();
        u_ = ReadPoint(iff);
        v_ = ReadPoint(iff);
    });
}

void VortexMover::SetSystem(ParticleSystem* system)
{
    Mover::SetSystem(system);
    velocity_ = system->RequestAttribute(kVelocity, kPointSize);
    position_ = system->RequestAttribute(kPosition, kPointSize);
}

void VortexMover::Move(float dt, ParticleIterator first, ParticleIterator end)
{
    system_->ExpressAttributeInFrame(velocity_, frameTag_);
    system_->PrepareAttributeConversion(position_, frameTag_);
    const float pull = 1.0F - Kept(blend_, dt);
    const double power = -(static_cast<double>(exponent_) - 1.0) / 2.0;
    ForEach(first, end, [&](const ParticleIterator& particle) {
        const PsPoint p = particle.GetPoint(position_);
        const PsPoint v = particle.GetVector(velocity_);
        const float a = u_.Dot(p);
        const float b = v_.Dot(p);
        // A quarter turn of the particle's offset in the plane of the two axes. With the default
        // axes a particle at (1, 0, 0) aims for (0, 0, 1), and the speed grows with the distance.
        // The target has no part across that plane, so motion along the axis of the swirl dies
        // away too.
        PsPoint target = v_ * a - u_ * b;
        if (strength_ != 0.0F) {
            // Negative for a positive strength, which draws particles towards the axis; a negative
            // strength drives them out. With strength 1, exponent 0 and a = 2, b = 0, g is -2 and
            // the inward part is 4.
            const auto g = static_cast<float>(-strength_ * std::pow(static_cast<double>(a * a + b * b), power));
            target = target + (u_ * a + v_ * b) * g;
        }
        particle.WriteVector(velocity_, v + (target - v) * pull);
    });
    MoveChildren(dt, first, end);
}
