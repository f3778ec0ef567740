/*
 * Renders the radar around the player and compares single pixels with the colours of land and
 * objects. Light, death, season and the canopy setting are changed between renderings, as the
 * picture depends on them. A rendering also brings the picture up to date, which is why IsOutdated
 * is asked after one.
 */
#include <gtest/gtest.h>

#include "pixels/colour.h"
#include "sample_data/catalog.h"
#include "settings/world_view_settings.h"
#include "support/core/test_world.h"
#include "support/files/sample_folder.h"
#include "world/map/map_blocks.h"
#include "world/map/radar_picture.h"
#include "world/objects/environment.h"

namespace {

constexpr int kSide = 40;

struct Radar : SampleFolderCopy, TestWorld, testing::Test {
    Radar() : TestWorld(SampleFolderCopy::Path()) { EnterAt(SamplePlace::kStart); }

    /// The colour of the tile that far from the player.
    Pixel ColourAt(Point offset)
    {
        const PixelBuffer picture({2 * kSide, 2 * kSide});
        radar.Render(picture.View(), {kSide, kSide});
        // The map is turned by 45 degrees, with the player in the middle at {40, 40}. A tile at
        // {2, -1} lands on {40 + 2 + 1, 40 + 2 - 1} = {43, 41}.
        return picture.View().Get({kSide + offset.x - offset.y, kSide + offset.x + offset.y});
    }

    Pixel LandColour(TilePoint tile) const { return colours.OfLand(GetMapCell(tile)->graphic); }

    RadarColours colours;
    RadarPicture radar{kSide};
};

} // namespace

TEST_F(Radar, ShowsLandObjectsAndTheCrossInTheLightOfTheHour)
{
    const Pixel ground = LandColour(SamplePlace::kStart.XY());
    EXPECT_EQ(ColourAt({0, 0}), ground);
    EXPECT_EQ(ColourAt({1, 0}), kWhite);
    AddItem(0x40000001, SampleArt::kApple, SamplePlace::kStart + TilePos{2, -1, 0});
    EXPECT_EQ(ColourAt({2, -1}), colours.OfStatic(SampleArt::kApple, 0));
    EXPECT_FALSE(radar.IsOutdated());

    SetGlobalLight(16);
    EXPECT_TRUE(radar.IsOutdated());
    EXPECT_EQ(ColourAt({0, 0}), DarkenPixel(ground, 16));
    // The dead see the ground undarkened, whatever the hour.
    GetPlayer().SetDead(true);
    EXPECT_EQ(ColourAt({0, 0}), ground);
    GetPlayer().SetDead(false);
    // The tables have 32 levels: a deeper night is the deepest.
    Environment::Get().globalLight = 40;
    EXPECT_EQ(ColourAt({0, 0}), DarkenRadarColour(ground, kMaxDarkness));
}

TEST_F(Radar, ReachesAcrossTheSeamOfTheMap)
{
    SetMapCenter(SamplePlace::kSeamIslet);
    // Three columns west of the islet lie beyond column 0, so the land is that of column width -
    // 3.
    EXPECT_EQ(ColourAt({-3, 0}), LandColour({MapState::Get().wrap.width - 3, SamplePlace::kSeamIslet.y}));
    EXPECT_NE(ColourAt({-3, 0}), ColourAt({-18, 0})) << "the sea";
}

TEST_F(Radar, TreesLoseTheirCanopiesInWinter)
{
    const auto paint = [this] {
        // The block is built anew from the present conditions, so no earlier picture can hide a
        // change.
        const PixelBuffer block = BuildRadarBlock({1024, 1024}, colours, RadarConditions::Now());
        return std::vector(block.Pixels().begin(), block.Pixels().end());
    };
    const std::vector<Pixel> summer = paint();
    SetCurrentSeason(kWinter);
    EXPECT_NE(paint(), summer);
    WorldViewSettings::Get().treeCanopies = true;
    EXPECT_EQ(paint(), summer);
}
