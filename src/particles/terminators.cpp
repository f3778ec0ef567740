/*
 * Kills particles by distance from the origin, by the side of a plane, by their own remaining life
 * or by that of the system. `Load` reads a rule's numbers, `SetSystem` obtains the attribute slot
 * or draws the system's lifetime, and `Terminate` applies the rule through the shared `KillWhere`
 * before the children see what is left. The lifetime rules need `Load` first, because it makes
 * sure that they have a source to draw from.
 */
#include "particles/terminators.h"

#include <algorithm>

using namespace ps_loading;

namespace {

constexpr PsTag kPosition = PsTagOf("POS ");
constexpr PsTag kLife = PsTagOf("LIFE");
constexpr int kPointSize = 12;
constexpr int kFloatSize = 4;

} // namespace

// An override must call this one, or the children never hear of the new particles.
void Terminator::InitParticles(float dt, ParticleIterator first, ParticleIterator end)
{
    for (const auto& child : children_)
        child->InitParticles(dt, first, end);
}

void Terminator::OnParticleKilled(const ParticleIterator& particle)
{
    for (const auto& child : children_)
        child->OnParticleKilled(particle);
}

void Terminator::TerminateChildren(float dt, ParticleIterator& first, ParticleIterator& end)
{
    // `first` is passed by reference, so a child that kills the leading particle moves it for the
    // next child and for the caller too.
    for (const auto& child : children_)
        child->Terminate(dt, first, end);
}

template <class Dies>
void Terminator::KillWhere(ParticleIterator& first, ParticleIterator& end, Dies dies)
{
    ParticleIterator particle = first;
    while (!(particle == end)) {
        // The next one is read first: the killed record joins the free list.
        const ParticleIterator next = particle.Next();
        if (dies(particle)) {
            // With A, B and C in the range and A and B dying, `first` moves to B and then to C. If
            // every particle dies it ends equal to `end`, which the loop does not change.
            if (particle == first)
                first = next;
            system_->KillParticle(particle);
        }
        particle = next;
    }
}

template <class ReadData>
void Terminator::LoadVersion0(PsIff& iff, PsLoadContext context, ReadData readData)
{
    // Reset before anything is read, so a missing form or another version leaves these defaults
    // and not the values of an earlier load.
    idTag_ = kDefaultId;
    frameTag_ = kWorld;
    scale_ = 0.0F;
    if (!EnterClassForm(iff, classTag_))
        return;
    if (EnterVersion(iff, {kVersion0}) != 0) {
        ReadFunctorForm(iff, context);
        readData();
        iff.exitForm();
    }
    // The class form is left even when its version was not entered, so the caller's reader stays
    // in step.
    iff.exitForm();
}

void DistanceTerminator::Load(PsIff& iff, PsLoadContext context)
{
    LoadVersion0(iff, context, [&] {
        if (EnterChunkIf(iff, kInfo)) {
            const float distance = iff.readFloat();
            // The square keeps the sign of the distance: 5 becomes 25 and -5 becomes -25.
            // `Terminate` chooses its side by that sign and compares squared lengths, which spares
            // a root.
            limit_ = distance >= 0.0F ? distance * distance : -(distance * distance);
            iff.exitChunk();
        }
    });
}

void DistanceTerminator::SetSystem(ParticleSystem* system)
{
    Terminator::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
}

void DistanceTerminator::Terminate(float dt, ParticleIterator& first, ParticleIterator& end)
{
    system_->PrepareAttributeConversion(position_, frameTag_);
    if (limit_ > 0.0F)
        KillWhere(first, end,
                  [&](const ParticleIterator& p) { return p.GetPoint(position_).SquaredLength() > limit_; });
    else if (limit_ < 0.0F)
        KillWhere(first, end,
                  [&](const ParticleIterator& p) { return p.GetPoint(position_).SquaredLength() < -limit_; });
    TerminateChildren(dt, first, end);
}

