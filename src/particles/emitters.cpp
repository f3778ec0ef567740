/*
 * Turns elapsed time into new particles. An emitter is loaded from its class FORM, with defaults
 * for absent sources, then attached by SetSystem, then driven by Emit, in that order. Every Emit
 * here hands the same dt to the children, so a tree works as one. The rate and restore kinds make
 * particles of their own; the one-shot and timed kinds only tell the system when to stop.
 */
#include "particles/emitters.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr PsTag kPosition = PsTagOf("POS ");
constexpr PsTag kVelocity = PsTagOf("VEL ");
constexpr int kPointSize = 12;
/// Bounds the work of one step after a long pause; what is not made stays owed.
constexpr int kMostPerCall = 101;
constexpr PsPoint kDefaultVelocity{0.0F, 4.0F, 0.0F};
constexpr float kSmallestStep = 0.001F;

} // namespace

void PsTiming::Read(PsIff& iff)
{
    preroll = iff.readFloat();
    updateInterval = iff.readFloat();
    maxTimeStep = iff.readFloat();
    // Negated so that NaN takes the default too: 0, -2 and NaN become 1, 0.0002 becomes 0.001, and
    // 0.5 stays.
    if (!(maxTimeStep > 0.0F))
        maxTimeStep = 1.0F;
    else if (maxTimeStep < kSmallestStep)
        maxTimeStep = kSmallestStep;
}

void Emitter::ReadInfoExtension(PsIff& iff, PsLoadContext)
{
    timing_.Read(iff);
}

float Emitter::GetPrerollTime()
{
    return OverTree(timing_.preroll, children_, &Emitter::GetPrerollTime, std::greater<>());
}

float Emitter::GetUpdateInterval()
{
    return OverTree(timing_.updateInterval, children_, &Emitter::GetUpdateInterval, std::greater<>());
}

float Emitter::GetMaxTimeStep()
{
    // Each child answers for its own subtree, so a single leaf can bound the whole: 0.5 here and
    // 0.1 in a grandchild give 0.1.
    return OverTree(timing_.maxTimeStep, children_, &Emitter::GetMaxTimeStep, std::less<>());
}

void Emitter::SetParticleBudget(std::int32_t budget)
{
    for (const auto& child : children_)
        child->SetParticleBudget(budget);
}

void Emitter::Emit(float dt)
{
    EmitChildren(dt);
}

void Emitter::OnParticleKilled(const ParticleIterator& particle)
{
    for (const auto& child : children_)
        child->OnParticleKilled(particle);
}

void Emitter::EmitChildren(float dt)
{
    for (const auto& child : children_)
        child->Emit(dt);
}

// Each FORM entered is left again, so the reader ends behind the class FORM. readChildren does not
// run when the version or the "CHLD" form is missing, so callers fill in absent sources
// afterwards.
template <class ReadChildren>
void Emitter::LoadVersion0(PsIff& iff, PsLoadContext context, ReadChildren readChildren)
{
    using namespace ps_loading;
    timing_ = {};
    idTag_ = kDefaultId;
    frameTag_ = kWorld;
    // With a scale of 0 the count worked out in Emit is 0, so an emitter whose base form cannot be
    // read makes no particles itself.
    scale_ = 0.0F;
    if (!EnterClassForm(iff, classTag_))
        return;
    if (EnterVersion(iff, {kVersion0}) != 0) {
        ReadFunctorForm(iff, context);
        // This "CHLD" holds the sources; the child emitters sit in another one, inside the base
        // form.
        if (EnterFormIf(iff, kChild)) {
            readChildren();
            iff.exitForm();
        }
        iff.exitForm();
    }
    iff.exitForm();
}

void RateEmitter::Load(PsIff& iff, PsLoadContext context)
{
    budget_ = 1;
    LoadVersion0(iff, context, [&] {
        rate_ = ps_loading::ReadItem<FloatDistribution>(iff, context);
        position_ = ps_loading::ReadItem<PointDistribution>(iff, context);
        velocity_ = ps_loading::ReadItem<PointDistribution>(iff, context);
    });
    // Comes after the load, however that ended, because SetSystem and Emit use the sources without
    // a null test.
    if (!rate_)
        rate_ = ConstantFloat(1.0F);
    if (!position_)
        position_ = ConstantPoint({});
    if (!velocity_)
        velocity_ = ConstantPoint(kDefaultVelocity);
    accumulator_ = 0.0F;
}

void RateEmitter::SetSystem(ParticleSystem* system)
{
    Emitter::SetSystem(system);
    positionAttribute_ = system->RequestAttribute(kPosition, kPointSize);
    velocityAttribute_ = system->RequestAttribute(kVelocity, kPointSize);
}

