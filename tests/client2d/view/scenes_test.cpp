// Each scene checks a little and leaves a screenshot for a person to look at.
#include <gtest/gtest.h>

#include "client2d/view/light/light_pass.h"
#include "client2d/view/picking.h"
#include "client_support/drawn_town.h"
#include "pixels/colour.h"
#include "settings/world_view_settings.h"
#include "support/pixels/screenshot.h"
#include "world/appearance/seats.h"
#include "world/objects/clip_heights.h"
#include "world/objects/direction.h"

namespace {

struct Scenes : testing::Test, DrawnTown {
    // Returns the frame itself and not a copy, so pixels to be compared later must be read before
    // the next frame is composed.
    Surface Shoot(std::string_view name)
    {
        const Surface frame = Frame();
        SaveScreenshot(name, frame);
        return frame;
    }

    /// The mean colour around a point.
    static Pixel Average(Surface frame, Point center)
    {
        // Averaging evens out the grain of the ground, so that a change of light shows rather than
        // a single texel.
        int red = 0, green = 0, blue = 0;
        for (int i = 0; i < 64; ++i) {
            // Walks an 8 x 8 block from -4 to +3 on each axis: i = 10 reads the offset (-2, -3).
            // The centre must lie at least four pixels inside the frame.
            const Pixel pixel = frame.Get(center + Point{i % 8 - 4, i / 8 - 4});
            red += RedOf(pixel), green += GreenOf(pixel), blue += BlueOf(pixel);
        }
        return Rgb555(red / 64, green / 64, blue / 64);
    }

