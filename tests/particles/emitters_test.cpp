/*
 * Runs emitters inside a ParticleSystem and counts the particles that are alive after each Update.
 * SystemOf builds the emitter, hands it to a system and starts that with a budget, which
 * multiplies a rate emitter's rate and is the target of a restore emitter. The tests on the
 * emitter tree look at the built emitter directly, for its search order and its combined timing.
 */
#include <gtest/gtest.h>

#include "particle_fixture.h"

namespace {

// Both points are at the origin, as these tests look at counts and not at places or speeds.
ParticleItem Rate(float rate, const PfBase& base = {})
{
    return PfRateEmitter(base, PfConstant(rate), PfPointAt({}), PfPointAt({}));
}

std::unique_ptr<ParticleSystem> SystemOf(const ParticleItem& emitter, int budget)
{
    auto system = std::make_unique<ParticleSystem>();
    system->SetEmitter(Build<Emitter>(emitter));
    system->Start(budget, 600);
    return system;
}

TEST(RateEmitter, CarriesTheFractionOverAndMakesAtMost101PerCall)
{
    ParticleLibraryTest library;
    auto slow = SystemOf(Rate(10), 1);
    slow->Update(0.25F);
    EXPECT_EQ(slow->GetLiveCount(), 2);
    // 10 x 0.25 = 2.5 particles are due: two are made and 0.5 is carried. The next step has 0.5 +
    // 2.5 = 3 to make, which gives 5.
    EXPECT_FLOAT_EQ(static_cast<RateEmitter*>(slow->GetEmitter())->GetAccumulator(), 0.5F);
    slow->Update(0.25F);
    EXPECT_EQ(slow->GetLiveCount(), 5);

    auto fast = SystemOf(Rate(1000), 30);
    fast->Update(1.0F);
    EXPECT_EQ(fast->GetLiveCount(), 101);
    // 1000 x 30 = 30000 are due. The 101 made are taken off and the rest stays owed, not dropped.
    EXPECT_FLOAT_EQ(static_cast<RateEmitter*>(fast->GetEmitter())->GetAccumulator(), 29899.0F);

    PsSetParticleDensity(0.0F);
    auto none = SystemOf(Rate(1000), 30);
    none->Update(1.0F);
    EXPECT_EQ(none->GetLiveCount(), 0);
    auto unscaled = SystemOf(Rate(1000, PfBase{.scale = 0.0F}), 30);
    // The density is a global setting, not one of the system, so it is put back for whatever runs
    // next.
    PsSetParticleDensity(1.0F);
    unscaled->Update(1.0F);
    EXPECT_EQ(unscaled->GetLiveCount(), 0);
}

TEST(RestoreEmitter, TopsTheLiveCountUpToItsTarget)
{
    ParticleLibraryTest library;
    auto system = SystemOf(PfRestoreEmitter({}, PfPointAt({}), PfPointAt({})), 30);
    system->Update(0.1F);
    EXPECT_EQ(system->GetLiveCount(), 30);
    // Five fewer leave 25, so the next step makes five; the step after that finds the target met
    // and makes none.
    for (int i = 0; i < 5; ++i)
        system->KillParticle(system->First());
    system->Update(0.1F);
    EXPECT_EQ(system->GetLiveCount(), 30);
    system->Update(0.1F);
    EXPECT_EQ(system->GetLiveCount(), 30);
}

TEST(TimedEmitter, StopsInTheStepThatUsesUpItsDurationAfterItsChildren)
{
    ParticleLibraryTest library;
    auto system = SystemOf(PfTimedEmitter(PfBase{.children = {Rate(2)}}, PfConstant(2.0F)), 1);
    // Steps of 0.5 are exact in binary, so four of them add up to the duration of 2.0 without a
    // rounding error.
    for (int i = 0; i < 3; ++i)
        system->Update(0.5F);
    EXPECT_EQ(system->GetState(), ParticleSystem::State::Running);
    system->Update(0.5F);
    EXPECT_EQ(system->GetState(), ParticleSystem::State::Draining);
    // The child makes 2 x 0.5 = 1 particle per step. A count of 4 shows that it still ran in the
    // step that ended the emitter; a parent that stopped first would leave 3.
    EXPECT_EQ(system->GetLiveCount(), 4);
    system->Update(0.5F);
    EXPECT_EQ(system->GetLiveCount(), 4);
}

TEST(OneShotEmitter, LetsItsChildrenEmitOnce)
{
    ParticleLibraryTest library;
    auto system = SystemOf(PfOneShotEmitter(PfBase{.children = {Rate(10)}}), 1);
    system->Update(1.0F);
    EXPECT_EQ(system->GetLiveCount(), 10);
    EXPECT_EQ(system->GetState(), ParticleSystem::State::Draining);
    system->Update(1.0F);
    EXPECT_EQ(system->GetLiveCount(), 10);
}

TEST(EmitterTree, FindsDepthFirstAndAggregatesItsTiming)
{
    ParticleLibraryTest library;
    PfBase outer = Timed(0.1F, 1.0F);
    // The rate emitter BBBB lies one level deeper than its rival but in the first branch, so a
    // depth-first search must meet it first, and a breadth-first one would not.
    outer.children = {PfOneShotEmitter(PfBase{.id = "AAAA", .children = {Rate(1, PfBase{.id = "BBBB"})}}),
                      Rate(1, Timed(0.05F, 3.0F))};
    auto emitter = Build<Emitter>(PfOneShotEmitter(outer));
    ASSERT_TRUE(emitter);
    // The tree takes the smallest time step and the longest preroll of its members, so that no
    // member is stepped too coarsely or started too short.
    EXPECT_FLOAT_EQ(emitter->GetMaxTimeStep(), 0.05F);
    EXPECT_FLOAT_EQ(emitter->GetPrerollTime(), 3.0F);
    // An id of 0 accepts whichever emitter of the class comes first; the search below names the id
    // that an emitter has by default.
    Emitter* first = emitter->FindByTag(RateEmitter::kTag, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetIdTag(), PsTagOf("BBBB"));
    Emitter* second = emitter->FindByTag(RateEmitter::kTag, PsTagOf("0000"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(emitter->FindByTag(TimedEmitter::kTag, 0), nullptr);
}

TEST(EmitterTree, StepsThatCannotAdvanceTheClockBecomeUsable)
{
    ParticleLibraryTest library;
    // With a step of 0 or less, a loop that works through the elapsed time would not come to an
    // end, so 1 is taken instead.
    for (const float step : {0.0F, -1.0F}) {
        auto emitter = Build<Emitter>(Rate(1, Timed(step)));
        EXPECT_FLOAT_EQ(emitter->GetMaxTimeStep(), 1.0F) << step;
    }
    auto tiny = Build<Emitter>(Rate(1, Timed(1e-30F)));
    EXPECT_GT(tiny->GetMaxTimeStep(), 0.0F);
    // A step of 1e-30 is positive but would need 1e30 rounds for a second. The update must end all
    // the same and still account for the whole second: 1 x 1 = 1 particle.
    auto system = SystemOf(Rate(1, Timed(1e-30F)), 1);
    system->Update(1.0F);
    EXPECT_EQ(system->GetLiveCount(), 1);
    auto unversioned = Build<Emitter>(Rate(1, PfBase{.timed = false}));
    EXPECT_FLOAT_EQ(unversioned->GetMaxTimeStep(), 1.0F) << "version 0000 reads no timing";
}

} // namespace