void RateEmitter::SetParticleBudget(std::int32_t budget)
{
    budget_ = budget;
    Emitter::SetParticleBudget(budget);
}

void RateEmitter::Emit(float dt)
{
    system_->PrepareAttributeConversion(positionAttribute_, frameTag_);
    system_->PrepareAttributeConversion(velocityAttribute_, frameTag_);
    const float k = system_->GetEmissionScale() * scale_ * PsGetParticleDensity();
    // The order of the arguments matters: max returns the first when the comparison fails, so NaN
    // becomes 0 and cannot stick in the accumulator.
    const float rate = std::max(0.0F, rate_->GetValue(0.0F));
    accumulator_ += rate * static_cast<float>(budget_) * k * dt;
    if (accumulator_ >= 1.0F) {
        // Spreads the births evenly over the step, oldest first, so the sources are asked in order
        // of time. With dt 0.25 and 2.5 owed, the step is 0.1, the ages are 0.15 and 0.05, and 0.5
        // carries over to the next call.
        const float step = dt / accumulator_;
        float age = (accumulator_ - 1.0F) * step;
        for (int made = 0; made < kMostPerCall && accumulator_ >= 1.0F; ++made) {
            const ParticleIterator particle = system_->NewParticle();
            particle.WritePoint(positionAttribute_, position_->GetPoint(age));
            particle.WriteVector(velocityAttribute_, velocity_->GetPoint(age));
            accumulator_ -= 1.0F;
            age -= step;
        }
    }
    EmitChildren(dt);
}

void RestoreEmitter::Load(PsIff& iff, PsLoadContext context)
{
    targetCount_ = 1;
    LoadVersion0(iff, context, [&] {
        position_ = ps_loading::ReadItem<PointDistribution>(iff, context);
        velocity_ = ps_loading::ReadItem<PointDistribution>(iff, context);
    });
    if (!position_)
        position_ = ConstantPoint({});
    if (!velocity_)
        velocity_ = ConstantPoint(kDefaultVelocity);
}

void RestoreEmitter::SetSystem(ParticleSystem* system)
{
    Emitter::SetSystem(system);
    positionAttribute_ = system->RequestAttribute(kPosition, kPointSize);
    velocityAttribute_ = system->RequestAttribute(kVelocity, kPointSize);
}

void RestoreEmitter::SetParticleBudget(std::int32_t budget)
{
    targetCount_ = budget;
    Emitter::SetParticleBudget(budget);
}

void RestoreEmitter::Emit(float dt)
{
    system_->PrepareAttributeConversion(positionAttribute_, frameTag_);
    system_->PrepareAttributeConversion(velocityAttribute_, frameTag_);
    // Worked out afresh from the live count on each call, so no fraction is carried. A target of
    // 10 with factors of 1 and 7 alive wants 3; with dt 0.3 their ages are 0.2, 0.1 and 0. A
    // negative result makes nothing.
    float wanted = system_->GetEmissionScale() * scale_ * PsGetParticleDensity() * static_cast<float>(targetCount_) -
                   static_cast<float>(system_->GetLiveCount());
    if (wanted >= 1.0F) {
        const float step = dt / wanted;
        float age = (wanted - 1.0F) * step;
        for (int made = 0; made < kMostPerCall && wanted >= 1.0F; ++made) {
            const ParticleIterator particle = system_->NewParticle();
            particle.WritePoint(positionAttribute_, position_->GetPoint(age));
            particle.WriteVector(velocityAttribute_, velocity_->GetPoint(age));
            wanted -= 1.0F;
            age -= step;
        }
    }
    EmitChildren(dt);
}

void OneShotEmitter::Load(PsIff& iff, PsLoadContext context)
{
    LoadVersion0(iff, context, [] {});
}

void OneShotEmitter::Emit(float dt)
{
    // The children get their one step before the system is told to stop.
    EmitChildren(dt);
    system_->StopEmitting();
}

void TimedEmitter::Load(PsIff& iff, PsLoadContext context)
{
    LoadVersion0(iff, context, [&] { duration_ = ps_loading::ReadItem<FloatDistribution>(iff, context); });
    if (!duration_)
        duration_ = ConstantFloat(1.0F);
}

void TimedEmitter::SetSystem(ParticleSystem* system)
{
    remaining_ = duration_->GetValue(0.0F);
    Emitter::SetSystem(system);
}

void TimedEmitter::Emit(float dt)
{
    remaining_ -= dt;
    EmitChildren(dt);
    // Also ends on a NaN duration. A duration of 0 still gives the children one whole step.
    if (!(remaining_ > 0.0F))
        system_->StopEmitting();
}