    static TilePos Beside(TilePos tile, int dx, int dy) { return {tile.x + dx, tile.y + dy, tile.z}; }
};

TEST_F(Scenes, NightIsDarkExceptUnderLampsOfTheirOwnColour)
{
    Shoot("town_day");
    SetGlobalLight(24);
    Shoot("town_night");
    Teleport(SamplePlace::kPierEnd);
    Shoot("quay_night");

    Teleport(SamplePlace::kFreePlot);
    const TilePos spot = Beside(SamplePlace::kFreePlot, 4, 0);
    const Point ground = ViewPointOf(spot) + Point{14, 4};
    // Measured before the lamp exists, at the same point as later, so that the difference is the
    // lamp's own light.
    const Pixel unlit = Average(Frame(), ground);
    CItem& lamp = Drop(SampleArt::kRedLamp, spot);
    // For a lamp the direction field selects the light it casts.
    lamp.direction = SampleLight::kLarge;
    const Pixel lit = Average(Frame(), ground);
    // Red light raises only the red part and leaves green as it was. With coloured lighting off,
    // the same lamp raises green as well.
    EXPECT_GT(RedOf(lit), RedOf(unlit));
    EXPECT_EQ(GreenOf(lit), GreenOf(unlit));

    WorldViewSettings::Get().coloredLighting = false;
    EXPECT_GT(GreenOf(Average(Frame(), ground)), GreenOf(unlit));
    Drop(SampleArt::kApple, {spot.x + 1, spot.y + 1, 5});
    EXPECT_EQ(Average(Frame(), ground), unlit) << "anything above it on the tile in front shuts a light in";
}

TEST(AmbientDarkness, NeverGrowsWithPersonalLight)
{
    Environment environment;
    environment.globalLight = 20;
    EXPECT_EQ(GetAmbientDarkness(environment, true, false), 20);
    EXPECT_EQ(GetAmbientDarkness(environment, true, true), 30);
    EXPECT_EQ(GetAmbientDarkness(environment, false, true), 24);
    for (const bool coloured : {true, false}) {
        // Starting from the maximum makes the first comparison check the upper bound too.
        int before = kMaxDarkness;
        // The field itself is the counter, from 0 to 31, and starts again at 0 for the second
        // lighting mode. The three values above are therefore read before the loop touches it.
        for (environment.personalLight = 0; environment.personalLight <= 31; ++environment.personalLight) {
            const int darkness = GetAmbientDarkness(environment, coloured, true);
            EXPECT_LE(darkness, before);
            before = darkness;
        }
    }
}

TEST_F(Scenes, TheRoofLiftsIndoorsAndPeopleThereAreHiddenFromOutside)
{
    // The player is still outdoors: the guest in the inn is culled and no height is cut off. Both
    // change once the player is inside.
    CMobile& guest = SpawnPerson(SamplePlace::kChair, kNorth);
    EXPECT_TRUE(guest.IsCulled());
    EXPECT_EQ(ClipHeights::Get().staticClipZ, kNoRoofZ);

    Teleport(SamplePlace::kInsideInn);
    Shoot("inn_ground_floor");
    EXPECT_FALSE(guest.IsCulled());
    EXPECT_EQ(ClipHeights::Get().staticClipZ, 20);
    EXPECT_NE(FindSeatUnder(guest), nullptr);

    Teleport(SamplePlace::kStairsFoot);
    // Climbs until the top is reached, for at most 40 ticks. A failed climb shows in the clip
    // heights checked afterwards.
    for (int tick = 0; tick < 40 && GetPlayer().Position() != SamplePlace::kStairsTop; ++tick) {
        if (world.walk.queue.empty())
            StartStep(kNorth);
        RunLogic();
        if (tick == 10)
            Shoot("inn_stairs");
    }
    Shoot("inn_upstairs");
    // Upstairs the cut lies above the 20 of the ground floor but still below the value for no
    // roof, since there is a roof over this floor as well.
    EXPECT_GT(ClipHeights::Get().staticClipZ, 20);
    EXPECT_LT(ClipHeights::Get().staticClipZ, kNoRoofZ);
}

TEST_F(Scenes, TheCircleShowsThePlayerThroughAWall)
{
    // Two tiles behind the inn's top edge, so that its wall is drawn over the player.
    Teleport({SamplePlace::kInn.left + 4, SamplePlace::kInn.top - 2, 0});
    const Point chest{400, 270};
    EXPECT_NE(PickObjectAtPoint(chest), &GetPlayer());
    // Both reference colours must be read before the circle is switched on. The second point, 70
    // pixels to the right and 25 down, lies outside the circle and has to keep its colour.
    const Pixel wall = Average(Frame(), chest);
    const Pixel outsideCircle = Frame().Get({470, 295});
    WorldViewSettings::Get().useCircleTrans = true;
    const Surface frame = Shoot("transparency_circle");
    EXPECT_NE(Average(frame, chest), wall);
    EXPECT_EQ(frame.Get({470, 295}), outsideCircle);
    // Picking follows the picture: the wall no longer takes the point where the player shows
    // through.
    EXPECT_EQ(PickObjectAtPoint(chest), &GetPlayer());
}

TEST_F(Scenes, FoliageFadesOnlyWhileItCoversThePlayer)
{
    Teleport(SamplePlace::kFreePlot);
    Drop(SampleArt::kOakTrunk, Beside(SamplePlace::kFreePlot, 2, 2));
    CItem& leaves = Drop(SampleArt::kOakLeaves, Beside(SamplePlace::kFreePlot, 2, 2));
    Teleport(SamplePlace::kFreePlot);
    Shoot("foliage");
    // Leaves that have faded count as culled. One tile further along x the player is clear of them
    // and they come back.
    EXPECT_TRUE(leaves.IsCulled());
    Teleport(Beside(SamplePlace::kFreePlot, 3, 2));
    EXPECT_FALSE(leaves.IsCulled());
}

TEST_F(Scenes, FiguresRideSitFallAndShoot)
{
    const TilePos plot = SamplePlace::kFreePlot;
    Teleport(plot);
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        // Each rider stands two tiles on in x and two back in y, which makes a level row on the
        // screen: direction 3 is at (-4, -2) from the plot.
        CMobile& rider = SpawnPerson(Beside(plot, -10 + 2 * direction, 4 - 2 * direction), direction);
        Dress(rider, {{SampleArt::kHorseMount},
                      {SampleArt::kSword},
                      {SampleArt::kShield},
                      {SampleArt::kCloak, SampleHue::kRed},
                      {SampleArt::kHat}});
    }
    for (int side = 0; side < 4; ++side) {
        const TilePos spot = Beside(plot, -5 + side, 5 - side);
        // Relies on the graphics of the four chairs following one another, starting with the one
        // that faces east.
        Drop(static_cast<GraphicId>(SampleArt::kChairEast + side), spot);
        // All sitters arrive facing south-east and the seat decides where they look: side 1
        // expects two of the eight directions on from east, a quarter turn.
        const CMobile& sitter = SpawnPerson(spot, kSouthEast);
        EXPECT_EQ(FindNearestAnimDirection(*FindSeat(FindSeatUnder(sitter)->graphic), sitter.direction),
                  TurnDirection(kEast, 2 * side));
    }
    CMobile& troll = Spawn(SampleBody::kTroll, Beside(plot, 8, -2), kSouthWest);
    Spawn(SampleBody::kWolf, Beside(plot, 4, -4), kSouth);
    Drop(SampleArt::kCorpse, Beside(plot, 6, 3), SampleBody::kTroll);
    CCorpse& corpse = *AsCorpse(&Drop(SampleArt::kCorpse, Beside(plot, 2, 6), SampleBody::kMan));
    for (const GraphicId garment : {SampleArt::kShirt, SampleArt::kPants, SampleArt::kBoots}) {
        // Lying in the corpse is not enough for a garment to be worn, so it is also entered as
        // equipment, in the slot named by the quality in its tile data.
        CItem& item = AddContent(kItemSerialBit | ++lastSerial, garment, corpse.GetSerial());
        item.SetHue(SampleHue::kGreen);
        corpse.SetEquipment(item.GetTileData().quality, item.GetSerial());
    }
    Drop(SampleArt::kGold, Beside(plot, 3, 3), 50);

