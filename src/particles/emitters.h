// Emitters make the particles of a system: at a rate, up to a target count, once, or for a while.
#pragma once

#include "particles/distributions.h"
#include "particles/functor.h"
#include "particles/particle_system.h"

class Emitter : public PsFunctor<Emitter> {
public:
    explicit Emitter(PsTag classTag) : PsFunctor(classTag) {}

    void ReadInfoExtension(PsIff& iff, PsLoadContext context) override;
    /// The largest of the tree.
    virtual float GetPrerollTime();
    virtual float GetUpdateInterval();
    /// The smallest of the tree.
    virtual float GetMaxTimeStep();
    virtual void SetParticleBudget(std::int32_t budget);
    virtual void Emit(float dt);
    virtual void OnParticleKilled(const ParticleIterator& particle);
    virtual void Load(PsIff& iff, PsLoadContext context) = 0;

protected:
    void EmitChildren(float dt);
    /// Reads the class FORM with its version "0000": the base form, then what `readChildren` takes of "CHLD".
    template <class ReadChildren>
    void LoadVersion0(PsIff& iff, PsLoadContext context, ReadChildren readChildren);

    PsTiming timing_;
};

class RateEmitter : public Emitter {
public:
    static constexpr PsTag kTag = PsTagOf("ERAT");
    RateEmitter() : Emitter(kTag) {}

    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void SetParticleBudget(std::int32_t budget) override;
    void Emit(float dt) override;

    float GetAccumulator() const { return accumulator_; }

private:
    FloatSource rate_;
    PointSource position_;
    PointSource velocity_;
    int positionAttribute_ = 0;
    int velocityAttribute_ = 0;
    std::int32_t budget_ = 1;
    float accumulator_ = 0.0F;
};

class RestoreEmitter : public Emitter {
public:
    static constexpr PsTag kTag = PsTagOf("ERES");
    RestoreEmitter() : Emitter(kTag) {}

    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void SetParticleBudget(std::int32_t budget) override;
    void Emit(float dt) override;

private:
    PointSource position_;
    PointSource velocity_;
    int positionAttribute_ = 0;
    int velocityAttribute_ = 0;
    std::int32_t targetCount_ = 1;
};

class OneShotEmitter : public Emitter {
public:
    static constexpr PsTag kTag = PsTagOf("EONE");
    OneShotEmitter() : Emitter(kTag) {}

    void Load(PsIff& iff, PsLoadContext context) override;
    void Emit(float dt) override;
};

class TimedEmitter : public Emitter {
public:
    static constexpr PsTag kTag = PsTagOf("ETIM");
    TimedEmitter() : Emitter(kTag) {}

    void Load(PsIff& iff, PsLoadContext context) override;
    /// Draws a new duration, so that a system started again runs for a new while.
    void SetSystem(ParticleSystem* system) override;
    void Emit(float dt) override;

private:
    float remaining_ = 0.0F;
    FloatSource duration_;
};
