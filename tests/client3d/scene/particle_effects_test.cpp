/*
 * Plays the sample effects for ten simulated seconds each and holds every frame against figures
 * from a catalog. The helpers turn a system's rates, lifetimes and held count into a lower and an
 * upper bound for its live particles, and the test also compares the vertices drawn with the live
 * counts. The bounds are loose on purpose, since emission and lifetimes vary within their ranges.
 */
#include <gtest/gtest.h>

#include "particle_host.h"
#include "sample_data/particle_catalog.h"
#include "support/files/sample_folder.h"

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kSeconds = 10;

/// How many quads the writers of a system write for each particle: ours and their children of our kind.
int QuadsPerParticle(const Writer* writer)
{
    if (writer == nullptr)
        return 0;
    // A writer of another kind counts as 0 itself, but its children are still visited.
    int quads = dynamic_cast<const CParticleWriter*>(writer) != nullptr ? 1 : 0;
    for (const auto& child : writer->GetChildren())
        quads += QuadsPerParticle(child.get());
    return quads;
}

/// At most what the rate makes over the longest life, and what is held; never above the pool.
int MostLive(const SampleParticleSystem& figures)
{
    // At 20 a second and a life of 2 s this allows 20 * 2 * 1.25 + 5 = 55. The quarter and the 5
    // are slack for uneven frames.
    const float most = static_cast<float>(figures.held) + figures.mostPerSecond * figures.longestLife * 1.25F + 5;
    return std::min(CParticleEffectNode::kParticleLimit, static_cast<int>(most));
}

/// Once the first particles could have died: at least what the rate makes over the shortest life.
int LeastLive(const SampleParticleSystem& figures)
{
    // A system that is culled or comes to an end may rightly be empty, so it has no lower bound.
    if (figures.culled || figures.endsBy > 0)
        return 0;
    if (figures.held > 0)
        return figures.held;
    // At 20 a second and a life of 2 s this asks for 20 * 2 * 0.6 - 2 = 22. Slow rates go below
    // zero, which the max turns into 0.
    const float least = figures.leastPerSecond * figures.shortestLife * 0.6F - 2;
    return std::min(CParticleEffectNode::kParticleLimit, std::max(0, static_cast<int>(least)));
}

TEST(SampleParticleEffects, EachRunsTenSecondsAsItsRatesBudgetsAndLifetimesSay)
{
    ManualClock clock;
    RecordingDevice device;
    TestParticleHost host(device, SampleDataFolder());
    const CTransformNode body;
    for (const SampleParticleEffect& effect : SampleParticleEffects()) {
        SCOPED_TRACE(effect.number);
        CParticleEffectNode node(host, effect.number, &body);
        ASSERT_EQ(node.Entries().size(), effect.systems.size());
        SceneContext context(device);
        std::vector<int> mostSeen(effect.systems.size(), 0);
        for (int frame = 1; frame <= kFramesPerSecond * kSeconds; ++frame) {
            // Steps of 33, 33 and 34 ms make 100 ms for three frames, so frame / 30 below is the
            // exact time and 300 frames are ten seconds.
            clock.Advance(frame % 3 == 0 ? 34 : 33);
            context.tick = GetTimeMs();
            device.draws.clear();
            node.Render(context);
            const float seconds = static_cast<float>(frame) / kFramesPerSecond;
            std::size_t vertices = 0;
            std::size_t written = 0;
            for (std::size_t i = 0; i < effect.systems.size(); ++i) {
                const SampleParticleSystem& figures = effect.systems[i];
                const ParticleSystem& system = *node.Entries()[i].system;
                const int live = system.GetLiveCount();
                mostSeen[i] = std::max(mostSeen[i], live);
                ASSERT_LE(live, MostLive(figures)) << "system " << i << " at " << seconds << " s";
                if (seconds > figures.longestLife + 1) {
                    ASSERT_GE(live, LeastLive(figures)) << "system " << i << " at " << seconds << " s";
                }
                if (figures.endsBy > 0 && seconds >= figures.endsBy) {
                    ASSERT_EQ(system.GetState(), ParticleSystem::State::Finished) << "system " << i;
                }
                // Ten live particles under a writer with one child of our kind make 6 * 10 * 2 =
                // 120 vertices.
                written += static_cast<std::size_t>(6 * live * QuadsPerParticle(system.GetWriter()));
            }
            for (const RecordedDraw& draw : device.draws)
                vertices += draw.VertexCount();
            ASSERT_EQ(vertices, written) << "at " << seconds << " s";
        }
        for (std::size_t i = 0; i < effect.systems.size(); ++i) {
            // A lower bound of 0 would also accept a system that never emitted, so the peak has to
            // show that something was made.
            EXPECT_GT(mostSeen[i], 0) << "system " << i << " made nothing";
            if (effect.systems[i].endsBy == 0) {
                EXPECT_EQ(node.Entries()[i].system->GetState(), ParticleSystem::State::Running) << "system " << i;
            }
        }
    }
}

} // namespace