    presenter.CreateEffect(
        {.source = {kPlayer}, .target = {troll.GetSerial()}, .graphic = SampleArt::kFireball, .speed = 7});
    presenter.CreateEffect(
        {.source = {kPlayer}, .target = {.position = Beside(plot, 7, 8)}, .graphic = SampleArt::kArrow, .speed = 5});
    presenter.CreateEffect(
        {.kind = EffectKind::Attached, .source = {kPlayer}, .graphic = SampleArt::kSparkle, .duration = 20});
    // Moves the effects some way along, so that the picture catches them in flight. The lightning
    // comes after this loop and is not aged by it.
    for (int pass = 0; pass < 5; ++pass)
        UpdateEffects();
    presenter.FlashLightning(Beside(plot, 2, 11));
    Shoot("figures");
    // The fireball, the arrow, the sparkle and the lightning: none may have ended yet.
    EXPECT_EQ(effects.running.size(), 4u);
}

TEST_F(Scenes, WinterIsWhiteAndTheDeadSeeGrey)
{
    Teleport(SamplePlace::kHilltop);
    Shoot("hill");
    Teleport(SamplePlace::kFreePlot);
    const Point grass{500, 300};
    const Pixel summer = Average(Frame(), grass);

    GetPlayer().SetDead(true);
    EXPECT_TRUE(IsGrey(Shoot("dead").Get(grass)));
    // Must be undone before the winter colours are measured, since the grey view would hide them.
    GetPlayer().SetDead(false);

    SetCurrentSeason(kWinter);
    // The season is set first and the loaded blocks dropped next, so that the teleport brings the
    // land back in its winter look.
    ResetLoadedBlocks();
    Teleport(SamplePlace::kFreePlot);
    // Grass has little blue and snow has much, so a rise of more than 10 out of 31 tells them
    // apart.
    EXPECT_GT(BlueOf(Average(Frame(), grass)), BlueOf(summer) + 10);
    Teleport(SamplePlace::kBridge);
    Shoot("winter");
}

} // namespace
