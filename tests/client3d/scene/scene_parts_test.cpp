#include <gtest/gtest.h>

#include "client3d/scene/scene_view.h"
#include "client3d/scene/tile_quad_node.h"
#include "client3d/scene/trail_node.h"
#include "support/core/test_world.h"
#include "support3d/device_fixture.h"

TEST(MoveController, EachSpeedModeMovesTheNodeAndSnapsOnArrival)
{
    DeviceFixture renderer;
    RecordingDevice& device = renderer.device;
    SceneContext context(device);
    context.timeStep = 0.1F;
    struct Case {
        MoveSpeedMode mode;
        float expectedX; // after one step from 0 towards 10
    };
    for (const Case& c : {Case{MoveSpeedMode::Fixed, 0.2F}, Case{MoveSpeedMode::Linear, 0.9F},
                          Case{MoveSpeedMode::Square, 1.65F}, Case{MoveSpeedMode::Arrive, 10.0F}}) {
        CTransformNode node;
        CMoveController mover;
        mover.SetNode(&node);
        mover.goal = {10, 0, 0};
        mover.speedMode = c.mode;
        mover.speed = 2.0F;
        mover.Update(context);
        EXPECT_NEAR(node.GetPosition().x, c.expectedX, 1e-4F) << static_cast<int>(c.mode);
    }

    CTransformNode leader;
    leader.SetPosition({1, 2, 3});
    CTransformNode node;
    CMoveController mover;
    mover.SetNode(&node);
    mover.follow = &leader;
    mover.offset = {0, 1, 0};
    mover.speed = 1000.0F; // overshoots: snaps onto the target
    mover.Update(context);
    EXPECT_EQ(node.GetPosition(), (Vector3{1, 3, 3}));
    context.timeStep = 0.00001F; // too small a step: nothing moves
    leader.SetPosition({5, 5, 5});
    mover.Update(context);
    EXPECT_EQ(node.GetPosition(), (Vector3{1, 3, 3}));
}

TEST(SoundEventController, DiesAfterItsOneShotsButNotWithARepeatingEvent)
{
    TestWorld world; // no player: the sounds are placed at nothing, and there is no sound device
    DeviceFixture renderer;
    RecordingDevice& device = renderer.device;
    SceneContext context(device);
    CSceneNode node;
    auto once = std::make_unique<CSoundEventController>(10.0, 0, false);
    EXPECT_TRUE(once->AddEvent(0.5F, 0, 100, false));
    EXPECT_TRUE(once->AddEvent(1.0F, 0, 101, false));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(once->AddEvent(9.0F, 0, 102, false));
    EXPECT_FALSE(once->AddEvent(9.0F, 0, 103, false));
    auto repeating = std::make_unique<CSoundEventController>(10.0, 0, false);
    repeating->AddEvent(0.1F, 0.1F, 100, true);
    node.AddController(std::move(once));
    node.AddController(std::move(repeating));

    context.time = 100.0;
    node.UpdateControllers(context); // everything fires; the one-shot controller marks itself dead
    node.UpdateControllers(context); // and is deleted here
    ASSERT_EQ(node.Controllers().size(), 1U);
    context.time = 1000.0;
    node.UpdateControllers(context);
    EXPECT_EQ(node.Controllers().size(), 1U);
}

TEST(TrailNode, SegmentsCloserThanAFrameAreDroppedAndGapsAreSmoothed)
{
    DeviceFixture renderer;
    RecordingDevice& device = renderer.device;
    SceneContext context(device);
    CTrailNode trail;
    trail.Begin();
    context.modelClock = 1.0;
    trail.AddSegment(context, {0, 0, 0}, {0, 1, 0});
    context.modelClock = 1.005; // under 1/120 s later
    trail.AddSegment(context, {1, 0, 0}, {1, 1, 0});
    EXPECT_EQ(trail.VertexCount(), 2);

    context.modelClock = 1.0 + 1.0 / 100;
    trail.AddSegment(context, {1, 0, 0}, {1, 1, 0});
    EXPECT_EQ(trail.VertexCount(), 4);
    EXPECT_TRUE(trail.Has(SceneFlag::kVisible));
    // Five frames later (n = 4): with only two pairs so far, two smoothed pairs go before the second and two after.
    context.modelClock += 5.0 / 120;
    trail.AddSegment(context, {2, 0, 0}, {2, 1, 0});
    EXPECT_EQ(trail.VertexCount(), 2 + 2 * 2 + 2 + 2 * 2 + 2);
    EXPECT_FLOAT_EQ(trail.VertexAt(6).x, 1.0F); // the second pair, put back after its lead-in
    EXPECT_FLOAT_EQ(trail.VertexAt(0).u, 0.01F);
    EXPECT_FLOAT_EQ(trail.VertexAt(trail.VertexCount() - 1).u, 0.99F);
    EXPECT_FLOAT_EQ(trail.VertexAt(1).v, 1.0F);
}

TEST(TileQuadNode, TheRotationTurnsTheTextureAndWithoutTextureOnlyDepthIsWritten)
{
    DeviceFixture renderer;
    RecordingDevice& device = renderer.device;
    SceneContext context(device);
    CTileQuadNode quad;
    const std::array<TileCorner, 4> corners{{{{0, 0, 0}}, {{1, 0, 0}}, {{0, 0, 1}}, {{1, 0, 1}}}};
    const TextureRect rect{0.75F, 0.25F, 0.5F, 0.0F};
    quad.SetCorners(corners, rect, 1);
    EXPECT_FLOAT_EQ(quad.Vertices()[0].u, 0.75F); // A takes (u max, v max)
    EXPECT_FLOAT_EQ(quad.Vertices()[0].v, 0.5F);
    EXPECT_FLOAT_EQ(quad.Vertices()[5].u, 0.25F); // D takes (u min, v min)
    quad.SetCorners(corners, rect, 0);
    EXPECT_FLOAT_EQ(quad.Vertices()[0].u, 0.25F);
    EXPECT_FLOAT_EQ(quad.Vertices()[4].x, 1.0F); // the second triangle is (C, B, D)

    quad.Render(context);
    ASSERT_EQ(device.draws.size(), 1U);
    const RecordedDraw& draw = device.draws[0];
    EXPECT_EQ(draw.litVertices.size(), 6U);
    EXPECT_EQ(draw.textures[0], nullptr);
    EXPECT_EQ(draw.State(RenderState::SourceBlend), static_cast<std::uint32_t>(BlendFactor::Zero));
    EXPECT_EQ(draw.State(RenderState::DestBlend), static_cast<std::uint32_t>(BlendFactor::One));
    EXPECT_EQ(draw.State(RenderState::ZEnable), 1U);
}
