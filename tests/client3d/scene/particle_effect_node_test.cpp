/*
 * Runs effect nodes on effect files that the tests write themselves, and checks what reaches a
 * recording device. The fixture encodes a small particle tree into a temporary folder, the node
 * loads it by number through the host, and Frame moves the clock one step and renders, which both
 * updates the systems and draws their particles. An effect has to be written before its node is
 * built, because the node has its systems as soon as the constructor returns.
 */
#include <gtest/gtest.h>

#include "data/client_paths.h"
#include "particle_host.h"
#include "sample_data/formats/particle_files.h"
#include "support/files/temp_folder.h"

namespace {

class ParticleEffectNodeTest : public testing::Test {
protected:
    void WriteEffect(int number, const ParticleItem& top)
    {
        folder_.Write("Particles/" + std::to_string(number) + ".pbg", EncodeParticleFile(top));
    }

    /// A system of `count` particles that live for ever, at the effect's place.
    static PfLook Look()
    {
        PfLook look;
        look.hue = PfConstant(0);
        look.saturation = PfConstant(1);
        look.value = PfConstant(1);
        look.size = PfConstant(0.1F);
        look.alpha = PfConstant(1);
        return look;
    }

    static ParticleItem Steady(int count, std::uint8_t blend = 0, std::vector<std::string> textures = {})
    {
        PfLook look = Look();
        look.blendMode = blend;
        look.textures = std::move(textures);
        PfBase here;
        // The count becomes a share of the node's budget. A scale of 1 holds 30 particles, so a
        // count of 3 is a scale of 0.1. With no lifetime item in the system, no particle dies of
        // age and the number stays put.
        here.scale = static_cast<float>(count) / CParticleEffectNode::kBudget;
        here.frame = "EMIT";
        return PfSystem(PfRestoreEmitter(here, PfPointAt({}), PfPointAt({})), PfDrag({}, 0), PfWriter({}, look),
                        PfDistance({}, 1000));
    }

    // The draws are cleared before the render, so what a test finds afterwards belongs to this
    // frame alone. The tick is taken after the step, so that context and clock agree.
    void Frame(CParticleEffectNode& node)
    {
        clock_.Advance(33);
        context_.tick = GetTimeMs();
        device_.draws.clear();
        node.Render(context_);
    }

