// Terminators decide when particles die: by distance, by a plane, by their own lifetime, or with the system's.
#pragma once

#include "particles/distributions.h"
#include "particles/functor.h"
#include "particles/particle_system.h"

class Terminator : public PsFunctor<Terminator> {
public:
    explicit Terminator(PsTag classTag) : PsFunctor(classTag) {}

    /// Kills what the rule says; when it kills the particle `first` names, `first` moves on to the next.
    virtual void Terminate(float dt, ParticleIterator& first, ParticleIterator& end) = 0;
    virtual void InitParticles(float dt, ParticleIterator first, ParticleIterator end);
    virtual void OnParticleKilled(const ParticleIterator& particle);
    virtual void Load(PsIff& iff, PsLoadContext context) = 0;

protected:
    void TerminateChildren(float dt, ParticleIterator& first, ParticleIterator& end);
    /// Kills each particle for which `dies` holds, keeping `first` on a live particle.
    template <class Dies>
    void KillWhere(ParticleIterator& first, ParticleIterator& end, Dies dies);
    /// Reads the class FORM and its version "0000": the base form, then what `readData` takes.
    template <class ReadData>
    void LoadVersion0(PsIff& iff, PsLoadContext context, ReadData readData);
};

class DistanceTerminator : public Terminator {
public:
    static constexpr PsTag kTag = PsTagOf("TDST");
    DistanceTerminator() : Terminator(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    /// A positive limit keeps particles inside a sphere, a negative one outside; 0 kills nothing.
    void Terminate(float dt, ParticleIterator& first, ParticleIterator& end) override;

private:
    int position_ = 0;
    float limit_ = 1.0F;
};

class PlaneTerminator : public Terminator {
public:
    static constexpr PsTag kTag = PsTagOf("TPLN");
    PlaneTerminator() : Terminator(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Terminate(float dt, ParticleIterator& first, ParticleIterator& end) override;

private:
    int position_ = 0;
    PsPoint normal_{0, 1, 0};
    float offset_ = 0.0F;
};

class ParticleLifetimeTerminator : public Terminator {
public:
    static constexpr PsTag kTag = PsTagOf("TTIM");
    ParticleLifetimeTerminator() : Terminator(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Terminate(float dt, ParticleIterator& first, ParticleIterator& end) override;
    void InitParticles(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    FloatSource lifetime_;
    int life_ = 0;
};

class SystemLifetimeTerminator : public Terminator {
public:
    static constexpr PsTag kTag = PsTagOf("TSYS");
    SystemLifetimeTerminator() : Terminator(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    /// Draws a new lifetime, so that each start lives for a new while.
    void SetSystem(ParticleSystem* system) override;
    void Terminate(float dt, ParticleIterator& first, ParticleIterator& end) override;

private:
    FloatSource lifetime_;
    float remaining_ = 0.0F;
};
