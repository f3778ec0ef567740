// Builds particle objects from encoded items, with the library started and its clock set.
#pragma once

#include <memory>
#include <string>

#include "particles/managers.h"
#include "particles/ps_clock.h"
#include "particles/ps_random.h"
#include "platform/clock.h"
#include "sample_data/formats/particle_files.h"

class ParticleLibraryTest {
public:
    explicit ParticleLibraryTest(const std::string& dataFolder = {})
    {
        InitParticleLibrary(dataFolder);
        PsLibraryClock().Start();
        PsLibraryRandom().Seed(0);
        PsSetParticleDensity(1.0F);
    }
    ~ParticleLibraryTest() { ShutdownParticleLibrary(); }
    ParticleLibraryTest(const ParticleLibraryTest&) = delete;
    ParticleLibraryTest& operator=(const ParticleLibraryTest&) = delete;

    void Advance(float seconds) { clock_.Advance(static_cast<Ticks>(seconds * 1000.0F + 0.5F)); }

private:
    ManualClock clock_;
};

inline PsIff ReaderOf(const ParticleItem& item)
{
    return PsIff(std::make_shared<const Bytes>(EncodeParticleFile(item)));
}

template <class T>
std::unique_ptr<T> Build(const ParticleItem& item)
{
    PsIff iff = ReaderOf(item);
    return PsCreateFromIff<T>(iff, 0);
}

/// A functor base with scale 1 and, for emitters and movers, the given largest time step.
inline PfBase Timed(float maxTimeStep, float preroll = 0.0F)
{
    PfBase base;
    base.timed = true;
    base.maxTimeStep = maxTimeStep;
    base.preroll = preroll;
    return base;
}