    // The order of these members matters: the constructor of host_ uses device_ and folder_ and
    // starts the library clock, so all three are made before it and outlive it.
    ManualClock clock_;
    RecordingDevice device_;
    TempFolder folder_;
    TestParticleHost host_{device_, folder_.Path()};
    SceneContext context_{device_};
    CTransformNode target_;
};

TEST_F(ParticleEffectNodeTest, EverySystemOfTheFileIsStartedAndBoundToTheEffectsPlace)
{
    WriteEffect(8000, PfMulti({{"ONE", Steady(3)}, {"TWO", Steady(5, 1, {"fx\\spark.tga"})}, {"TRE", Steady(7, 3)}}));
    CParticleEffectNode node(host_, 8000, &target_);
    ASSERT_EQ(node.Entries().size(), 3U);
    const auto particleTexture = [&](const char* name) {
        return host_.textures.FindTexture(MakeClientPath(std::string("Particles\\") + name));
    };
    // A system that names no texture gets particle.tga.
    EXPECT_EQ(node.Entries()[0].texture, particleTexture("particle.tga"));
    EXPECT_EQ(node.Entries()[1].texture, particleTexture("spark.tga")) << "folders are dropped";
    EXPECT_EQ(node.Entries()[2].texture, particleTexture("particle.tga"));
    ASSERT_NE(node.Entries()[1].texture, nullptr);
    EXPECT_TRUE(node.Entries()[1].texture->IsResident());
    EXPECT_EQ(host_.renderer.deviceObjectOwners, std::vector<DeviceObjectOwner*>{&node});

    // The target moves only after the node is built, so the particles can appear there only if the
    // place is read when the frame runs.
    target_.SetPosition({5, 1, 2});
    // What was set on the device behind the render-state cache's back.
    SetSourceBlend(BlendFactor::SourceAlpha);
    SetDestBlend(BlendFactor::One);
    // The cache now holds SourceAlpha and One, the very pair the first system needs, while the
    // device holds Zero. A node that trusted the cache would skip the setting as a repeat and draw
    // with Zero.
    device_.SetRenderState(RenderState::SourceBlend, static_cast<std::uint32_t>(BlendFactor::Zero));
    device_.SetRenderState(RenderState::DestBlend, static_cast<std::uint32_t>(BlendFactor::Zero));
    Frame(node);
    ASSERT_EQ(device_.draws.size(), 3U);
    const int counts[3] = {3, 5, 7};
    const BlendFactor sources[3] = {BlendFactor::SourceAlpha, BlendFactor::SourceAlpha, BlendFactor::One};
    const BlendFactor dests[3] = {BlendFactor::One, BlendFactor::InvSourceAlpha, BlendFactor::One};
    for (std::size_t i = 0; i < 3; ++i) {
        const RecordedDraw& draw = device_.draws[i];
        EXPECT_EQ(node.Entries()[i].system->GetParticleLimit(), 600);
        // Six vertices make the two triangles of a particle, so 3 particles give 18.
        EXPECT_EQ(draw.coloredVertices.size(), static_cast<std::size_t>(6 * counts[i])) << i;
        // The first vertex is the top left corner. With a half-size of 0.1 around (5, 1) it lies
        // at 5 - 0.1 and 1 + 0.1.
        EXPECT_NEAR(draw.coloredVertices[0].x, 4.9F, 1e-5F) << "particles are made where the target is";
        EXPECT_NEAR(draw.coloredVertices[0].y, 1.1F, 1e-5F);
        EXPECT_EQ(draw.State(RenderState::SourceBlend), static_cast<std::uint32_t>(sources[i])) << i;
        EXPECT_EQ(draw.State(RenderState::DestBlend), static_cast<std::uint32_t>(dests[i])) << i;
        EXPECT_EQ(draw.State(RenderState::ZWriteEnable), 0U);
        EXPECT_EQ(draw.State(RenderState::Lighting), 0U);
        EXPECT_EQ(draw.State(RenderState::AlphaBlendEnable), 1U);
        EXPECT_EQ(draw.Stage(0, StageState::AlphaOp), static_cast<std::uint32_t>(TextureOp::Modulate));
        EXPECT_EQ(draw.Stage(1, StageState::ColorOp), static_cast<std::uint32_t>(TextureOp::Disable));
        // The vertices are already in world space, so another world matrix would move them a
        // second time.
        EXPECT_EQ(draw.Transform(TransformKind::World), Matrix4::Identity());
    }
    EXPECT_EQ(device_.State(RenderState::ZWriteEnable), 1U) << "put back after the particles";
    EXPECT_EQ(device_.State(RenderState::Lighting), 1U);
    EXPECT_EQ(node.GetEffectKey(), (EffectKey{8000, CParticleEffectNode::kFollowTarget}));
}

TEST_F(ParticleEffectNodeTest, AnEffectWithoutAFileOrAUsableSystemHasNothing)
{
    EXPECT_FALSE(CParticleEffectNode(host_, 8001, &target_).HasSystems());
    // An unknown item in the writer's place still leaves a system that counts, whereas 8003 has an
    // unknown item at the top and gives no system at all.
    WriteEffect(8002, PfSystem(PfOneShotEmitter({}), PfDrag({}, 0), PfUnknown("D3DL"), PfDistance({}, 1)));
    WriteEffect(8003, PfUnknown("XSYS"));
    EXPECT_TRUE(CParticleEffectNode(host_, 8002, &target_).HasSystems());
    EXPECT_FALSE(CParticleEffectNode(host_, 8003, &target_).HasSystems());
    EXPECT_TRUE(host_.renderer.deviceObjectOwners.empty()) << "each node left the registry with its end";
}

TEST_F(ParticleEffectNodeTest, OnlyWhatThisFrameWroteIsDrawn)
{
    // No writer of ours: particles live, but nothing was written to draw.
    PfBase many;
    // The full budget, 30 particles, so that the empty draw list can't come from an empty system.
    many.scale = 1;
    WriteEffect(8004, PfSystem(PfRestoreEmitter(many, PfPointAt({}), PfPointAt({})), PfDrag({}, 0), PfUnknown("XWRT"),
                               PfDistance({}, 1000)));
    CParticleEffectNode unwritten(host_, 8004, &target_);
    Frame(unwritten);
    EXPECT_EQ(unwritten.Entries()[0].system->GetLiveCount(), 30);
    EXPECT_TRUE(device_.draws.empty());

    WriteEffect(8005, Steady(4));
    CParticleEffectNode node(host_, 8005, &target_);
    Frame(node);
    ASSERT_EQ(device_.draws.size(), 1U);
    EXPECT_FLOAT_EQ(device_.draws[0].material.specular[0], 0.0F) << "particles have a material of their own";
    EXPECT_EQ(device_.material, host_.renderer.material) << "the default material is back once drawn";
    EXPECT_FLOAT_EQ(device_.material.power, 40.0F);
    // The node itself survives the loss of the device: it draws nothing until the restore, then
    // all 4 particles again, 4 * 6 = 24 vertices.
    node.ReleaseDeviceObjects();
    Frame(node);
    EXPECT_TRUE(device_.draws.empty()) << "no buffer while the device is gone";
    node.RestoreDeviceObjects();
    Frame(node);
    ASSERT_EQ(device_.draws.size(), 1U);
    EXPECT_EQ(device_.draws[0].VertexCount(), 24U);
}

TEST_F(ParticleEffectNodeTest, TheDensityIsCappedByTheDetailLevelAndRaisedToTheNodesLeast)
{
    struct Case {
        int level;
        float density, effective;
    };
    // The cap depends on the density as well as the level: at level 6, 0.7 becomes 0.6 but 0.9
    // becomes 0.8. Level 0 leaves 1.5 alone, and 0.5 passes even level 10.
    for (const Case& c : {Case{6, 0.7F, 0.6F}, Case{0, 1.5F, 1.5F}, Case{6, 0.9F, 0.8F}, Case{1, 1.2F, 1.0F},
                          Case{3, 0.9F, 0.8F}, Case{10, 0.5F, 0.5F}})
        EXPECT_FLOAT_EQ(EffectiveParticleDensity(c.level, c.density), c.effective) << c.level << " " << c.density;

    WriteEffect(8006, Steady(30));
    CParticleEffectNode node(host_, 8006, &target_);
    node.minimumDensity = 0.5F;
    SetParticleDensity(0.1F);
    // Cleared here so that the list holds only what the render sets: the node's 0.5 for the
    // update, then the global 0.1 put back for other nodes. Half of 30 particles gives the 15
    // below.
    host_.densitiesSet.clear();
    Frame(node);
    EXPECT_EQ(node.Entries()[0].system->GetLiveCount(), 15) << "the update ran at the node's least";
    EXPECT_EQ(host_.densitiesSet, (std::vector<float>{0.5F, 0.1F}));
}

TEST_F(ParticleEffectNodeTest, ANodeFollowsABoneAndStopsBeingUsedWhenItsSystemsEnd)
{
    PfBase briefly;
    briefly.children = {PfLifetime({}, PfConstant(0.2F))};
    WriteEffect(8007,
                PfSystem(PfRateEmitter({.scale = 1, .frame = "EMIT"}, PfConstant(2), PfPointAt({}), PfPointAt({})),
                         PfDrag({}, 0), PfWriter({}, Look()), PfSystemLifetime(briefly, PfConstant(0.5F))));
    target_.SetPosition({1, 0, 0});
    // Bone 3 lies 3 * 0.1 above the model in the test host, hence the height of 0.3, while x stays
    // the target's 1.
    CParticleEffectNode node(host_, 8007, &target_, 3);
    Frame(node);
    EXPECT_NEAR(node.GetPosition().y, 0.3F, 1e-6F) << "at the bone";
    EXPECT_NEAR(node.EffectFrame().matrix(3, 0), 1, 1e-6F);
    EXPECT_EQ(node.GetLastUseTick(), context_.tick);
    // With the first frame this makes 31 * 33 = 1023 ms, well past the system's 0.5 s and the
    // particles' 0.2 s. The last use tick stops moving once the systems have ended, so it falls
    // behind the clock.
    for (int frame = 0; frame < 30; ++frame)
        Frame(node);
    EXPECT_EQ(node.Entries()[0].system->GetState(), ParticleSystem::State::Finished);
    EXPECT_LT(*node.GetLastUseTick(), context_.tick - 300) << "its parent lets it expire";
    EXPECT_TRUE(device_.draws.empty());
}

} // namespace
