#include <gtest/gtest.h>

#include "particle_fixture.h"

namespace {

constexpr PsTag kPosition = PsTagOf("POS ");
constexpr PsTag kLife = PsTagOf("LIFE");

/// A mover that only widens the particle record.
class WideMover : public Mover {
public:
    explicit WideMover(int bytes) : Mover(PsTagOf("WIDE")), bytes_(bytes) {}
    void Load(PsIff&, PsLoadContext) override {}
    // The width is asked for as the mover is given its system, so that it counts when Start sizes
    // the records. A record comes out 4 bytes larger than the attribute: 32 gives 36.
    void SetSystem(ParticleSystem* system) override
    {
        Mover::SetSystem(system);
        system->RequestAttribute(PsTagOf("WIDE"), bytes_);
    }

private:
    int bytes_;
};

/// Counts the particles it is asked to initialise.
class CountingTerminator : public Terminator {
public:
    CountingTerminator() : Terminator(PsTagOf("CNTT")) {}
    void Load(PsIff&, PsLoadContext) override {}
    // Kills nothing, so that the live count depends on the emitter and the pool limit alone.
    void Terminate(float, ParticleIterator&, ParticleIterator&) override {}
    void InitParticles(float, ParticleIterator first, ParticleIterator end) override
    {
        // Starts again at each call, so the count is that of the last step and not a running
        // total.
        initialised = 0;
        for (ParticleIterator p = first; !(p == end); p = p.Next())
            ++initialised;
    }
    int initialised = 0;
};

// Walks the list instead of asking for the count, so a test can compare the two and notice when
// the links and the counter part.
int CountLive(ParticleSystem& system)
{
    int count = 0;
    for (ParticleIterator p = system.First(); !(p == system.End()); p = p.Next())
        ++count;
    return count;
}

TEST(ParticlePool, HoldsItsLimitAndThenRecyclesTheOldest)
{
    struct Case {
        int recordSize;
        int mostLive;
    };
    // Start asks for 600 in both cases. Records of 36 bytes allow it, but a record's offset has 16
    // bits, and 600 records of 200 bytes would need 120000. There the pool stops at 325, which is
    // 65000 bytes.
    for (const Case c : {Case{36, 600}, Case{200, 325}}) {
        ParticleSystem system;
        system.SetMover(std::make_unique<WideMover>(c.recordSize - 4));
        system.Start(30, 600);
        ASSERT_EQ(system.GetRecordSize(), c.recordSize);
        std::uint16_t oldest = system.NewParticle().Offset();
        for (int i = 1; i < c.mostLive; ++i)
            system.NewParticle();
        EXPECT_EQ(system.GetLiveCount(), c.mostLive) << c.recordSize;
        // Read before the pool overflows: the next particle takes over the oldest record, and this
        // one must then be first in the list.
        const std::uint16_t secondOldest = system.First().Next().Offset();
        EXPECT_EQ(system.NewParticle().Offset(), oldest) << c.recordSize;
        EXPECT_EQ(system.GetLiveCount(), c.mostLive);
        EXPECT_EQ(CountLive(system), c.mostLive);
        EXPECT_EQ(system.First().Offset(), secondOldest);
    }
}

TEST(ParticlePool, KilledRecordsAreTakenAgainInTheOrderTheyDied)
{
    ParticleSystem system;
    system.SetMover(std::make_unique<WideMover>(8));
    system.Start(30, 600);
    const ParticleIterator a = system.NewParticle();
    system.NewParticle();
    const ParticleIterator b = system.NewParticle();
    system.KillParticle(a);
    system.KillParticle(b);
    EXPECT_EQ(system.GetLiveCount(), 1);
    // The pool is far from its limit of 600, so these records come back because they are free, not
    // because the oldest is recycled. Dead records go first in, first out: a before b.
    EXPECT_EQ(system.NewParticle().Offset(), a.Offset());
    EXPECT_EQ(system.NewParticle().Offset(), b.Offset());
    EXPECT_EQ(CountLive(system), 3);
}

TEST(ParticleSystemUpdate, AZeroStepMovesNothingAndADrainedSystemFinishes)
{
    ParticleLibraryTest library;
    ParticleSystem system;
    system.SetEmitter(Build<Emitter>(PfOneShotEmitter(
        PfBase{.children = {PfRateEmitter({}, PfConstant(10), PfPointAt({}), PfPointAt({0, 1, 0}))}})));
    system.SetMover(Build<Mover>(PfNewtonianUndamped({}, {0, 0, 0})));
    system.SetTerminator(Build<Terminator>(PfLifetime({}, PfConstant(0.5F))));
    system.Start(1, 600);
    EXPECT_EQ(system.GetUpdateCounter(), 1) << "the pre-roll is one update";
    // A zero step counts as an update but makes nothing, and it does not use up the one shot: the
    // next update still emits.
    system.Update(0.0F);
    EXPECT_EQ(system.GetLiveCount(), 0);
    EXPECT_EQ(system.GetUpdateCounter(), 2);

    system.Update(1.0F);
    // Ten a second for 1 s. All ten live although the oldest, 0.9 s old, has outlived its 0.5 s;
    // the terminator takes them in the next update.
    EXPECT_EQ(system.GetLiveCount(), 10);
    EXPECT_EQ(system.GetState(), ParticleSystem::State::Draining);
    const int position = system.RequestAttribute(kPosition, 12, true);
    EXPECT_NEAR(system.First().GetRaw(position).y, 0.9F + 1.0F, 1e-4) << "the oldest was born early in the step";

    system.Update(1.0F);
    EXPECT_EQ(system.GetState(), ParticleSystem::State::Finished);
    EXPECT_EQ(system.GetUpdateCounter(), 3) << "the finishing update does not count";
    system.Update(1.0F);
    EXPECT_EQ(system.GetUpdateCounter(), 3);
}

TEST(ParticleSystemUpdate, ASystemWithoutTreesRunsEmpty)
{
    ParticleSystem system;
    system.Start(30, 600);
    system.Update(1.0F);
    system.Write(1.0F, nullptr);
    EXPECT_EQ(system.GetLiveCount(), 0);
    EXPECT_EQ(system.FindWriter(PsTagOf("D3DL"), 0), nullptr);
    // Asked for with true, an attribute that no tree has requested gives 0 instead of a place in
    // the record.
    EXPECT_EQ(system.RequestAttribute(kLife, 4, true), 0);
}

TEST(ParticleSystemUpdate, AnUpdateOnAFrameThatTheSystemSkipsDoesNothing)
{
    /// A system that runs only when it is told to.
    class SkippingSystem : public ParticleSystem {
    public:
        bool UpdatesEveryFrame() override { return runs; }
        bool runs = true;
    };
    ParticleLibraryTest library;
    SkippingSystem system;
    system.SetEmitter(Build<Emitter>(PfRateEmitter({}, PfConstant(10), PfPointAt({}), PfPointAt({}))));
    system.Start(30, 600);
    // Cleared only after Start, so the pre-roll still runs and counts as the first update.
    system.runs = false;
    system.Update(1.0F);
    EXPECT_EQ(system.GetLiveCount(), 0);
    EXPECT_EQ(system.GetUpdateCounter(), 1) << "only the pre-roll ran";
    system.runs = true;
    system.Update(1.0F);
    EXPECT_GT(system.GetLiveCount(), 0);
    EXPECT_EQ(system.GetUpdateCounter(), 2);
}

TEST(ParticleSystemUpdate, APrerollTooLongForItsStepsEndsAfterABoundedRun)
{
    ParticleLibraryTest library;
    ParticleSystem system;
    // 1e30 minus a step of 1 is 1e30 again: a step count that only the remaining time ends would never end.
    system.SetEmitter(Build<Emitter>(PfRateEmitter(Timed(1.0F, 1e30F), PfConstant(1), PfPointAt({}), PfPointAt({}))));
    system.SetMover(Build<Mover>(PfDrag(Timed(0.001F, 1e30F), 0.5F)));
    system.Start(30, 600);
    // At one particle a second and steps of at most 1 s, a full pool shows that the run goes on
    // for hundreds of steps before it is cut off. However many steps it takes, the pre-roll is one
    // update.
    EXPECT_EQ(system.GetLiveCount(), 600);
    EXPECT_EQ(system.GetUpdateCounter(), 1);
}

TEST(ParticleSystemUpdate, EveryParticleOfAStepIsInitialisedThoughTheNewestBeforeWasRecycled)
{
    ParticleLibraryTest library;
    ParticleSystem system;
    system.SetEmitter(Build<Emitter>(PfRateEmitter({}, PfConstant(50), PfPointAt({}), PfPointAt({}))));
    auto counting = std::make_unique<CountingTerminator>();
    // Taken before the move: the system owns the terminator from then on, and the pointer is good
    // for as long as the system keeps it.
    CountingTerminator* terminator = counting.get();
    system.SetTerminator(std::move(counting));
    system.Start(1, 3);
    system.Update(0.04F);
    EXPECT_EQ(terminator->initialised, 2);
    // Fifty a second for 0.1 s makes five particles in a pool of three. They push out the two from
    // before and two of their own, so the newest particle of the last step can't mark where the
    // new ones begin.
    system.Update(0.1F);
    EXPECT_EQ(system.GetLiveCount(), 3);
    EXPECT_EQ(terminator->initialised, 3) << "all that live now were made in this step";
}

TEST(ParticleFrames, ConversionsFollowABoundFrame)
{
    ParticleLibraryTest library;
    ParticleSystem system;
    PfBase inEmitFrame{.frame = "EMIT"};
    system.SetEmitter(Build<Emitter>(PfRateEmitter(inEmitFrame, PfConstant(1), PfPointAt({1, 0, 0}), PfPointAt({}))));
    PsFrame emit;
    emit.matrix = PsMatrix::Translation({10, 0, 0});
    system.Start(1, 600);
    system.AttachFrame(PsTagOf("EMIT"), &emit);
    EXPECT_EQ(system.GetFrame(PsTagOf("WORL")), system.GetFrame(PsTagOf("NONE")));
    system.Update(1.0F);
    ASSERT_EQ(system.GetLiveCount(), 1);
    const int position = system.RequestAttribute(kPosition, 12, true);
    // Emitted at x = 1 in a frame that is moved by 10, so the stored value is 11.
    EXPECT_FLOAT_EQ(system.First().GetRaw(position).x, 11.0F) << "held in world coordinates";
    system.ExpressAttributeInFrame(position, PsTagOf("WORL"));
    EXPECT_EQ(system.GetPreparedConversion(position), system.GetFrame(PsTagOf("WORL")))
        << "the frame it is held in already: no conversion";
    // GetPoint applies the prepared conversion, 11 - 10 = 1, whereas GetRaw gives the stored value
    // as it is.
    system.PrepareAttributeConversion(position, PsTagOf("EMIT"));
    EXPECT_FLOAT_EQ(system.First().GetPoint(position).x, 1.0F);
}

} // namespace
