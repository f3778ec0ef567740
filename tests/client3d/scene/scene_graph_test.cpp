/*
 * Checks how scene nodes are placed, attached, drawn, animated and expired, using a device that
 * records draws. Tests that draw attach nodes to a CSceneView, render it with a SceneContext and
 * read vertices, states and textures back from the recorded draws; the others call projection,
 * transform, frame or child-list functions directly. Render empties the view, so a node has to be
 * attached again before each further Render. A view does not own what is attached to it, so the
 * tests keep those nodes alive themselves, while AddChild takes ownership of the children it is
 * given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "client3d/scene/scene_view.h"
#include "client3d/scene/textured_quad_node.h"
#include "particles/ps_random.h"
#include "support3d/device_fixture.h"

namespace {

/// Draws one triangle of its own, so a test sees whether and in which order it was drawn.
class MarkerNode : public CTransformNode {
public:
    explicit MarkerNode(float mark) : mark_(mark) {}
    void Render(SceneContext& context) override
    {
        // The mark travels as the x of the first vertex, which is the one value DrawnMarks reads
        // back.
        const ScreenVertex v[3] = {{mark_, 0, 0, 1, 0, 0, 0}, {mark_, 1, 0, 1, 0, 0, 0}, {mark_, 2, 0, 1, 0, 0, 0}};
        context.Device().Draw(Primitive::TriangleList, std::span<const ScreenVertex>(v));
    }
    // This and the next two overrides answer from public fields, so a test decides what the scene
    // code is told about a node. By default a marker shows in views that are not the main one, and
    // has neither a last-use tick nor a key.
    bool IsVisibleIn(const CSceneView&) const override { return inOtherViews; }
    std::optional<Ticks> GetLastUseTick() const override { return lastUse; }
    std::optional<EffectKey> GetEffectKey() const override { return key; }

    bool inOtherViews = true;
    std::optional<Ticks> lastUse;
    std::optional<EffectKey> key;

private:
    float mark_;
};

// Turns the recorded draws into the list of marks in drawing order. Draws without screen vertices
// are skipped, since they have no first vertex to read.
std::vector<float> DrawnMarks(const RecordingDevice& device)
{
    std::vector<float> marks;
    for (const auto& draw : device.draws)
        if (!draw.screenVertices.empty())
            marks.push_back(draw.screenVertices[0].x);
    return marks;
}

struct SceneFixture : testing::Test {
    SceneFixture() { SetSceneScreenSize({800, 600}); }
    // Members are built in the order they are declared: the device reference needs the renderer,
    // and the context needs the device. Moving them around would bind to something not yet
    // constructed. The constructor body runs after all three.
    DeviceFixture renderer{{800, 600}};
    RecordingDevice& device = renderer.device;
    SceneContext context{device};
};

} // namespace

TEST(GroundMapping, NeighbouringTilesStandWhereTheFlatPictureDrawsThem)
{
    // This test has no fixture, so it sets the screen size itself. That has to come before
    // InitViewport, which keeps the old viewport when the new one does not fit the screen.
    SetSceneScreenSize({800, 600});
    CSceneView view(10);
    view.InitViewport(0, 0, 800, 600);
    const auto screen = [&](TilePos tile) { return view.ProjectToScreen(WorldToScene(tile)).screen; };
    // The camera follows a target: what it is placed at shows in the viewport's centre.
    view.Camera().PlaceAt(WorldToScene(TilePos{100, 100, 0}));
    const Vector3 origin = screen({100, 100, 0});
    EXPECT_NEAR(origin.x, 400.0F, 0.01F);
    EXPECT_NEAR(origin.y, 300.0F, 0.01F);

    struct Case {
        TilePos step;
        float dx;
        float dy;
    };
    // One tile in x moves the picture by (22, 22), one in y by (-22, 22), and one unit of z lifts
    // it by 4 pixels. The last case mixes them: dx = -3*22 - 2*22 = -110 and dy = -3*22 + 2*22 -
    // 5*4 = -42.
    for (const Case& c : {Case{{1, 0, 0}, 22, 22}, Case{{0, 1, 0}, -22, 22}, Case{{1, 1, 0}, 0, 44},
                          Case{{0, 0, 1}, 0, -4}, Case{{-3, 2, 5}, -110, -42}}) {
        const Vector3 moved = screen(TilePos{100, 100, 0} + c.step);
        EXPECT_NEAR(moved.x - origin.x, c.dx, 0.01F) << c.step.x << "," << c.step.y << "," << c.step.z;
        EXPECT_NEAR(moved.y - origin.y, c.dy, 0.01F) << c.step.x << "," << c.step.y << "," << c.step.z;
    }

    view.Camera().PlaceAt(WorldToScene(TilePos{1500, 1600, 10}));
    const Vector3 centred = screen({1500, 1600, 10});
    EXPECT_NEAR(centred.x, 400.0F, 0.01F);
    EXPECT_NEAR(centred.y, 300.0F, 0.01F);
    // Projects a tile beside the centre and takes the result back to the scene. A point off the
    // centre is used because the centre itself would hide a wrong scale.
    const Vector3 back = view.UnprojectScreenPoint(view.ProjectToScreen(WorldToScene(TilePos{1501, 1600, 10})).screen);
    EXPECT_NEAR(back.x, WorldToScene(TilePos{1501, 1600, 10}).x, 0.001F);
    EXPECT_NEAR(back.z, WorldToScene(TilePos{1501, 1600, 10}).z, 0.001F);
}

// A quarter turn takes the local point (1, 0, 0) to (0, 0, -1), and adding the position (1, 2, 3)
// gives (1, 2, 2).
TEST(TransformNode, RotationsKeepThePositionAndTheInverseFollowsChanges)
{
    CTransformNode node;
    node.SetPosition({1, 2, 3});
    node.RotateY(std::numbers::pi_v<float> / 2);
    EXPECT_EQ(node.GetPosition(), (Vector3{1, 2, 3}));
    const Vector3 turned = node.TransformPoint({1, 0, 0});
    EXPECT_NEAR(turned.x, 1.0F, 1e-5F);
    EXPECT_NEAR(turned.z, 2.0F, 1e-5F); // +x turns to -z, counter-clockwise seen from above
    EXPECT_NEAR(node.InverseTransformPoint(turned).x, 1.0F, 1e-5F);

    // The inverse was already asked for before this scaling, so a stored one that was not renewed
    // would show here: y comes out as 2 + 0.25 * 2 = 2.5, which the old inverse takes back to 0.5
    // instead of 0.25.
    node.ScaleUniform(2.0F);
    EXPECT_NEAR(node.InverseTransformPoint(node.TransformPoint({0.5F, 0.25F, 1})).y, 0.25F, 1e-5F);
    // Drops the scale along with the turn and keeps the position, so (1, 1, 1) lands on (2, 3, 4).
    node.ResetRotation();
    EXPECT_EQ(node.TransformPoint({1, 1, 1}), (Vector3{2, 3, 4}));
}

TEST_F(SceneFixture, NodesDrawInOrderAndHiddenOrForeignOnesStillDrawTheirChildren)
{
    CSceneView main(10);
    main.SetMainView(true);
    CSceneView map(10);
    map.InitViewport(0, 0, 800, 600);

    MarkerNode shown(1);
    MarkerNode hidden(2);
    // Clears the flag on this node alone; its child keeps its own flag and is still drawn.
    hidden.flags &= ~SceneFlag::kVisible;
    hidden.AddChild(std::make_unique<MarkerNode>(3));
    MarkerNode foreign(4);
    foreign.inOtherViews = false;
    foreign.AddChild(std::make_unique<MarkerNode>(5));
    MarkerNode after(6);

    // The map is filled before the main view renders, because it is drawn as one of the main
    // view's objects, in its place between hidden and after. Marks 2 and 4 are missing from the
    // result, while their children 3 and 5 keep their parents' places.
    map.AttachObject(&foreign);
    main.AttachObject(&shown);
    main.AttachObject(&hidden);
    main.AttachObject(&map);
    main.AttachObject(&after);
    main.UpdateObjects(context);
    main.Render(context);

    EXPECT_EQ(DrawnMarks(device), (std::vector<float>{1, 3, 5, 6}));
    // Rendering the main view empties the nested one as well, and each node forgets its owner, so
    // it can be attached again for the next frame.
    EXPECT_EQ(main.Count(), 0);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(shown.OwnerView(), nullptr);
    EXPECT_EQ(foreign.OwnerView(), nullptr);
    // The inner view clears its depths again when done, so later nodes of the main view are not hidden.
    EXPECT_EQ(device.Count("Clear", 1, kClearDepth, 0), 3);
}

TEST_F(SceneFixture, AFullViewDropsTheNodeAndADeletedNodeLeavesItsView)
{
    CSceneView view(3); // raised to 10
    EXPECT_EQ(view.Capacity(), 10);
    std::vector<std::unique_ptr<MarkerNode>> nodes;
    nodes.reserve(11);
    for (int i = 0; i < 11; ++i)
        nodes.push_back(std::make_unique<MarkerNode>(static_cast<float>(i)));
    // AttachObject returns the number of nodes now held, 1 to 10 here. The eleventh gets 0 and no
    // owner, so a caller can tell a refusal from the result.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(view.AttachObject(nodes[static_cast<std::size_t>(i)].get()), i + 1);
    EXPECT_EQ(view.AttachObject(nodes[10].get()), 0);
    EXPECT_EQ(nodes[10]->OwnerView(), nullptr);

    // Destroying an attached node takes it out of the view, which otherwise would render through a
    // dangling pointer. The nodes after it keep their order.
    nodes[4].reset();
    EXPECT_FALSE(view.Contains(nullptr));
    view.SetMainView(true);
    view.Render(context);
    EXPECT_EQ(DrawnMarks(device), (std::vector<float>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
}

TEST_F(SceneFixture, ViewportIsSetOnceAndZoomNeverGoesBeyondTheBaseHeight)
{
    CSceneView view(10);
    view.InitViewport(10, 20, 640, 480);
    // Ignored, because the first call locked the viewport; ResetViewportLock below opens it for
    // another call.
    view.InitViewport(0, 0, 800, 600);
    EXPECT_EQ(view.GetViewportCorner(), (Point{10, 20}));
    EXPECT_FLOAT_EQ(view.GetBaseHeight(), 640 * CSceneView::kBaseHeightPerPixel);

    // Zoom is the base height divided by the view height, and the height is held at the base.
    // Asking for twice the base therefore leaves zoom at 1, and asking for half gives 2.
    view.SetViewHeight(view.GetBaseHeight() * 2);
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0F);
    EXPECT_FLOAT_EQ(view.Camera().GetDistance(), view.GetBaseHeight());
    view.SetViewHeight(view.GetBaseHeight() / 2);
    EXPECT_FLOAT_EQ(view.GetZoom(), 2.0F);
    int x = 420;
    int y = 240;
    // Both conversions change x and y in place. Zoom works about half the viewport size, (320,
    // 240), without adding the corner: x becomes 320 + (420 - 320) * 2 = 520, and y stays because
    // it lies on that centre.
    view.ViewToScreen(x, y);
    EXPECT_EQ((Point{x, y}), (Point{520, 240}));
    view.ScreenToView(x, y);
    EXPECT_EQ((Point{x, y}), (Point{420, 240}));

    EXPECT_TRUE(view.ResetViewportLock());
    // The right edge would be 700 + 200 = 900, beyond the screen width of 800. The base height is
    // still taken from the new width of 200.
    view.InitViewport(700, 0, 200, 100); // does not fit 800 x 600: the viewport stays, the camera follows
    EXPECT_EQ(view.GetViewportCorner(), (Point{10, 20}));
    EXPECT_FLOAT_EQ(view.GetBaseHeight(), 200 * CSceneView::kBaseHeightPerPixel);
}

// Age is the unsigned difference of the ticks, so it survives the wrap: from 0xFFFFF000 to 0x100
// is 0x1100 = 4352 ticks for the fresh child, and 30001 more, 34353, for the stale one, which is
// past 30000.
TEST_F(SceneFixture, ChildrenExpireAfterThirtySecondsAcrossATickWrap)
{
    CSceneView view(10);
    view.SetMainView(true);
    MarkerNode parent(1);
    auto fresh = std::make_unique<MarkerNode>(2);
    fresh->lastUse = 0xFFFFF000U;
    auto stale = std::make_unique<MarkerNode>(3);
    stale->lastUse = 0xFFFFF000U - 30'001U;
    parent.AddChild(std::move(fresh));
    parent.AddChild(std::move(stale));
    parent.AddChild(nullptr);
    context.tick = 0x100; // wrapped past zero
    view.AttachObject(&parent);
    view.Render(context);
    EXPECT_EQ(DrawnMarks(device), (std::vector<float>{1, 2}));
    // The stale child is deleted rather than just left undrawn, and the null child added above
    // left no entry.
    EXPECT_EQ(parent.Children().size(), 1U);
}

TEST(SceneNode, RemoveChildByKeyDeletesTheFirstMatchOnlyAndIgnoresOtherNodes)
{
    CSceneNode parent;
    for (const auto& [mark, key] : std::vector<std::pair<float, std::optional<EffectKey>>>{
             {1, std::nullopt}, {2, EffectKey{7, 1}}, {3, EffectKey{7, 1}}, {4, EffectKey{7, 2}}}) {
        auto child = std::make_unique<MarkerNode>(mark);
        child->key = key;
        parent.AddChild(std::move(child));
    }
    // Two children carry the key {7, 1} and one call removes one of them. The call with {9, 9}
    // matches nothing and changes nothing, which leaves three children, the keyless one still
    // first.
    parent.RemoveChildByKey({7, 1});
    parent.RemoveChildByKey({9, 9});
    ASSERT_EQ(parent.Children().size(), 3U);
    EXPECT_FALSE(parent.Children()[0]->GetEffectKey());
    EXPECT_EQ(parent.Children()[1]->GetEffectKey(), (EffectKey{7, 1}));
}

TEST_F(SceneFixture, SpriteFramesStepOnceLoopOrAtRandom)
{
    const auto sprite = [](int frames, std::uint32_t extra) {
        auto node = std::make_unique<CTexturedQuadNode>(nullptr, CTexturedQuadNode::Cells{frames, 4, 2, 0, 0, 10, 10});
        node->flags |= extra;
        return node;
    };
    // Steps the node from wherever it stands, so successive calls on one sprite add up: the loop
    // sprite goes 7 steps to 7 mod 5 = 2, then 3 more to 10 mod 5 = 0.
    const auto stepped = [&](CTexturedQuadNode& node, int steps) {
        for (int i = 0; i < steps; ++i)
            node.AdvanceFrame(context);
        return node.GetFrame();
    };
    auto once5 = sprite(5, SceneFlag::kPlayOnce);
    // With five frames, playing once comes to rest on frame 3, not on the last index 4, and clears
    // kAdvancing so that further steps change nothing. A single frame stays at 0.
    EXPECT_EQ(stepped(*once5, 20), 3);
    EXPECT_FALSE(once5->Has(SceneFlag::kAdvancing));
    auto once1 = sprite(1, SceneFlag::kPlayOnce);
    EXPECT_EQ(stepped(*once1, 3), 0);
    auto loop = sprite(5, 0);
    EXPECT_EQ(stepped(*loop, 7), 2);
    // Frame 2 of cells 10 texels wide starts at x 20. The right and bottom edges are inclusive,
    // hence 29 and 9.
    EXPECT_EQ(loop->SourceRect(), (TexelRect{20, 0, 29, 9}));
    EXPECT_EQ(stepped(*loop, 3), 0);

    // A fixed seed makes the 50 picks repeatable, so the check that all six frames come up cannot
    // fail by chance. Random frames start at 6, so a sprite with only six frames has none to pick
    // and stays at 0.
    PsLibraryRandom().Seed(12345);
    auto few = sprite(6, SceneFlag::kRandomFrame);
    auto many = sprite(12, SceneFlag::kRandomFrame);
    std::set<int> shown;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(stepped(*few, 1), 0);
        const int frame = stepped(*many, 1);
        EXPECT_GE(frame, 6);
        EXPECT_LE(frame, 11);
        shown.insert(frame);
    }
    EXPECT_EQ(shown.size(), 6U) << "every frame from 6 to 11 comes up";

    // Frames step by time, at the frame interval.
    auto timed = sprite(4, 0);
    // The two calls are 0.01 seconds apart and together give a single step, so calling Animate
    // more often does not speed the sprite up.
    context.time = 10.0;
    timed->Animate(context);
    context.time = 10.01;
    timed->Animate(context);
    EXPECT_EQ(timed->GetFrame(), 1);
}

TEST_F(SceneFixture, SpriteDrawsItsCellCentredOnItsPointWithTheZoomAndItsFlags)
{
    auto texture = device.CreateTexture({64, 64}, PixelFormat::Argb1555, false);
    CSceneView view(10);
    view.SetMainView(true);
    view.InitViewport(0, 0, 800, 600);
    view.SetViewHeight(view.GetBaseHeight() / 2); // zoom 2 about (400, 300)
    CTexturedQuadNode sprite(texture.get(), {1, 1, 1, 16, 0, 32, 16});
    sprite.position = {410, 300, 0.5F};
    // The offset copy accounts for the second recorded draw; mirroring swaps the left and right u
    // of the cell, which spans texels 16 to 48 of 64.
    sprite.flags |= SceneFlag::kMirrored | SceneFlag::kOffsetCopy;
    sprite.alpha = 0.5F;
    view.AttachObject(&sprite);
    view.Render(context);

    ASSERT_EQ(device.draws.size(), 2U);
    const auto& quad = device.draws[0].screenVertices;
    ASSERT_EQ(quad.size(), 4U);
    EXPECT_FLOAT_EQ(quad[0].x, 420 - 32 - 1); // centre 420, half width 16 x 2, less the growth of 1
    EXPECT_FLOAT_EQ(quad[3].x, 420 + 32 - 1);
    EXPECT_FLOAT_EQ(quad[0].y, 300 - 16 - 1);
    EXPECT_FLOAT_EQ(quad[0].u, 48.0F / 64); // mirrored
    EXPECT_FLOAT_EQ(quad[1].u, 16.0F / 64);
    // The top byte of the colour is alpha: 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(quad[0].diffuse >> 24, 128U);
    EXPECT_EQ(device.draws[0].textures[0], texture.get());
    EXPECT_EQ(device.draws[0].State(RenderState::SourceBlend), static_cast<std::uint32_t>(BlendFactor::SourceAlpha));
    EXPECT_FLOAT_EQ(device.draws[1].screenVertices[0].x - quad[0].x, 10.0F); // 5 view pixels at zoom 2
}

TEST_F(SceneFixture, AViewLightsItsNodesWithItsPresetAndTheLightingSwitch)
{
    renderer.cache.deviceReady = true;
    struct Case {
        SceneLightMode mode;
        bool coloredLighting;
        float z;
        std::uint32_t ambient;
    };
    // The mirrored preset has the default's z with its sign turned. The front preset's -600 shows
    // that the direction reaches the device without being normalised.
    for (const Case c : {Case{SceneLightMode::Mirrored, false, -0.6124F, 0x80808080},
                         Case{SceneLightMode::Front, true, -600.0F, 0xFFA0A0A0},
                         Case{SceneLightMode::Default, true, 0.6124F, 0xFF808080}}) {
        renderer.cache.lighting = c.coloredLighting;
        // Without this, draws[0] would still be the draw of the previous case.
        device.draws.clear();
        CSceneView view(10);
        view.lightMode = c.mode;
        MarkerNode node(1);
        view.AttachObject(&node);
        view.Render(context);
        ASSERT_EQ(device.draws.size(), 1U);
        const RecordedDraw& draw = device.draws[0];
        EXPECT_NEAR(draw.light.direction[2], c.z, 0.001F);
        EXPECT_EQ(draw.State(RenderState::Ambient), c.ambient);
        EXPECT_EQ(draw.State(RenderState::Lighting), c.coloredLighting ? 1U : 0U);
    }
}

TEST_F(SceneFixture, ALightPoolCoversOnlyTheCircleOfItsCellThatItLights)
{
    auto texture = device.CreateTexture({128, 128}, PixelFormat::Argb8888, false);
    CSceneView view(10);
    view.SetMainView(true);
    view.InitViewport(0, 0, 800, 600);
    CTexturedQuadNode pool(texture.get(), {16, 4, 4, 0, 0, 32, 32});
    pool.flags = (pool.flags & ~SceneFlag::kBlendAlpha) | SceneFlag::kBlendBrighten;
    pool.scale = 9;
    pool.position = {400, 300, 0.5F};
    // A frame other than 0 has a cell away from the texture's origin, so texel coordinates that
    // miss the cell's offset are caught below.
    pool.SetFrame(5);
    // Renders the pool with the given radius and returns a copy of its draw, so an earlier result
    // outlives the next clear. EXPECT does not stop the test, hence the guard before indexing an
    // empty list.
    const auto drawn = [&](float radius) {
        pool.litRadius = radius;
        device.draws.clear();
        view.AttachObject(&pool);
        view.Render(context);
        EXPECT_EQ(device.draws.size(), 1U);
        return device.draws.empty() ? RecordedDraw{} : device.draws[0];
    };
    // Radius 0 draws the whole cell, the measure that the circle's corners and texels are compared
    // with.
    const RecordedDraw whole = drawn(0);
    ASSERT_EQ(whole.screenVertices.size(), 4U);
    const ScreenVertex& topLeft = whole.screenVertices[0];
    const ScreenVertex& bottomRight = whole.screenVertices[3];

    const RecordedDraw circle = drawn(15.8F);
    EXPECT_EQ(circle.primitive, Primitive::TriangleFan);
    ASSERT_EQ(circle.screenVertices.size(), 24U);
    double area = 0;
    for (std::size_t i = 0; i < 24; ++i) {
        const ScreenVertex& v = circle.screenVertices[i];
        const ScreenVertex& next = circle.screenVertices[(i + 1) % 24];
        // Shoelace formula: the signed parts add up to the polygon's area, with the modulo closing
        // the ring. The sign depends on the winding, so the comparison below takes the absolute
        // value.
        area += (v.x * next.y - next.x * v.y) / 2;
        // Inside the cell, with the texel that the whole cell shows there.
        const float across = (v.x - topLeft.x) / (bottomRight.x - topLeft.x);
        const float down = (v.y - topLeft.y) / (bottomRight.y - topLeft.y);
        EXPECT_GE(across, 0.0F);
        EXPECT_LE(across, 1.0F);
        EXPECT_NEAR(v.u, topLeft.u + across * (bottomRight.u - topLeft.u), 1e-5F);
        EXPECT_NEAR(v.v, topLeft.v + down * (bottomRight.v - topLeft.v), 1e-5F);
        // No nearer the cell's centre than the lit circle: its sides touch it.
        const float texelsOut = std::hypot(across - 0.5F, down - 0.5F) * 32;
        EXPECT_GE(texelsOut, 15.8F);
    }
    const double quad = (bottomRight.x - topLeft.x) * (bottomRight.y - topLeft.y);
    // A regular 24-gon around radius 15.8 has its corners at 15.8 / cos(7.5°), about 15.94, just
    // inside the half cell of 16. Its area is about 789 of 1024 square texels, or 0.77, so the
    // bound of 0.8 leaves a little room.
    EXPECT_LT(std::abs(area), 0.8 * quad);

    // A circle that the cell cannot hold leaves the whole cell.
    EXPECT_EQ(drawn(16.5F).screenVertices.size(), 4U);
}