void PlaneTerminator::Load(PsIff& iff, PsLoadContext context)
{
    LoadVersion0(iff, context, [&] {
        if (EnterChunkIf(iff, kInfo)) {
            normal_.x = iff.readFloat();
            normal_.y = iff.readFloat();
            normal_.z = iff.readFloat();
            offset_ = iff.readFloat();
            iff.exitChunk();
        }
    });
}

void PlaneTerminator::SetSystem(ParticleSystem* system)
{
    Terminator::SetSystem(system);
    position_ = system->RequestAttribute(kPosition, kPointSize);
}

void PlaneTerminator::Terminate(float dt, ParticleIterator& first, ParticleIterator& end)
{
    system_->PrepareAttributeConversion(position_, frameTag_);
    // Particles behind the plane die and those exactly on it live. The normal is used as read,
    // without being scaled to length 1, so the offset goes with its length: normal (0, 2, 0) with
    // offset -4 kills below y = 2.
    KillWhere(first, end,
              [&](const ParticleIterator& p) { return normal_.Dot(p.GetPoint(position_)) + offset_ < 0.0F; });
    TerminateChildren(dt, first, end);
}

void ParticleLifetimeTerminator::Load(PsIff& iff, PsLoadContext context)
{
    LoadVersion0(iff, context, [&] {
        if (EnterFormIf(iff, kChild)) {
            lifetime_ = ReadItem<FloatDistribution>(iff, context);
            iff.exitForm();
        }
    });
    // Without a source in the file, particles get a constant life of 1, so `InitParticles` can use
    // the pointer untested.
    if (!lifetime_)
        lifetime_ = ConstantFloat(1.0F);
}

void ParticleLifetimeTerminator::SetSystem(ParticleSystem* system)
{
    Terminator::SetSystem(system);
    life_ = system->RequestAttribute(kLife, kFloatSize);
}

void ParticleLifetimeTerminator::InitParticles(float dt, ParticleIterator first, ParticleIterator end)
{
    int count = 0;
    for (ParticleIterator p = first; !(p == end); p = p.Next())
        ++count;
    if (count > 0) {
        // Spreads the births evenly over the step. Four particles and a `dt` of 0.4 give ages of
        // 0.3, 0.2, 0.1 and 0, the first in the range being the oldest. The count is tested above
        // because it is the divisor.
        const float step = dt / static_cast<float>(count);
        float age = static_cast<float>(count - 1) * step;
        for (ParticleIterator p = first; !(p == end); p = p.Next()) {
            // The age already lived comes off the drawn life, which is held at 0 or more.
            p.SetFloat(life_, std::max(0.0F, lifetime_->GetValue(age) - age));
            age -= step;
        }
    }
    Terminator::InitParticles(dt, first, end);
}

void ParticleLifetimeTerminator::Terminate(float dt, ParticleIterator& first, ParticleIterator& end)
{
    // The test also changes the particle: it takes `dt` off the stored life. That works because
    // `KillWhere` asks exactly once per particle. A life of exactly 0 survives this step.
    KillWhere(first, end, [&](const ParticleIterator& p) {
        const float life = p.GetFloat(life_) - dt;
        p.SetFloat(life_, life);
        return life < 0.0F;
    });
    TerminateChildren(dt, first, end);
}

void SystemLifetimeTerminator::Load(PsIff& iff, PsLoadContext context)
{
    LoadVersion0(iff, context, [&] {
        if (EnterFormIf(iff, kChild)) {
            lifetime_ = ReadItem<FloatDistribution>(iff, context);
            iff.exitForm();
        }
    });
    if (!lifetime_)
        lifetime_ = ConstantFloat(1.0F);
}

void SystemLifetimeTerminator::SetSystem(ParticleSystem* system)
{
    remaining_ = lifetime_->GetValue(0.0F);
    Terminator::SetSystem(system);
}

void SystemLifetimeTerminator::Terminate(float dt, ParticleIterator& first, ParticleIterator& end)
{
    remaining_ -= dt;
    // Written as a negation so that a remaining time that is not a number also ends the system.
    if (!(remaining_ > 0.0F)) {
        system_->StopEmitting();
        KillWhere(first, end, [](const ParticleIterator&) { return true; });
        first = end;
    }
    TerminateChildren(dt, first, end);
}
