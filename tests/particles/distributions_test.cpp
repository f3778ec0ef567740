/*
 * Builds distributions from encoded particle items and compares the values they yield with results
 * worked out by hand. Counting classes move on with each draw, time classes with library.Advance,
 * and point classes combine drawn numbers with axis vectors. Each test creates its
 * ParticleLibraryTest before it builds anything. Draws change the state of a distribution, so the
 * order of the GetValue calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "particle_fixture.h"

namespace {

std::vector<float> Values(FloatDistribution& distribution, int count)
{
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(distribution.GetValue(0.0F));
    return values;
}

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected, const char* what)
{
    // A different length ends the helper here, before the loop can index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << what << " call " << i;
}

TEST(FloatDistributions, CountingClassesFollowTheirCalls)
{
    ParticleLibraryTest library;
    struct Case {
        const char* what;
        ParticleItem item;
        std::vector<float> values;
    };
    // The ramp 0 to 32 in 5 steps yields 0, 8, 16, 24, 32. A blend over 4 calls moves a quarter of
    // the way per call, the first included: 2, 4, 6, 8, then 10, 12 towards 16. An inclusive ramp
    // divides by its count less one and reaches its end, a short one divides by the count and
    // wraps before it. An unknown class inside a multi keeps its turn and yields 0, as does a
    // multi without entries.
    const Case cases[] = {
        {"blend", PfBlendCount(4, PfRampCount(0, 32, 5)), {2, 4, 6, 8, 10, 12}},
        {"blend of none", PfBlendCount(0, PfConstant(3)), {3, 3}},
        {"hold", PfHoldCount(3, PfRampCount(1, 2, 2)), {1, 1, 1, 2, 2, 2, 1}},
        {"hold for ever", PfHoldCount(INT32_MAX, PfRampCount(1, 2, 2)), {1, 1, 1}},
        {"ramp inclusive", PfRampCount(0, 1, 3, true), {0, 0.5F, 1, 0, 0.5F}},
        {"ramp short", PfRampCount(0, 1, 3, false), {0, 1.0F / 3, 2.0F / 3, 0}},
        {"multi", PfMultiCount({PfConstant(1), PfConstant(2), PfConstant(3)}), {1, 2, 3, 1}},
        {"multi with a stranger", PfMultiCount({PfUnknown("XXFD"), PfConstant(5)}), {0, 5, 0}},
        {"multi of none", PfMultiCount({}), {0, 0}},
        {"multi-time of none", PfMultiTime({}, {}), {0}},
    };
    for (const Case& c : cases) {
        auto distribution = Build<FloatDistribution>(c.item);
        ASSERT_TRUE(distribution) << c.what;
        // The expected list also sets the number of draws, so a case is lengthened by adding
        // values to it.
        ExpectValues(Values(*distribution, static_cast<int>(c.values.size())), c.values, c.what);
    }
}

TEST(FloatDistributions, TimeClassesFollowTheClock)
{
    ParticleLibraryTest library;
    auto sine = Build<FloatDistribution>(PfSine(1, 1, 2));
    auto multi = Build<FloatDistribution>(PfMultiTime({1, 2}, {PfConstant(10), PfConstant(20)}));
    auto ramp = Build<FloatDistribution>(PfRampTime(0, 1, PfConstant(2)));
    auto hold = Build<FloatDistribution>(PfHoldTime(PfRampCount(1, 3, 4), PfConstant(1)));
    auto blend = Build<FloatDistribution>(PfBlendTime(PfRampCount(0, 10, 2), PfConstant(1)));
    EXPECT_NEAR(sine->GetValue(0), 1.0F, 1e-5);
    EXPECT_EQ(multi->GetValue(0), 10.0F);
    EXPECT_NEAR(blend->GetValue(0), 0.0F, 1e-5);
    library.Advance(0.25F);
    // A quarter of a second is a quarter of the sine's period: 1 + 2 x sin(90 degrees) = 3.
    EXPECT_NEAR(sine->GetValue(0), 3.0F, 1e-4);
    // The blend runs from 0 to 10 within one second, so a quarter of it gives 2.5.
    EXPECT_NEAR(blend->GetValue(0), 2.5F, 1e-4);
    // The ramp counts from its building and not from this first draw: 0.25 / 2 = 0.125.
    EXPECT_NEAR(ramp->GetValue(0), 0.125F, 1e-4) << "the first draw sets the period";
    const float held = hold->GetValue(0);
    library.Advance(0.5F);
    EXPECT_EQ(hold->GetValue(0), held);
    library.Advance(0.25F);
    // The clock stands at exactly 1.0, where the first entry's second is used up. The draw that
    // finds this out still returns the old value and then moves on, so two draws at the same time
    // differ.
    EXPECT_EQ(multi->GetValue(0), 10.0F);
    EXPECT_EQ(multi->GetValue(0), 20.0F);
    library.Advance(1.9F);
    // At 2.9 the second entry, which lasts from 1.0 to 3.0, still holds.
    EXPECT_EQ(multi->GetValue(0), 20.0F);
    library.Advance(0.1F);
    // At 3.0 the same handover happens again, now from the last entry back to the first.
    EXPECT_EQ(multi->GetValue(0), 20.0F);
    EXPECT_EQ(multi->GetValue(0), 10.0F);
    EXPECT_NE(hold->GetValue(0), held);
    // The blend is now about a thousand of its periods behind; the check is that the value stays
    // finite, not what it is.
    library.Advance(1000.0F);
    EXPECT_TRUE(std::isfinite(blend->GetValue(0))) << "a long pause is caught up in bounded steps";
}

TEST(FloatDistributions, RandomClassesKeepToTheirRange)
{
    ParticleLibraryTest library;
    auto uniform = Build<FloatDistribution>(PfUniform(2, 5));
    auto gaussian = Build<FloatDistribution>(PfGaussian(10, 1));
    double sum = 0;
    for (int i = 0; i < 2000; ++i) {
        const float u = uniform->GetValue(0);
        ASSERT_GE(u, 2.0F);
        // The upper end is excluded, the lower one is not.
        ASSERT_LT(u, 5.0F);
        sum += gaussian->GetValue(0);
    }
    // With a deviation of 1 the mean of 2000 draws itself strays by about 1 / sqrt(2000) = 0.022,
    // so 0.1 leaves more than four times that as room for chance.
    EXPECT_NEAR(sum / 2000, 10.0, 0.1);
    EXPECT_NEAR(NormalQuantile(0.5F), 0.0F, 1e-6);
    EXPECT_NEAR(NormalQuantile(0.0013499F), -3.0F, 1e-3);
    EXPECT_NEAR(NormalQuantile(0.97725F), 2.0F, 1e-3);
    // The true quantile of 0 is minus infinity; the cut at -7 keeps a draw of exactly 0 finite.
    EXPECT_EQ(NormalQuantile(0.0F), -7.0F);
    // Just below 1 the value must still follow the curve; the cut at the lower end has no
    // counterpart here.
    EXPECT_NEAR(NormalQuantile(1.0F - std::ldexp(1.0F, -23)), 5.17F, 0.02F);
}

TEST(FloatDistributions, MissingVersionsTakeTheClassDefaults)
{
    ParticleLibraryTest library;
    IffWriter out;
    // The form has the tag of a counting ramp but holds a foreign chunk, so the class is found and
    // nothing in it can be read. The defaults then count -1, 0, 1 and wrap.
    out.BeginForm("RCFD");
    out.BeginChunk("JUNK");
    out.EndChunk();
    out.EndForm();
    auto ramp = Build<FloatDistribution>([&](IffWriter& to) { to.Raw(out.Finish()); });
    ExpectValues(Values(*ramp, 4), {-1, 0, 1, -1}, "ramp defaults");
}

TEST(PointDistributions, PlacePointsOnTheirShapes)
{
    ParticleLibraryTest library;
    auto circle = Build<PointDistribution>(PfCircle({1, 0, 0}, {0, 0, 1}, PfUniform(0, 1), PfConstant(4)));
    auto ring = Build<PointDistribution>(
        PfSphere({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, PfUniform(0, 1), PfConstant(0.5F), PfConstant(1)));
    auto pole = Build<PointDistribution>(
        PfSphere({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, PfConstant(0), PfConstant(0), PfConstant(1)));
    auto tube = Build<PointDistribution>(
        PfCylinder({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, PfUniform(0, 1), PfConstant(3), PfConstant(-9)));
    auto plane = Build<PointDistribution>(PfBilinear({1, 0, 0}, {0, 0, 1}, PfConstant(2), PfConstant(3)));
    auto box = Build<PointDistribution>(
        PfTrilinear({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, PfConstant(1), PfConstant(2), PfConstant(3)));
    auto line = Build<PointDistribution>(PfLine({0, 2, 0}, PfConstant(3)));
    // The angles are random, so the checks must hold for whatever angle comes up, and they are
    // repeated.
    for (int i = 0; i < 50; ++i) {
        const PsPoint c = circle->GetPoint(0);
        // The radius is the root of the drawn value, here sqrt(4) = 2.
        EXPECT_NEAR(c.Length(), 2.0F, 1e-4);
        EXPECT_EQ(c.y, 0.0F);
        const PsPoint r = ring->GetPoint(0);
        // The sphere's second number places the point along the y axis from -1 to 1: 0.5 is the
        // equator, and the 0 of the pole gives y = -1.
        EXPECT_NEAR(r.y, 0.0F, 1e-6);
        EXPECT_NEAR(r.Length(), 1.0F, 1e-4);
        const PsPoint t = tube->GetPoint(0);
        // The radius is again a root, taken without the sign: -9 gives 3. The height of 3 is used
        // as drawn.
        EXPECT_NEAR(std::hypot(t.x, t.z), 3.0F, 1e-4);
        EXPECT_EQ(t.y, 3.0F);
    }
    const PsPoint p = pole->GetPoint(0);
    EXPECT_NEAR(p.y, -1.0F, 1e-6);
    EXPECT_EQ(plane->GetPoint(0), (PsPoint{2, 0, 3}));
    EXPECT_EQ(box->GetPoint(0), (PsPoint{1, 2, 3}));
    // The line's vector is not normalised: 3 x (0, 2, 0) is (0, 6, 0).
    EXPECT_EQ(line->GetPoint(0), (PsPoint{0, 6, 0}));
}

} // namespace
