/*
 * Checks which particles a terminator removes and when. Survivors places particles by hand, runs
 * one update and tells which are left, which suits the rules that look at a position. The two
 * lifetime tests need an emitter instead, because age and the system's own running time decide
 * there.
 */
#include <gtest/gtest.h>

#include "particle_fixture.h"

namespace {

constexpr PsTag kPosition = PsTagOf("POS ");
constexpr PsTag kLife = PsTagOf("LIFE");

/// Which of the particles placed at `points` the terminator keeps through one update.
std::vector<bool> Survivors(const ParticleItem& terminator, std::initializer_list<PsPoint> points)
{
    ParticleSystem system;
    system.SetTerminator(Build<Terminator>(terminator));
    system.Start(1, 600);
    const int position = system.RequestAttribute(kPosition, 12);
    std::vector<std::uint16_t> made;
    for (const PsPoint& point : points) {
        const ParticleIterator particle = system.NewParticle();
        particle.SetRaw(position, point);
        // The offset identifies the particle after the update. That works because no emitter is
        // set: nothing is born that could take over a freed record.
        made.push_back(particle.Offset());
    }
    system.Update(0.1F);
    std::vector<bool> kept;
    for (std::uint16_t offset : made) {
        bool alive = false;
        for (ParticleIterator p = system.First(); !(p == system.End()); p = p.Next())
            alive = alive || p.Offset() == offset;
        kept.push_back(alive);
    }
    return kept;
}

TEST(Terminators, KillByDistanceAndPlane)
{
    ParticleLibraryTest library;
    // The limit itself survives: (3, 0.1, 0) is about 3.002 away and dies, (3, 0, 0) stays. A
    // negative distance kills inside instead, so (1, 1, 1) at 1.73 dies, and 0 kills nothing. The
    // plane likewise keeps a point that lies on it.
    EXPECT_EQ(Survivors(PfDistance({}, 3), {{3, 0.1F, 0}, {3, 0, 0}}), (std::vector<bool>{false, true}));
    EXPECT_EQ(Survivors(PfDistance({}, -3), {{1, 1, 1}, {3, 0, 0}}), (std::vector<bool>{false, true}));
    EXPECT_EQ(Survivors(PfDistance({}, 0), {{100, 0, 0}}), (std::vector<bool>{true}));
    EXPECT_EQ(Survivors(PfPlane({}, {0, 1, 0}, 0), {{0, -0.1F, 0}, {0, 0, 0}, {5, -1, 0}}),
              (std::vector<bool>{false, true, false}));
}

TEST(Terminators, ALaterTerminatorSeesOnlyLiveParticles)
{
    ParticleLibraryTest library;
    PfBase chained;
    chained.children = {PfPlane({}, {0, 1, 0}, 0)};
    // Each death has one cause. The first point lies on the plane, so only the distance can kill
    // it; the second is within 3 and falls to the plane, the child that runs after.
    EXPECT_EQ(Survivors(PfDistance(chained, 3), {{5, 0, 0}, {0, -1, 0}, {0, 1, 0}}),
              (std::vector<bool>{false, false, true}));
}

TEST(Terminators, ParticlesLiveTheirLifetimeLessTheirAge)
{
    ParticleLibraryTest library;
    ParticleSystem system;
    system.SetEmitter(Build<Emitter>(PfRateEmitter({}, PfConstant(10), PfPointAt({}), PfPointAt({}))));
    system.SetTerminator(Build<Terminator>(PfLifetime({}, PfConstant(1.0F))));
    system.Start(1, 600);
    system.Update(0.3F);
    const int life = system.RequestAttribute(kLife, 4, true);
    std::vector<float> lives;
    for (ParticleIterator p = system.First(); !(p == system.End()); p = p.Next())
        lives.push_back(p.GetFloat(life));
    ASSERT_EQ(lives.size(), 3U);
    // A new particle starts with its lifetime less its age at the end of the step, 1.0 - 0.2 = 0.8
    // for the oldest. The step of 0.3 is not taken off as well.
    EXPECT_NEAR(lives[0], 0.8F, 1e-5);
    EXPECT_NEAR(lives[1], 0.9F, 1e-5);
    EXPECT_NEAR(lives[2], 1.0F, 1e-5);
}

TEST(Terminators, TheSystemsLifetimeEndsEverythingInItsStep)
{
    ParticleLibraryTest library;
    ParticleSystem system;
    system.SetEmitter(Build<Emitter>(PfRateEmitter({}, PfConstant(10), PfPointAt({}), PfPointAt({}))));
    system.SetTerminator(Build<Terminator>(PfSystemLifetime({}, PfConstant(2.0F))));
    system.Start(1, 600);
    // Steps of 0.5 add up without rounding, so the fourth update reaches exactly 2.0. That is
    // enough to end the system, and the particles born in that step go too.
    for (int i = 0; i < 3; ++i)
        system.Update(0.5F);
    EXPECT_EQ(system.GetLiveCount(), 15);
    system.Update(0.5F);
    EXPECT_EQ(system.GetLiveCount(), 0);
    EXPECT_EQ(system.GetState(), ParticleSystem::State::Finished) << "it finishes in the same update";
}

} // namespace
