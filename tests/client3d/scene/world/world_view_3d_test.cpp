/*
 * Runs the 3D view of the sample town and checks it against what the flat picture would show and
 * the server would be told. A test puts items or mobiles on tiles near the start, draws with Frame
 * and then reads the scene nodes, asks what lies under a point or takes the packets that were
 * sent. Changes to the world reach the nodes only through a frame, so one is drawn between a
 * change and its check. Frames, logic ticks and effect ticks are driven apart, which lets the
 * tests show which of them moves a step or a fade. The last part adds character models and follows
 * their clothes, actions, facing and hues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "client3d/scene/model_node.h"
#include "client3d/scene/world/world_3d.h"
#include "client3d/scene/world/world_geometry.h"
#include "data/cliloc.h"
#include "net/packet_buffer.h"
#include "net/packet_id.h"
#include "platform/input.h"
#include "settings/play_settings.h"
#include "support/sent_packets.h"
#include "support3d/model_pictures.h"
#include "support3d/town_3d.h"
#include "world/animation/default_action.h"
#include "world/housing/multi_placement.h"
#include "world/map/land_tile.h"
#include "world/map/projection.h"
#include "world/objects/direction.h"
#include "world/objects/environment.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/target_mode.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"

namespace {

// Places are given relative to the start tile, so the tests keep to the part of the town that the
// view shows.
struct World3D : testing::Test, Town3D {
    static TilePos Beside(TilePos tile, int dx, int dy, int dz = 0) { return {tile.x + dx, tile.y + dy, tile.z + dz}; }
};

TEST_F(World3D, TheTownIsDrawnWithTheArtOfItsObjectsPackedIntoAtlases)
{
    // Frame returns how many nodes were attached for drawing, which several tests use as a measure
    // of what is shown.
    const int attached = Frame();
    EXPECT_GT(attached, 500) << "land, statics and the player";
    EXPECT_GE(textures.PageCount(), 1);
    EXPECT_FALSE(device.draws.empty());
    // Every page that gained pieces was sent to the card before the draw.
    EXPECT_EQ(Frame(), attached);
}

TEST_F(World3D, ObjectsStandWhereTheFlatPictureDrawsThemAndModelsOnTheirTilesSprite)
{
    CItem& west = Drop(SampleArt::kApple, Beside(SamplePlace::kStart, 2, 0));
    CItem& east = Drop(SampleArt::kApple, Beside(SamplePlace::kStart, 3, 0));
    // On the same tile as east but ten units higher, so the two differ on the screen by height
    // alone.
    CItem& high = Drop(SampleArt::kApple, Beside(SamplePlace::kStart, 3, 0, 10));
    Frame();
    ASSERT_NE(QuadOf(west), nullptr);
    // One tile further along x is half a diamond of 44 pixels to the right and half of one down.
    EXPECT_FLOAT_EQ(QuadOf(east)->position.x - QuadOf(west)->position.x, 22.0F);
    EXPECT_FLOAT_EQ(QuadOf(east)->position.y - QuadOf(west)->position.y, 22.0F);
    // A unit of height lifts the picture by 4 pixels, so ten units make 40, negative because y
    // grows downwards.
    EXPECT_FLOAT_EQ(QuadOf(high)->position.y - QuadOf(east)->position.y, -40.0F);

    // A scene point made from a world pixel shows at that pixel of the view, at any height.
    for (const int z : {0, 10, -20}) {
        // The pixel already includes the lift for z. PixelToScene needs z as well, to put the
        // point at its real height without moving it on the screen.
        const Point pixel = GetTileTop(Beside(SamplePlace::kStart, 2, -3, z));
        const Vector3 screen = view.View().ProjectToScreen(PixelToScene(pixel, z)).screen;
        EXPECT_NEAR(screen.x, static_cast<float>(pixel.x - view.Scroll().x), 0.05F) << z;
        EXPECT_NEAR(screen.y, static_cast<float>(pixel.y - view.Scroll().y), 0.05F) << z;
    }
    // Four pixels up together with one unit of z is the same ground raised by one, so the
    // difference is the height of one unit in the scene.
    EXPECT_FLOAT_EQ(PixelToScene({0, -4}, 1).y - PixelToScene({0, 0}, 0).y, 0.1485F);
}

TEST_F(World3D, FlatLandLiesUnderItsSpriteAsADepthOnlyMesh)
{
    Frame();
    CLandTile* land = FindLandTile(SamplePlace::kStart.XY());
    ASSERT_NE(land, nullptr);
    // A slope has a picture of another type, so the cast below holds only for flat land.
    ASSERT_FALSE(land->IsStretchedLand());
    const CTileQuadNode& depth = static_cast<const CLandTile3D&>(land->View()).DepthMesh();
    EXPECT_EQ(depth.GetTexture(), nullptr) << "it writes depth only";
    // Each corner of the mesh shows where the flat picture has that corner of the diamond.
    const Point top = GetTileTop(land->Position());
    // The diamond is 44 pixels wide and high; the corners are the top, the right, the bottom and
    // the left.
    const Point corners[] = {top, top + Point{22, 22}, top + Point{0, 44}, top + Point{-22, 22}};
    for (const LitVertex& vertex : depth.Vertices()) {
        const Vector3 screen = view.View().ProjectToScreen({vertex.x, vertex.y, vertex.z}).screen;
        // The order of the vertices is left open: each only has to fall on one of the four
        // corners, within a twentieth of a pixel.
        const bool onACorner = std::ranges::any_of(corners, [&](Point corner) {
            return std::abs(screen.x - static_cast<float>(corner.x - view.Scroll().x)) < 0.05F &&
                   std::abs(screen.y - static_cast<float>(corner.y - view.Scroll().y)) < 0.05F;
        });
        EXPECT_TRUE(onACorner) << screen.x << ", " << screen.y;
    }
}

TEST_F(World3D, ASlopeIsTexturedWithItsOwnPieceOfTheTerrainTexture)
{
    Frame();
    const TilePos at = Beside(SamplePlace::kStart, 1, 1);
    // Unequal corner heights make this a slope. It is a local of the test, so its rectangle is
    // updated and its picture drawn by hand here.
    CStretchedLandTile land(SampleLand::kGrass, at, {0, 10, 5, 0});
    auto& picture = static_cast<CStretchedLandTile3D&>(land.View());
    picture.UpdateScreenRect();
    WorldFrame3D frame{view.View(), textures, view.Scroll()};
    picture.Draw(frame);
    ASSERT_NE(picture.Mesh().GetTexture(), nullptr);
    // The land of the tile may have variants, so the place picks one first, and the piece of that
    // variant is what the mesh must use.
    const LandTextureChoice choice = textures.ChooseLandTexture(SampleLand::kGrass, at.x, at.y);
    const AtlasPiece* piece = textures.FindLandTexture(choice.land);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(picture.Mesh().GetTexture(), piece->texture);
    const auto width = static_cast<float>(piece->textureSize.width);
    const auto height = static_cast<float>(piece->textureSize.height);
    // The u and v of a vertex run over the whole atlas page, so they are multiplied by its size to
    // compare them with the piece in texels. The last texel is part of the piece, hence the + 1. A
    // vertex outside would show a neighbour's texture on the slope.
    for (const LitVertex& vertex : picture.Mesh().Vertices()) {
        EXPECT_GE(vertex.u * width, static_cast<float>(piece->rect.left));
        EXPECT_LE(vertex.u * width, static_cast<float>(piece->rect.right + 1));
        EXPECT_GE(vertex.v * height, static_cast<float>(piece->rect.top));
        EXPECT_LE(vertex.v * height, static_cast<float>(piece->rect.bottom + 1));
    }
    // The slope ends with this test while the view lives on in the fixture, so its mesh has to
    // leave the scene first.
    view.View().DetachAll();
}

TEST_F(World3D, TheLightPoolIsThePictureOfTheMapsFolder)
{
    const auto pool = LoadMapsPicture(device, "LightPool_wNoise1.tga");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetSize(), (Size{128, 128})) << "4 x 4 cells of 32";
    EXPECT_NE(LoadMapsPicture(device, "Death_Vignette.tga"), nullptr);
    // A picture that is not in the folder gives null, which callers have to expect.
    EXPECT_EQ(LoadMapsPicture(device, "nowhere.tga"), nullptr);
}

TEST_F(World3D, ClicksDoubleClicksAndDragsReachTheWorldsActions)
{
    // A stack of 40, so that the drag at the end can show how many are taken.
    CItem& gold = Drop(SampleArt::kGold, Beside(SamplePlace::kStart, 1, 1), 40);
    Frame();
    // Throws away what was sent before, so that the comparisons below see only the packets of the
    // mouse.
    TakeSentPackets();
    const Point on = ViewPointOf(gold);
    EXPECT_EQ(view.PickObjectAt(on), &gold);

    view.OnLeftUp(on);
    view.OnLeftDoubleClick(on);
    // The whole list is compared, so the release must send nothing of its own: the one packet is
    // the use of the gold, named by its serial.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("06 40000065")});
    // The first release fell on something else: the second is a click, which uses nothing.
    view.OnLeftUp({1, 1});
    view.OnLeftDoubleClick(on);
    // Other packets are allowed here; only the use, which begins with 06, must not be among them.
    for (const auto& packet : TakeSentPackets())
        EXPECT_NE(packet.front(), 0x06);
    view.OnLeftDrag(on);
    const Packets picked = TakeSentPackets();
    ASSERT_FALSE(picked.empty());
    // The last two bytes are the amount: 0x0028 is 40.
    EXPECT_EQ(picked.front(), Hex("07 40000065 0028")) << "the 3D view takes the whole stack";
}

TEST_F(World3D, AMultiBeingPlacedStandsUnderTheMouseForOneFrameAndAPressTakesItAway)
{
    // The count without a placement is what the two later counts are measured against.
    const int plain = Frame();
    CMultiPlacement::Get().LoadFromObjectList(
        {{.graphic = SampleArt::kApple}, {.graphic = SampleArt::kApple, .offset = {1, 0, 0}}});
    const Point mouse{400, 300};
    Input::Get().mouse = mouse; // the view stands at the screen's corner
    view.OnMouseMove(mouse);
    // Each of the two pieces adds one node to what is attached.
    EXPECT_EQ(Frame(), plain + 2);
    const CTileObject* picked = AsTileObject(view.PickObjectAt(mouse));
    // Picking comes after the frame, when the pieces must be gone again, or the mouse would always
    // find the thing it carries and never the ground below it.
    EXPECT_TRUE(picked == nullptr || !picked->IsMultiPreviewPiece()) << "gone after the frame";
    view.OnLeftDown();
    // The press ends the placement, so the next frame makes no pieces.
    EXPECT_EQ(Frame(), plain);
}

TEST_F(World3D, TheDeathFadeStepsWithTheEffectsNotTheFramesAndTellsTheServerWhenItEnds)
{
    TakeSentPackets();
    view.CreateDeathVignette();
    // Frame returns 0 while the countdown runs. Far more frames pass than the countdown has steps,
    // so one that was tied to frames would have ended here.
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(Frame(), 0) << "the world is not drawn meanwhile";
    EXPECT_TRUE(view.IsDeathCountdownRunning()) << "frames do not step it";
    // Thirty steps tell the server nothing; the thirty-first sends the packet and ends the
    // countdown in one go.
    for (int step = 0; step < 30; ++step)
        view.TickDeathVignette();
    EXPECT_TRUE(TakeSentPackets().empty());
    view.TickDeathVignette();
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("2C 02")});
    EXPECT_FALSE(view.IsDeathCountdownRunning());
    // With the countdown over, the world is drawn again.
    EXPECT_GT(Frame(), 0);
}

TEST_F(World3D, TheDeathVignetteStaysOverTheGhostAndGoesWhenThePlayerLivesAgain)
{
    const std::unique_ptr<DeviceTexture> vignette = LoadMapsPicture(device, "Death_Vignette.tga");
    ASSERT_NE(vignette, nullptr);
    view.deathVignette = vignette.get();
    view.CreateDeathVignette();
    // Thirty-one steps are just enough to end the countdown, after which the vignette is laid over
    // the drawn world.
    for (int step = 0; step < 31; ++step)
        view.TickDeathVignette();
    ASSERT_FALSE(view.IsDeathCountdownRunning());
    // The player is still alive in this frame. If being alive were enough to remove the vignette,
    // it would go before the ghost was ever seen.
    Frame();
    EXPECT_TRUE(view.IsDeathVignetteShown()) << "the server has not made the ghost yet";
    GetPlayer().SetDead(true);
    Frame();
    EXPECT_TRUE(view.IsDeathVignetteShown());
    // Only now, alive after having been dead, does the player make the vignette go.
    GetPlayer().SetDead(false);
    Frame();
    EXPECT_FALSE(view.IsDeathVignetteShown());
}

TEST_F(World3D, ARightDoubleClickWalksToThePlaceAndSaysSoInTheProgramsOwnWords)
{
    // Walking to a place by double click depends on this setting, so the test turns it on itself.
    PlaySettings::Get().allowPathfind = true;
    CItem& apple = Drop(SampleArt::kApple, Beside(SamplePlace::kStart, 2, 2));
    Frame();
    view.OnRightDoubleClick(ViewPointOf(apple));
    const std::vector<OverheadText> said = overhead.GetTexts(GetPlayer());
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().text, GetClilocString(3000064));
    EXPECT_EQ(said.back().hue, 945);
    // The path is planned at once but not walked yet, as no logic has run since the click.
    EXPECT_FALSE(PathWalker::Get().path.empty());
}

TEST_F(World3D, PickingFollowsThePixelsAndPrefersWhatStandsInFront)
{
    CItem& apple = Drop(SampleArt::kApple, Beside(SamplePlace::kStart, 2, 2));
    Frame();
    const Point on = ViewPointOf(apple);
    EXPECT_EQ(view.PickObjectAt(on), &apple);
    // The screen rectangle of a picture is in world pixels, so the scroll is taken off to get a
    // point in the view.
    const Rect rect = apple.View().GetScreenRect().Moved(-view.Scroll());
    // The corner of the rectangle is transparent in the art: the land beneath is found instead.
    CDrawable* corner = view.PickObjectAt({rect.left, rect.top});
    EXPECT_NE(corner, &apple);
    // With true as the second argument the rectangle alone decides and transparent pixels count as
    // a hit.
    EXPECT_EQ(view.PickObjectAt({rect.left, rect.top}, true), &apple);
    CItem& front = Drop(SampleArt::kApple, Beside(SamplePlace::kStart, 3, 3));
    // It is made on another tile and then moved, so it comes after the apple on the shared tile.
    front.MoveTo(apple.Position());
    Frame();
    EXPECT_EQ(view.PickObjectAt(on), &front) << "the later of two on one tile is drawn, and picked, first";
    // Asking for land looks past both apples to the tile beneath them.
    EXPECT_NE(view.PickLandTileAt(on), nullptr);
}

TEST_F(World3D, TheMouseWalksBySectorsClockwiseFromTheTop)
{
    // The sectors are counted around the middle of the view, so the offsets below are directions
    // from there.
    const Point centre{400, 300};
    struct Case {
        Point offset;
        int sector;
    };
    // Each sector is an eighth of a turn. y grows downwards, so 0, -100 is straight up and sector
    // 0, and 100, 0 to the right is sector 2.
    for (const Case c : {Case{{0, -100}, 0}, Case{{100, -100}, 1}, Case{{100, 0}, 2}, Case{{100, 100}, 3},
                         Case{{0, 100}, 4}, Case{{-100, 100}, 5}, Case{{-100, 0}, 6}, Case{{-100, -100}, 7}})
        EXPECT_EQ(view.GetWalkSector(centre + c.offset), c.sector) << c.offset.x << "," << c.offset.y;
}

/// The player's step offset after each of six logic ticks of a step east, drawn so many frames a tick.
std::vector<Point> WalkEast(Town3D& town, int framesPerLogicTick)
{
    // Time passes first so that nothing from before holds up the new step.
    town.Advance(1000);
    RestartWalking(SamplePlace::kStart);
    GetPlayer().direction = kEast; // so the request is a step, not a turn
    town.RunLogic();
    RequestWalkStep(OctantOfDirection(kEast), Pace::Walk);
    // Plays the server's part by accepting the step just queued, which is found by its sequence
    // number. The request must have been queued, or back would have no element to give.
    ConfirmWalkStep(town.world.walk.queue.back().sequence);
    std::vector<Point> offsets;
    for (int tick = 0; tick < 6; ++tick) {
        // The frames come before the logic tick, so if drawing moved the player, the offsets would
        // differ with the number of frames.
        for (int frame = 0; frame < framesPerLogicTick; ++frame)
            town.Frame();
        town.RunLogic();
        // Read after the tick, so the first entry is the offset one tick into the step.
        offsets.push_back(GetPlayer().stepOffset);
    }
    return offsets;
}

// 76 ms a logic tick: 30 frames a second give 2 to a tick, 300 give 23. The step is the same in both.
const std::vector<Point> kStepEast{{5, 5}, {11, 11}, {16, 16}, {0, 0}, {0, 0}, {0, 0}};

TEST_F(World3D, AStepAtThirtyFramesASecond)
{
    // A tile is 22 pixels on the screen and is crossed in four ticks of 5.5: that makes 5, 11 and
    // 16 in whole pixels, and 0 once the step is done.
    EXPECT_EQ(WalkEast(*this, 2), kStepEast);
}

TEST_F(World3D, AStepAtThreeHundredFramesASecond)
{
    // More than ten times the frames of the test before, yet the same list: the logic ticks alone
    // carry the step.
    EXPECT_EQ(WalkEast(*this, 23), kStepEast);
}

TEST_F(World3D, TheSizeOfTheViewAndItsZoomKeepTheirLimits)
{
    view.SetGameViewSize(150);
    // The width is raised to at least 200 and the height follows at three quarters of it.
    EXPECT_EQ(view.GetViewSize(), (Size{200, 150}));
    view.SetGameViewSize(2000);
    // The width is cut to 1024 at most, with the same proportions.
    EXPECT_EQ(view.GetViewSize(), (Size{1024, 768}));
    EXPECT_NEAR(view.GetMaxZoom(), 800 * CSceneView::kBaseHeightPerPixel, 0.01F);
    // Back to a width of 800, for which the reset zoom is also the farthest one allowed; the
    // callback below is told this value as its limit.
    view.SetGameViewSize(800);
    view.ResetZoom();
    const float full = view.GetZoom();
    view.OnWheel(30);
    EXPECT_NEAR(view.GetZoom(), full - 0.25F, 0.001F);
    // Eight times the wheel movement of the first call moves the zoom only twice as far, 0.5 after
    // 0.25.
    view.OnWheel(240);
    EXPECT_NEAR(view.GetZoom(), full - 0.75F, 0.001F);
    float told = 0.0F;
    view.zoomChanged = [&](float zoom, float limit) {
        told = zoom;
        EXPECT_NEAR(limit, full, 0.001F);
    };
    // Below the nearest zoom allowed, so it is raised to kMinZoom before the callback hears of it.
    view.SetZoom(1.0F);
    EXPECT_NEAR(view.GetZoom(), CGameView3D::kMinZoom, 0.001F);
    EXPECT_NEAR(told, CGameView3D::kMinZoom, 0.001F) << "the sliders hear of the zoom that was set, not the one asked";
}

} // namespace

namespace {

TEST(MobileFacing, AMobileTurnsTheShorterWayAcrossTheTurnAndNoFasterThanSixPiASecond)
{
    // Directions 7 and 0 are neighbours, but their numbers lie at the two ends, which is where a
    // plain subtraction would turn almost all the way round.
    const float west = CMobile3D::FacingAngle(7);
    const float north = CMobile3D::FacingAngle(0);
    // The remainder brings the difference between minus pi and pi, so its sign is the shorter way
    // to turn.
    const float way = std::remainder(north - west, 2.0F * std::numbers::pi_v<float>);
    EXPECT_LT(std::fabs(way), std::numbers::pi_v<float> / 2) << "a small part of a turn, not nearly all of it";

    const float step = CMobile3D::TurnTowards(west, north, 1.0F / 60);
    const float turned = std::remainder(step - west, 2.0F * std::numbers::pi_v<float>);
    // In a sixtieth of a second the turn may cover 6 pi / 60, about 0.31, or the rest of the way
    // if that is less, with the sign of the shorter way.
    EXPECT_NEAR(turned, std::copysign(std::min(CMobile3D::kTurnSpeed / 60, std::fabs(way)), way), 1e-4F);
    // Two radians more make the way longer than one step can cover, so this result is the bare
    // speed limit.
    const float slow = CMobile3D::TurnTowards(west, north + 2.0F, 1.0F / 60);
    EXPECT_NEAR(std::fabs(std::remainder(slow - west, 2.0F * std::numbers::pi_v<float>)), CMobile3D::kTurnSpeed / 60,
                1e-4F)
        << "no faster than six pi a second";
    // A whole second would allow three full turns, so the angle must stop at the target and not
    // run past it.
    EXPECT_FLOAT_EQ(CMobile3D::TurnTowards(west, north, 1.0F), north) << "arrives and stops";
    // No time passes here, yet a difference this small is closed, which ends a turn instead of
    // leaving a tiny rest for ever.
    EXPECT_FLOAT_EQ(CMobile3D::TurnTowards(north, north + 0.000001F, 0.0F), north + 0.000001F) << "snaps when close";
}

/// The characters' nodes hold on to the models, so the models are made after the world and go after it.
struct ModelsOutliveTheWorld {
    std::optional<SampleModels> models;
};

struct Models3D : ModelsOutliveTheWorld, World3D {
    // The models need the device of the world, so they are filled in here, when both bases exist.
    // The order of the bases matters: the first is destroyed last, after the nodes that use the
    // models.
    Models3D() { models.emplace(device); }
};

TEST_F(Models3D, AMobileStandsAsItsBodysModelAtItsScaleOnItsTilesSprite)
{
    ::World3D::UseModels(presenter, models->manager);
    CMobile& man = Spawn(SampleBody::kMan, Beside(SamplePlace::kStart, 2, 1), kSouth);
    Frame();
    const auto& picture = static_cast<const CMobile3D&>(man.View());
    ASSERT_NE(picture.Model(), nullptr);
    EXPECT_TRUE(picture.Model()->Has(SceneFlag::kVisible));
    // The node's position is the point between its feet, so it has to project to the same pixel
    // where the flat picture anchors the mobile.
    const Vector3 feet = view.View().ProjectToScreen(picture.Model()->GetPosition()).screen;
    const Point expected = GetMobileAnchor(man) - view.Scroll();
    EXPECT_NEAR(feet.x, static_cast<float>(expected.x), 0.05F);
    EXPECT_NEAR(feet.y, static_cast<float>(expected.y), 0.05F);

    // Turned to face its way, the figure keeps the scale of the model list.
    ASSERT_TRUE(picture.Model()->As<CGrannyModelNode>() != nullptr);
    auto& node = const_cast<CGrannyModelNode&>(static_cast<const CGrannyModelNode&>(*picture.Model()));
    float x = 0, y = 0, z = 0;
    models->manager.GetModelScale(SampleBody::kMan, x, y, z);
    // With a scale of 1 the comparison below would hold even if the scale had been lost.
    ASSERT_NE(y, 1.0F);
    const int head = node.FindBone("Bip01 Head");
    ASSERT_GE(head, 0);
    // The head's height above the node in the scene must be its height in the model times the y
    // scale; turning about the upright axis does not change it.
    EXPECT_NEAR(node.GetBoneWorldPosition(head).y - node.GetPosition().y, y * node.GetBonePosition(head).y, 1e-3F);
}

TEST_F(Models3D, ACharacterWearsItsLayersAndPlaysStandingAndItsActions)
{
    ::World3D::UseModels(presenter, models->manager);
    CMobile& man = Spawn(SampleBody::kMan, Beside(SamplePlace::kStart, 2, 1), kSouth);
    Frame();
    const auto& picture = static_cast<const CMobile3D&>(man.View());
    ASSERT_NE(picture.Model(), nullptr);
    ASSERT_TRUE(picture.Model()->As<CGrannyModelNode>() != nullptr);
    const auto& node = static_cast<const CGrannyModelNode&>(*picture.Model());
    EXPECT_TRUE(node.HasBodyParts()) << "a human is drawn as its parts";
    // Kept to compare with once the shirt is on, as a garment replaces the parts it covers.
    const std::size_t bareParts = node.BodyParts().size();
    const int standing = picture.ShownAction();
    EXPECT_EQ(standing, 4) << "a man who has not stepped stands idle";

    // A shirt goes on, and hides the bare torso; a layer past the model layers is left off.
    CItem& shirt = CreateItem(kItemSerialBit | 900, SampleArt::kShirt);
    // 5 is the layer of the shirt, and one that the model has a place for.
    ASSERT_TRUE(shirt.AttachToMobile(man, 5));
    Frame();
    EXPECT_FALSE(node.WornList().empty());
    EXPECT_LT(node.BodyParts().size(), bareParts);
    const std::size_t worn = node.WornList().size();
    CItem& beyond = CreateItem(kItemSerialBit | 901, SampleArt::kHat);
    // Layer 27 lies past those the model can wear, so the hat belongs to the man but adds nothing
    // to the worn list.
    ASSERT_TRUE(beyond.AttachToMobile(man, 27));
    Frame();
    EXPECT_EQ(node.WornList().size(), worn);

    man.StartAnimation({.action = 9, .frameCount = 5});
    Frame();
    EXPECT_EQ(picture.ShownAction(), 9) << "the server's action plays once";
    // Stopping does not cut the action off: the next frame still shows it, and only time on the
    // models' clock brings the stand back.
    man.StopAnimation();
    Frame();
    EXPECT_EQ(picture.ShownAction(), 9) << "the swing ends before the stand";
    // Five seconds are more than the action lasts, so the frame after it can go back to standing.
    models->manager.AdvanceTime(5.0);
    Frame();
    EXPECT_EQ(picture.ShownAction(), standing);
    EXPECT_FLOAT_EQ(node.opacity, 1.0F);
    man.SetDead(true);
    Frame();
    // The model is fetched again from the picture, since node may no longer be the one shown after
    // the change to a ghost.
    ASSERT_NE(picture.Model(), nullptr);
    EXPECT_FLOAT_EQ(static_cast<const CGrannyModelNode&>(*picture.Model()).opacity, 0.6F) << "a ghost";
}

TEST_F(Models3D, AHumanIsTheManOrTheWomanByTheStatusBitAndIsMadeAnewWhenItChanges)
{
    ::World3D::UseModels(presenter, models->manager);
    CMobile& person = Spawn(SampleBody::kWoman, Beside(SamplePlace::kStart, 2, 1), kSouth);
    const auto& picture = static_cast<const CMobile3D&>(person.View());
    // Draws a frame before it looks, as the model is chosen while drawing. It gives -1 when there
    // is no model, which matches no body.
    const auto modelBody = [&] {
        Frame();
        return picture.Model() != nullptr ? static_cast<const CGrannyModelNode&>(*picture.Model()).GetModelId() : -1;
    };
    // The body says woman, but the flag decides, and it is not set yet.
    EXPECT_EQ(modelBody(), SampleBody::kMan) << "without the bit, whatever the body";
    person.SetFlags(kFemaleFlag);
    EXPECT_EQ(modelBody(), SampleBody::kWoman);
    // Another bit beside the flag must not disturb the choice, so the flag is tested alone and not
    // the whole value.
    person.SetFlags(kFemaleFlag | 0x40);
    EXPECT_EQ(modelBody(), SampleBody::kWoman);
    person.SetFlags(0);
    EXPECT_EQ(modelBody(), SampleBody::kMan);

    // Asked directly: body 987 counts as a human and follows the flag, while the wolf keeps its
    // own body whatever the flag says.
    EXPECT_EQ(GetCharacterModelBody(987, kFemaleFlag), SampleBody::kWoman) << "the staff's robe";
    EXPECT_EQ(GetCharacterModelBody(SampleBody::kWolf, kFemaleFlag), SampleBody::kWolf);
}

TEST_F(Models3D, ACharacterOnAChairSitsFacingTheWayTheChairAllows)
{
    ::World3D::UseModels(presenter, models->manager);
    const TilePos seat = Beside(SamplePlace::kStart, 2, 1);
    Drop(SampleArt::kChairEast, seat);
    // Placed on the tile of the chair but facing north, so the east checked below can only come
    // from the chair.
    CMobile& sitter = Spawn(SampleBody::kMan, seat, kNorth);
    Frame();
    const auto& picture = static_cast<const CMobile3D&>(sitter.View());
    ASSERT_NE(picture.Model(), nullptr);
    // 35 is the action shown for sitting.
    EXPECT_EQ(picture.ShownAction(), 35);
    EXPECT_FLOAT_EQ(picture.Facing(), CMobile3D::FacingAngle(kEast)) << "the chair faces east";

    // The same body and direction on a tile without a chair, to show that the chair is what makes
    // the other one sit.
    CMobile& stander = Spawn(SampleBody::kMan, Beside(SamplePlace::kStart, 2, 3), kNorth);
    Frame();
    EXPECT_NE(static_cast<const CMobile3D&>(stander.View()).ShownAction(), 35);
}

TEST_F(Models3D, AWornThingDyedAnotherHueByTheServerShowsItsNewHueOnTheModel)
{
    ::World3D::UseModels(presenter, models->manager);
    CMobile& man = Spawn(SampleBody::kMan, Beside(SamplePlace::kStart, 2, 1), kSouth);
    constexpr Serial kShirt = kItemSerialBit | 920;
    // Sends what the server sends when a thing is worn: the serial of the thing, its art, the
    // layer 5, who wears it and the hue. A second packet with the same serial updates the shirt
    // and does not add another.
    const auto wear = [&](HueId hue) {
        ReceivePacket(BeginPacket(PacketId::WornItem)
                          .U32(kShirt)
                          .U16(SampleArt::kShirt)
                          .U8(0)
                          .U8(5)
                          .U32(man.GetSerial())
                          .U16(hue));
        Frame();
        const auto& node = static_cast<const CGrannyModelNode&>(*static_cast<const CMobile3D&>(man.View()).Model());
        // Worn models are told apart by the serial of their item, so the shirt is found whatever
        // else is on the man.
        const auto found = std::ranges::find_if(
            node.WornList(), [&](const CGrannyModelNode* each) { return each->GetOwner() == kShirt; });
        // 0xFFFF stands for a shirt that is not worn. It cannot be 0, because 0 is a hue that the
        // last check asks for.
        return found != node.WornList().end() ? (*found)->GetHue() : HueId{0xFFFF};
    };
    ASSERT_EQ(wear(SampleHue::kRed), SampleHue::kRed);
    // Only the hue changes: the same model stays on, in the new colour.
    EXPECT_EQ(wear(SampleHue::kBlue), SampleHue::kBlue);
    // Hue 0 has to arrive too, taking the dye off and not leaving the blue in place.
    EXPECT_EQ(wear(0), 0);
}

TEST_F(Models3D, TheHiddenShowGreyAndThePointedAtTheirStandingOverTheirOwnHues)
{
    ::World3D::UseModels(presenter, models->manager);
    CMobile& man = Spawn(SampleBody::kMan, Beside(SamplePlace::kStart, 2, 1), kSouth);
    CItem& shirt = CreateItem(kItemSerialBit | 910, SampleArt::kShirt);
    // Set before the shirt is put on, so its own hue is known when later hues cover it.
    shirt.hue = SampleHue::kRed;
    ASSERT_TRUE(shirt.AttachToMobile(man, 5));
    Frame();
    const auto& picture = static_cast<const CMobile3D&>(man.View());
    ASSERT_NE(picture.Model(), nullptr);
    const auto& node = static_cast<const CGrannyModelNode&>(*picture.Model());
    const auto found = std::ranges::find_if(
        node.WornList(), [&](const CGrannyModelNode* each) { return each->GetOwner() == shirt.GetSerial(); });
    ASSERT_NE(found, node.WornList().end());
    const CGrannyModelNode& worn = **found;
    // These models colour every hue white, so the worn model's own hue tells.
    EXPECT_EQ(worn.GetHue(), SampleHue::kRed);
    EXPECT_EQ(picture.OverrideHue(), 33770) << "a human's plain value";

    // The hidden flag makes the grey cover the whole figure, so both the override and the worn
    // shirt must show it.
    man.SetFlags(0x80);
    Frame();
    EXPECT_EQ(picture.OverrideHue(), kGhostHue);
    EXPECT_EQ(worn.GetHue(), kGhostHue);
    man.SetFlags(0);
    Frame();
    // The grey lay over the item's hue without replacing it, so the red returns by itself.
    EXPECT_EQ(worn.GetHue(), SampleHue::kRed) << "its own hue again";

    // The last target shows its standing.
    TargetMode::Get().lastTarget = LastTarget{.serial = man.GetSerial()};
    Frame();
    EXPECT_EQ(picture.OverrideHue(), GetNotorietyHue(&man));
    // Cleared before the next case, because the target mode is shared and would go on colouring
    // the man.
    TargetMode::Get().lastTarget.reset();
    Frame();
    EXPECT_EQ(picture.OverrideHue(), 33770);

    // So does the vendor whose wares the buying window shows, and only while it is open.
    commerce.buyingFrom = man.GetSerial();
    Frame();
    EXPECT_EQ(picture.OverrideHue(), GetNotorietyHue(&man));
    commerce.buyingFrom = 0;
    Frame();
    EXPECT_EQ(picture.OverrideHue(), 33770);

    // At war, the mobile under the mouse shows its standing; the player under it never does.
    CPlayerMobile& player = GetPlayer();
    // Only the war mode differs from the frames before, in which the mouse changed nothing about
    // his hue.
    player.warMode = true;
    view.OnMouseMove(ViewPointOf(man));
    Frame();
    EXPECT_EQ(picture.OverrideHue(), GetNotorietyHue(&man));
    view.OnMouseMove(ViewPointOf(player));
    // Makes sure the player really is under the mouse; otherwise the plain hue below would prove
    // nothing.
    ASSERT_EQ(view.PickObjectAt(ViewPointOf(player)), &player);
    Frame();
    // The man is no longer pointed at, so he too goes back to the plain value.
    EXPECT_EQ(picture.OverrideHue(), 33770);
    EXPECT_EQ(static_cast<const CMobile3D&>(player.View()).OverrideHue(), 33770);
    player.warMode = false;
}

} // namespace
