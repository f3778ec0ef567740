// The base of the writers, which hand a system's live particles to a renderer.
#pragma once

#include "particles/functor.h"
#include "particles/particle_system.h"

class Writer : public PsFunctor<Writer> {
public:
    explicit Writer(PsTag classTag) : PsFunctor(classTag) {}

    /// `context` is the renderer's, and passes through the system unchanged.
    virtual void Write(float dt, ParticleIterator first, ParticleIterator end, void* context) = 0;
    virtual void InitParticles(float dt, ParticleIterator first, ParticleIterator end)
    {
        for (const auto& child : children_)
            child->InitParticles(dt, first, end);
    }
    virtual void OnParticleKilled(const ParticleIterator& particle)
    {
        for (const auto& child : children_)
            child->OnParticleKilled(particle);
    }

    void WriteChildren(float dt, ParticleIterator first, ParticleIterator end, void* context)
    {
        for (const auto& child : children_)
            child->Write(dt, first, end, context);
    }

protected:
    /// For a writer's own load: its base form, read inside its version form, with children built by the writers'
    /// manager.
    void ReadWriterForm(PsIff& iff, PsLoadContext context) { ReadFunctorForm(iff, context); }
};
