/*
 * Creates effects from requests, advances them tick by tick and checks where they are, how long
 * they last and what they leave behind. Create puts an effect in the list of Effects3D or, for
 * particles on a mobile that already has a model, hangs them on that model with no list entry.
 * Step then moves, animates or ends what is listed, and a flight that explodes is replaced by its
 * blast. Mobile models exist only after a frame has been drawn, so the particle tests depend on
 * whether Frame ran before Create. Effects are freed when they leave the list, so state needed
 * afterwards is read beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client3d/scene/particle_effect_node.h"
#include "client3d/scene/world/effects_3d.h"
#include "net/packet_buffer.h"
#include "particles/ps_file.h"
#include "support/files/sample_folder.h"
#include "support/sent_packets.h"
#include "support3d/town_3d.h"
#include "world/objects/mobile.h"
#include "world/weather.h"
#include "world/world_update.h"

namespace {

constexpr int kBodyParticles = 8001; ///< Puffs of air, as the server numbers it: file 8000.

struct Effects3DTest : testing::Test, Town3D {
    Effects3DTest()
    {
        renderer.cache.deviceReady = true;
        StartParticleEffects(SampleDataFolder());
        // Mobiles stand as plain nodes here: particles follow them, bones count as bone 0.
        presenter.characterModels = [](const CMobile&) { return std::make_unique<CTransformNode>(); };
    }
    ~Effects3DTest() override
    {
        // The bases are destroyed after this body, so without the Clear the listed effects, whose
        // sprites can carry particle nodes, would outlive the particle system.
        view.Effects().Clear();
        StopParticleEffects();
    }

    Effects3D& effects = view.Effects();

    static TilePos East(int tiles) { return {SamplePlace::kStart.x + tiles, SamplePlace::kStart.y, 0}; }

    // Source serial 0 makes the start a plain place. The target may name an object as well, and
    // then the flight follows it.
    EffectRequest Flight(TilePos from, EffectEnd to, GraphicId graphic = SampleArt::kFireball)
    {
        return {.kind = EffectKind::Moving, .source = {0, from}, .target = to, .graphic = graphic, .speed = 4};
    }

    // Returns the number of the step after which the effect is no longer listed, or -1 if it
    // outlasts the limit. Only addresses are compared, so the pointer is not followed once the
    // effect has been freed.
    int StepsUntilGone(const CEffectNode* effect, int limit = 200)
    {
        for (int steps = 1; steps <= limit; ++steps) {
            effects.Step();
            if (std::ranges::none_of(effects.List(), [&](const auto& each) { return each.get() == effect; }))
                return steps;
        }
        return -1;
    }

    CTransformNode* ModelOf(CMobile& mobile)
    {
        Frame(); // the model is made as the mobile is first drawn
        return static_cast<CDrawable3D&>(mobile.View()).GetModelNode();
    }
};

// Follows one flight from creation to the end of its blast: the path is split into equal moves,
// the sprite is turned along it, and the last step swaps the flight for an explosion at the target
// tile.
TEST_F(Effects3DTest, AFlightToAPlaceMovesByItsStepsAndExplodesIntoTheBlast)
{
    EffectRequest request = Flight(SamplePlace::kStart, {0, East(6)});
    request.explodes = true;
    effects.Create(request);
    ASSERT_EQ(effects.List().size(), 1U);
    const CEffectNode& flight = *effects.List()[0];
    // 6 tiles east is 132 pixels right and down: 186 pixels at 18 a step.
    EXPECT_EQ(flight.stepsLeft, 186 / 18 + 1);
    // 186 / 18 gives 10 moves of 13.2 pixels each. The count starts at 11, because the step after
    // the last move is the one that ends the flight.
    EXPECT_NEAR(flight.deltaX, 132.0 / 10, 1e-9);
    const double startX = flight.currentX;

    Frame();
    const int drawnBefore = static_cast<int>(device.draws.size());
    EXPECT_GT(drawnBefore, 0);
    ASSERT_TRUE(flight.sprite);
    EXPECT_TRUE(view.View().Count() == 0) << "the view empties after drawing";
    // Equal distances right and down give an eighth of a turn, and the sprite is turned by a
    // further half: about 0.785 + 3.142 = 3.927.
    EXPECT_FLOAT_EQ(flight.sprite->angle, std::atan2(132.0F, 132.0F) + 3.14159265F);

    effects.Step();
    EXPECT_DOUBLE_EQ(flight.currentX, startX + flight.deltaX);
    // One step is already done, so ten more make up the eleven.
    EXPECT_EQ(StepsUntilGone(&flight), 10);

    // The blast is added in the same step that removes the flight, so the list holds one effect
    // again and not none.
    ASSERT_EQ(effects.List().size(), 1U) << "the blast";
    const CEffectNode& blast = *effects.List()[0];
    EXPECT_EQ(blast.firstGraphic, Effects3D::kExplosionGraphic);
    EXPECT_FLOAT_EQ(blast.alpha, 0.7F);
    EXPECT_EQ(blast.targetTile, East(6));
    EXPECT_EQ(StepsUntilGone(&blast), Effects3D::kExplosionTicks);
}

TEST_F(Effects3DTest, AShortFlightArrivesAtOnceAndAFlightWithoutArtEndsAtItsFirstStep)
{
    // Start and target are the same tile, so the distance is 0 and 0 / 18 would leave no move to
    // divide the path by. It is raised to one move, and the ending step makes two.
    effects.Create(Flight(SamplePlace::kStart, {0, SamplePlace::kStart}));
    EXPECT_EQ(effects.List()[0]->stepsLeft, 2) << "one step, never none";
    EXPECT_EQ(StepsUntilGone(effects.List()[0].get()), 2);

    // The same path as the eleven-step flight above, so ending after one step is due to the
    // missing picture.
    effects.Create(Flight(SamplePlace::kStart, {0, East(6)}, 0x4000)); // art id 0x8000: none
    EXPECT_EQ(StepsUntilGone(effects.List()[0].get()), 1);
    EXPECT_TRUE(effects.List().empty()) << "no blast without explode";
}

TEST_F(Effects3DTest, RainFallingEveryTickLeavesTheFlightsInTheAir)
{
    effects.Create(Flight(SamplePlace::kStart, {0, East(6)}));
    SetWeather(WeatherType::Snow, 20);
    // Effects3D is not stepped here, so the weather is the only thing that could take the flight
    // out of the list.
    for (int tick = 0; tick < 3; ++tick)
        UpdateWeather();
    StopWeather();
    EXPECT_EQ(effects.List().size(), 1U) << "the 3D view draws no weather, and its flights have nothing to do with it";
}

TEST_F(Effects3DTest, AProjectileAtAMovingMobileReaimsAndHitsItWithin24Pixels)
{
    CMobile& wolf = Spawn(SampleBody::kWolf, East(5), 0);
    EffectRequest request = Flight(SamplePlace::kStart, {wolf.GetSerial(), wolf.Position()});
    effects.Create(request);
    const CEffectNode& flight = *effects.List()[0];
    EXPECT_EQ(flight.targetObject, wolf.GetSerial());
    // Towards a mobile the same speed 4 gives 14 pixels a step, against the 18 towards a place.
    EXPECT_NEAR(std::hypot(flight.deltaX, flight.deltaY), (4 + 3) * 2, 1e-9);
    const double firstDeltaY = flight.deltaY;

    effects.Step();
    // The server moves the wolf one tile up the map, which lies higher on the screen; the next
    // step must aim there and so lower the vertical part of the move.
    UpdateObjectFromServer({.serial = wolf.GetSerial(),
                            .graphic = wolf.graphic,
                            .position = {SamplePlace::kStart.x + 5, SamplePlace::kStart.y - 1, 0}});
    RunLogic(5);
    // Without this check a wolf that had not begun to walk would make the comparison below
    // meaningless.
    ASSERT_NE(wolf.Position(), East(5));
    effects.Step();
    EXPECT_LT(flight.deltaY, firstDeltaY) << "turned towards the wolf's new tile";

    double lastX = 0;
    double lastY = 0;
    int steps = 0;
    // Position and aim are copied before each step, since the hit frees the effect. The copies
    // from the step that emptied the list are then held against the hit distance, separately for
    // each axis. The counter ends the loop if the flight never arrives, and the check after it
    // then fails.
    while (!effects.List().empty() && steps++ < 100) {
        lastX = effects.List()[0]->currentX;
        lastY = effects.List()[0]->currentY;
        const Point aim = effects.List()[0]->targetPixel;
        effects.Step();
        if (effects.List().empty()) {
            EXPECT_LE(std::abs(lastX - aim.x), Effects3D::kHitDistance);
            EXPECT_LE(std::abs(lastY - aim.y), Effects3D::kHitDistance);
        }
    }
    EXPECT_TRUE(effects.List().empty());

    effects.Create(Flight(SamplePlace::kStart, {wolf.GetSerial(), wolf.Position()}));
    // The notice alone removes the effect, with no step in between.
    presenter.OnMobileDestroyed(wolf);
    EXPECT_TRUE(effects.List().empty()) << "an effect forgets a mobile that goes";
}

// A fixed effect counts down its duration while the picture number runs up and down between first
// and last. The apple has no animation of its own, so the test sets a longer run by hand.
TEST_F(Effects3DTest, AFixedEffectLastsItsDurationAndPingPongsThroughItsFrames)
{
    effects.Create({.kind = EffectKind::Fixed,
                    .target = {0, SamplePlace::kStart},
                    .graphic = SampleArt::kApple,
                    .speed = 10,
                    .duration = 10,
                    .bounce = true});
    CEffectNode& effect = *effects.List()[0];
    ASSERT_FALSE(effect.animated);
    EXPECT_EQ(effect.frameDelay, 1);
    effect.lastGraphic = effect.firstGraphic + 2; // a run of three pictures
    std::vector<int> shown;
    for (int tick = 0; tick < 6; ++tick) {
        effects.Step();
        // The step may have freed the effect, so it is read only while something is listed.
        if (!effects.List().empty())
            shown.push_back(effect.currentGraphic - effect.firstGraphic);
    }
    // The end pictures are not shown twice on the turn: 1, 2, back over 1 to 0, then up again.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 0, 1, 2}));
    // Six steps were taken in the loop, and 6 + 4 is the requested duration of 10.
    EXPECT_EQ(StepsUntilGone(&effect), 4) << "ten ticks in all";

    // A duration of 0 still lasts a tick, and speeds above 10 do not wrap the frame delay.
    effects.Create(
        {.kind = EffectKind::Fixed, .target = {0, SamplePlace::kStart}, .graphic = SampleArt::kApple, .speed = 200});
    EXPECT_EQ(effects.List()[0]->frameDelay, 1);
    EXPECT_EQ(StepsUntilGone(effects.List()[0].get()), 1);
}

TEST_F(Effects3DTest, AnEffectOnAnItemEndsWhenTheItemIsDeleted)
{
    CItem& apple = Drop(SampleArt::kApple, East(2));
    effects.Create({.kind = EffectKind::Attached,
                    .source = {apple.GetSerial(), apple.Position()},
                    .graphic = SampleArt::kSparkle,
                    .duration = 20});
    ASSERT_EQ(effects.List().size(), 1U);
    // A step with the item still there shows that the later end comes from the deletion and not
    // from the attachment itself.
    effects.Step();
    ASSERT_EQ(effects.List().size(), 1U) << "it lasts its duration while the item is there";
    apple.Release();
    // Unlike a mobile, which is dropped on notice, the item is found missing at the next step.
    effects.Step();
    EXPECT_TRUE(effects.List().empty());
}

// Takes one request through its two ways of attaching, then through removal. Asked for before the
// model exists, the particles wait and get a key with the follow marker; asked for afterwards,
// they hang at once under a bone number. That difference in the key decides which of the two a
// removal takes off.
TEST_F(Effects3DTest, ParticlesOnAMobileWaitForItsModelHangOnItAndComeOffWith9999)
{
    CMobile& wolf = Spawn(SampleBody::kWolf, East(2), 0);
    const EffectRequest onWolf{.kind = EffectKind::Attached,
                               .source = {wolf.GetSerial(), wolf.Position()},
                               .graphic = 1,
                               .duration = 20,
                               .particles = {.effect = kBodyParticles, .item = wolf.GetSerial(), .layer = 3}};
    effects.Create(onWolf);
    ASSERT_EQ(effects.List().size(), 1U);
    // The wolf has not been drawn since it was spawned, so there is no model to hang anything on.
    EXPECT_EQ(effects.List()[0]->waiting, CEffectNode::Waiting::ForModel);

    CTransformNode* model = ModelOf(wolf);
    ASSERT_NE(model, nullptr);
    effects.Step();
    EXPECT_TRUE(effects.List().empty()) << "the particles stay on the model, the effect goes";
    ASSERT_EQ(model->Children().size(), 1U);
    // Keys hold the file's number, one below the server's: 8001 is stored as 8000.
    EXPECT_EQ(model->Children()[0]->GetEffectKey(), (EffectKey{kBodyParticles - 1, CParticleEffectNode::kFollowTarget}))
        << "waited for, they follow the model";
    EXPECT_TRUE(model->Children()[0]->Has(SceneFlag::kLinearFilter));

    // Once the model is there they hang on the bone at once.
    effects.Create(onWolf);
    EXPECT_TRUE(effects.List().empty());
    ASSERT_EQ(model->Children().size(), 2U);
    EXPECT_EQ(model->Children()[1]->GetEffectKey(), (EffectKey{kBodyParticles - 1, 0}));

    // Bone indexes beyond the six names count as bone 0, so 200 names the same effect as 3 does.
    EffectRequest off = onWolf;
    // This value in the explode field turns the same request into a removal. Layer 200 resolves to
    // bone 0, so the second child goes and the one that follows the model stays.
    off.particles.explodeEffect = Effects3D::kRemoveParticles;
    off.particles.layer = 200;
    effects.Create(off);
    ASSERT_EQ(model->Children().size(), 1U);
    EXPECT_EQ(model->Children()[0]->GetEffectKey()->bone, CParticleEffectNode::kFollowTarget);
    EXPECT_TRUE(effects.List().empty()) << "taking particles off makes nothing";

    off.particles.flags = 1;
    // The removal marker is taken out again, so the unchanged count can only come from the flag.
    off.particles.explodeEffect = 0;
    effects.Create(off);
    EXPECT_EQ(model->Children().size(), 1U) << "flag bit 0 asks for no particles";
    EXPECT_TRUE(effects.List().empty());
}

TEST_F(Effects3DTest, ParticlesAtAPlaceRideTheSpriteAndTheEffectEndsWithThem)
{
    const EffectRequest request{.kind = EffectKind::Fixed,
                                .target = {0, East(1)},
                                .graphic = 0,
                                .duration = 5,
                                .particles = {.effect = kBodyParticles}};
    effects.Create(request);
    ASSERT_EQ(effects.List().size(), 1U);
    const CEffectNode& effect = *effects.List()[0];
    // There is no mobile to wait for: the particles are children of the effect's own sprite, and
    // the effect lives until they are gone.
    EXPECT_EQ(effect.waiting, CEffectNode::Waiting::AfterLocationParticles);
    ASSERT_TRUE(effect.sprite);
    EXPECT_FALSE(effect.sprite->Has(SceneFlag::kVisible)) << "graphic 0 shows only its particles";
    ASSERT_EQ(effect.sprite->Children().size(), 1U);

    // Graphic 0 with a third value of 0 never advances: it lasts as long as its particles.
    effects.Step();
    EXPECT_EQ(effects.List().size(), 1U);
    // Removing the child by hand stands for particles that have run out. The cast is allowed
    // because the listed effect itself is not const; only this reference to it is.
    const_cast<CEffectNode&>(effect).sprite->RemoveChildByKey({kBodyParticles - 1, CParticleEffectNode::kFollowTarget});
    effects.Step();
    EXPECT_TRUE(effects.List().empty());
}

TEST_F(Effects3DTest, AProjectileThatHitsAMobileBurstsIntoParticlesAtItsPelvis)
{
    CMobile& wolf = Spawn(SampleBody::kWolf, East(1), 0);
    // The model has to exist before the hit, or the burst would have to wait for it.
    CTransformNode* model = ModelOf(wolf);
    ASSERT_NE(model, nullptr);
    EffectRequest request = Flight(SamplePlace::kStart, {wolf.GetSerial(), wolf.Position()});
    request.explodes = true;
    request.particles = {.effect = kBodyParticles, .explodeEffect = kBodyParticles};
    effects.Create(request);
    ASSERT_EQ(effects.List().size(), 1U);
    ASSERT_TRUE(effects.List()[0]->sprite);
    EXPECT_EQ(effects.List()[0]->sprite->Children().size(), 1U) << "the flight trails its own particles";
    StepsUntilGone(effects.List()[0].get());
    ASSERT_EQ(model->Children().size(), 1U);
    EXPECT_EQ(model->Children()[0]->GetEffectKey()->effect, kBodyParticles - 1);
}

TEST_F(Effects3DTest, TheServersStatusByteWrapsTheModelInParticlesUntilItIsCleared)
{
    // The byte is the extended status's dead flag, so the model is made again for the ghost: count on the new one.
    CMobile& wolf = Spawn(SampleBody::kWolf, East(1), 0);
    // Sends one status byte, draws a frame and counts the visible status particles on the model.
    // The model is fetched anew each time, because an earlier pointer may belong to one that has
    // been replaced. -1 means no model, so a missing model cannot pass for the expected 0.
    const auto status = [&](std::uint8_t flag) {
        ReceivePacket(BeginExtendedPacket(ExtendedCommand::ExtendedStatus).U8(1).U32(wolf.GetSerial()).U8(flag));
        CTransformNode* model = ModelOf(wolf);
        return model == nullptr ? -1 : std::ranges::count_if(model->Children(), [](const auto& child) {
            return child->GetEffectKey() == EffectKey{CMobile3D::kStatusEffect, CMobile3D::kStatusEffectBone} &&
                   child->Has(SceneFlag::kVisible);
        });
    };
    // Draws the wolf once beforehand, so the first packet meets a mobile that already has its
    // model.
    ASSERT_NE(ModelOf(wolf), nullptr);
    EXPECT_EQ(status(1), 1);
    EXPECT_EQ(status(1), 1) << "the same byte again changes nothing";
    EXPECT_EQ(status(0), 0);
}

} // namespace
