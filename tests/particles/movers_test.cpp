/*
 * Runs movers through a real ParticleSystem and compares where the particle ends and how fast it
 * goes with values worked out by hand. MoveOne places a single particle itself, so the table of
 * rules needs no emitter; the other two tests build their own systems, one to load a mover from a
 * bare encoded form and one to let an emitter make particles part-way through a step. The library
 * object comes first in each test, before a mover is built.
 */
#include <gtest/gtest.h>

#include "particle_fixture.h"

namespace {

constexpr PsTag kPosition = PsTagOf("POS ");
constexpr PsTag kVelocity = PsTagOf("VEL ");

// A table row that gives just a position leaves the velocity initialised from {}, at the start and
// at the end alike, so such a row also checks that the mover leaves the velocity alone.
struct Motion {
    PsPoint position;
    PsPoint velocity;
};

/// One particle moved by the mover for the steps given.
Motion MoveOne(const ParticleItem& mover, Motion start, const std::vector<float>& steps)
{
    ParticleSystem system;
    system.SetMover(Build<Mover>(mover));
    system.Start(1, 600);
    // Both, whatever the mover asked for; a second start lays the pool out for them.
    const int position = system.RequestAttribute(kPosition, 12);
    const int velocity = system.RequestAttribute(kVelocity, 12);
    system.Start(1, 600);
    // With no emitter and no terminator set, nothing recycles or kills this particle, so the
    // handle still reads its record after the last step.
    const ParticleIterator particle = system.NewParticle();
    particle.SetRaw(position, start.position);
    particle.SetRaw(velocity, start.velocity);
    for (float dt : steps)
        system.Update(dt);
    return {particle.GetRaw(position), particle.GetRaw(velocity)};
}

void ExpectNear(PsPoint actual, PsPoint expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// The volume rows wrap once. A box 2 wide takes x = 1.5 to -0.5, but -3.5 only to -1.5, still
// outside. The sphere volume sends 3 to -3, through the centre. A bounce mirrors the position, -1
// to 1, and turns and scales the velocity only if it points into the plane.
TEST(Movers, MoveParticlesByTheirRules)
{
    ParticleLibraryTest library;
    const PfBase base;
    struct Case {
        std::string what;
        ParticleItem mover;
        Motion start;
        std::vector<float> steps;
        Motion end;
    };
    // Drag acts by time and not by update: 8 * 0.5 = 4 in one step, and two half steps end at 4
    // too. Newtonian movers travel at the mean of the old and new velocity: damped from 2 to 1,
    // the particle moves 1.5.
    const Case cases[] = {
        {"drag", PfDrag(base, 0.5F), {{}, {8, 0, 0}}, {1.0F}, {{}, {4, 0, 0}}},
        {"drag in halves", PfDrag(base, 0.5F), {{}, {8, 0, 0}}, {0.5F, 0.5F}, {{}, {4, 0, 0}}},
        {"gravity", PfNewtonianUndamped(base, {0, -9.8F, 0}), {}, {1.0F}, {{0, -4.9F, 0}, {0, -9.8F, 0}}},
        {"damped gravity", PfNewtonian(base, {0, 0, 0}, 0.5F), {{}, {2, 0, 0}}, {1.0F}, {{1.5F, 0, 0}, {1, 0, 0}}},
        {"bounce",
         PfBounce(base, 0.7F, {0, 1, 0}, 0),
         {{0, -1, 0}, {1, -2, 0}},
         {0.0001F},
         {{0, 1, 0}, {0.7F, 1.4F, 0}}},
        {"bounce rising",
         PfBounce(base, 0.7F, {0, 1, 0}, 0),
         {{0, -1, 0}, {1, 2, 0}},
         {0.0001F},
         {{0, 1, 0}, {1, 2, 0}}},
        {"sphere bounce", PfSphereBounce(base, 0.8F, 4), {{5, 0, 0}, {1, 0, 0}}, {0.0001F}, {{3, 0, 0}, {-0.8F, 0, 0}}},
        {"box over", PfCubeVolume(base, {-1, -1, -1}, {1, 1, 1}), {{1.5F, 0, 0}}, {0.1F}, {{-0.5F, 0, 0}}},
        {"box far under", PfCubeVolume(base, {-1, -1, -1}, {1, 1, 1}), {{-3.5F, 0, 0}}, {0.1F}, {{-1.5F, 0, 0}}},
        {"sphere volume out", PfSphereVolume(base, {2, 2, 2}), {{3, 0, 0}}, {0.1F}, {{-3, 0, 0}}},
        {"sphere volume in", PfSphereVolume(base, {2, 2, 2}), {{1, 1, 1}}, {0.1F}, {{1, 1, 1}}},
        {"attract inside", PfAttract(base, 8, 2, 2), {{1, 1, 1}, {0, 1, 0}}, {1.0F}, {{1, 1, 1}, {0, 1, 0}}},
        {"attract", PfAttract(base, 8, 2, 0), {{2, 0, 0}}, {1.0F}, {{2, 0, 0}, {-2, 0, 0}}},
        {"swirl", PfVortex(base, 0.5F, 0, 0, {1, 0, 0}, {0, 0, 1}), {{1, 0, 0}}, {1.0F}, {{1, 0, 0}, {0, 0, 0.5F}}},
        {"no field", PfDragField(base, 0.5F), {{}, {3, 0, 0}}, {1.0F}, {{}, {3, 0, 0}}},
    };
    for (const Case& c : cases) {
        const Motion end = MoveOne(c.mover, c.start, c.steps);
        ExpectNear(end.position, c.end.position, c.what + " position");
        ExpectNear(end.velocity, c.end.velocity, c.what + " velocity");
    }
}

TEST(Movers, NewtonianDampingDependsOnItsVersion)
{
    ParticleLibraryTest library;
    const Motion undamped = MoveOne(PfNewtonianUndamped({}, {0, 0, 0}), {{}, {1, 0, 0}}, {1.0F});
    EXPECT_FLOAT_EQ(undamped.velocity.x, 1.0F);
    // The form holds a version and no values, so the damping can only be the one the mover starts
    // with. It is the part lost in a second: 1 * (1 - 0.8) = 0.2.
    IffWriter bare;
    bare.BeginForm("MNWT");
    bare.BeginForm("0009");
    bare.EndForm();
    bare.EndForm();
    ParticleSystem system;
    PsIff iff(std::make_shared<const Bytes>(bare.Finish()));
    system.SetMover(PsCreateFromIff<Mover>(iff, 0));
    ASSERT_TRUE(system.GetMover());
    system.Start(1, 600);
    const int velocity = system.RequestAttribute(kVelocity, 12);
    const ParticleIterator particle = system.NewParticle();
    particle.SetRaw(velocity, {1, 0, 0});
    system.Update(1.0F);
    EXPECT_NEAR(particle.GetRaw(velocity).x, 0.2F, 1e-5) << "an unknown version keeps the damping of 0.8";
}

TEST(Movers, NewtonianMovesNewParticlesOnByTheirAge)
{
    ParticleLibraryTest library;
    ParticleSystem system;
    system.SetEmitter(Build<Emitter>(PfRateEmitter({}, PfConstant(10), PfPointAt({}), PfPointAt({1, 0, 0}))));
    system.SetMover(Build<Mover>(PfNewtonianUndamped({}, {0, 0, 0})));
    system.Start(1, 600);
    system.Update(0.3F);
    const int position = system.RequestAttribute(kPosition, 12, true);
    std::vector<float> xs;
    for (ParticleIterator p = system.First(); !(p == system.End()); p = p.Next())
        xs.push_back(p.GetRaw(position).x);
    ASSERT_EQ(xs.size(), 3U);
    // Ten a second for 0.3 s makes three particles, oldest first, aged 0.2, 0.1 and 0 s. At speed
    // 1 each goes its age and then the whole step as well.
    EXPECT_NEAR(xs[0], 0.2F + 0.3F, 1e-5);
    EXPECT_NEAR(xs[1], 0.1F + 0.3F, 1e-5);
    EXPECT_NEAR(xs[2], 0.0F + 0.3F, 1e-5);
}

} // namespace
