// The 3D town on Mesa, offscreen: a picture for a person to look at beside the flat program's, and a check that the
// world is drawn at all.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/particle_effect_node.h"
#include "platform/gl/gl_frame_host.h"
#include "settings/world_view_settings.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/model_pictures.h"
#include "support3d/town_3d.h"
#include "world/objects/environment.h"
#include "world/objects/world_objects.h"

namespace {

// The host, the renderer and the read-back loops all use this size, so they cannot disagree about
// the bounds of the buffer.
constexpr Size kScreen{800, 600};

/// 5-6-5 to the 5-5-5 of the pictures.
PixelBuffer ReadBackBuffer(RenderDevice& device)
{
    PixelBuffer picture(kScreen);
    const LockedPixels locked = device.LockBackBuffer();
    // When the lock yields no pixels the loop does not run, and the picture is returned as it was
    // constructed.
    for (int y = 0; locked.bits != nullptr && y < kScreen.height; ++y) {
        // The pitch counts bytes and may be larger than a row of pixels, so the row is found by
        // bytes first and only then read as 16-bit values.
        const auto* row = reinterpret_cast<const std::uint16_t*>(static_cast<const std::uint8_t*>(locked.bits) +
                                                                 static_cast<std::ptrdiff_t>(y) * locked.pitch);
        for (int x = 0; x < kScreen.width; ++x) {
            const std::uint16_t p = row[x];
            // Red moves down by one bit, green loses its lowest bit and blue stays. Pure green
            // 0x07E0 becomes 0x03E0, and white 0xFFFF becomes 0x7FFF with the top bit clear.
            picture.View().Set({x, y}, static_cast<Pixel>(((p >> 11) << 10) | (((p >> 6) & 31) << 5) | (p & 31)));
        }
    }
    device.UnlockBackBuffer();
    return picture;
}

TEST(TownPicture3D, TheSquareIsDrawnByDayAndByNight)
{
    std::string failure;
    const std::unique_ptr<FrameHost> host = OpenOffscreenGlHost(kScreen, failure);
    // A machine that cannot open a context skips the test instead of failing it.
    if (!host || !host->StartRenderer(kScreen, false))
        GTEST_SKIP() << "no OpenGL context: " << failure;
    // The device is borrowed from the host, which is declared before the town and so outlives it.
    RenderDevice& device = *host->GetDevice();
    Town3D town(&device);
    // The picture is read after EndScene, when the drawing is complete, and before PresentFrame,
    // after which the back buffer need not keep its contents.
    const auto shoot = [&](std::string_view name) {
        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        device.BeginScene();
        town.Frame();
        device.EndScene();
        PixelBuffer picture = ReadBackBuffer(device);
        SaveScreenshot(name, picture.View());
        host->PresentFrame();
        return picture;
    };
    const PixelBuffer day = shoot("town_3d_day");
    // The buffer is cleared to black, which reads back as 0, so any other value was drawn by the
    // town. One pixel in ten each way gives 80 * 60 = 4800 samples, of which more than 2400 must
    // be lit.
    int lit = 0;
    for (int y = 0; y < kScreen.height; y += 10)
        for (int x = 0; x < kScreen.width; x += 10)
            lit += day.View().Get({x, y}) != 0 ? 1 : 0;
    EXPECT_GT(lit, 80 * 60 / 2) << "most of the view shows the town";
    // The level goes to the global light and to the view's current level, so that both agree when
    // the night is drawn. That picture is saved without being checked.
    SetGlobalLight(24);
    town.view.Light().SetCurrentLevel(24);
    shoot("town_3d_night");
}

// Takes three pictures of one town, each building on what the one before left behind, so the order
// of the steps matters. The effects are still there when the see-through circle is shot.
TEST(TownPicture3D, EffectsCorpsesHuesAndTheSeeThroughCircle)
{
    std::string failure;
    const std::unique_ptr<FrameHost> host = OpenOffscreenGlHost(kScreen, failure);
    if (!host || !host->StartRenderer(kScreen, false))
        GTEST_SKIP() << "no OpenGL context: " << failure;
    RenderDevice& device = *host->GetDevice();
    RendererState renderer;
    CTextureManager textures;
    std::optional<SampleModels> models; // made after the world, to go after it
    Town3D town(&device);
    models.emplace(device);
    // The device is marked ready and announced before the particle effects start and the presenter
    // is given its models.
    town.renderer.cache.deviceReady = true;
    OnDeviceStarted();
    StartParticleEffects(SampleDataFolder());
    World3D::UseModels(town.presenter, models->manager);
    const auto shoot = [&](std::string_view name) {
        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        device.BeginScene();
        town.Frame();
        device.EndScene();
        SaveScreenshot(name, ReadBackBuffer(device).View());
        host->PresentFrame();
    };
    // The sums are ints, and braces refuse to narrow them to 16-bit coordinates without the casts.
    const auto at = [](int dx, int dy) {
        return TilePos{static_cast<std::uint16_t>(SamplePlace::kStart.x + dx),
                       static_cast<std::uint16_t>(SamplePlace::kStart.y + dy), 0};
    };

    // Hues: a recoloured apple, a tinted one, a partly hued dye tub; a course map; a wolf's corpse and a man's.
    town.Drop(SampleArt::kApple, at(1, -1)).SetHue(1160);
    town.Drop(SampleArt::kApple, at(2, -1)).SetHue(33);
    town.Drop(SampleArt::kDyeTub, at(1, 1)).SetHue(38);
    town.Drop(SampleArt::kMap, at(2, 1));
    town.Drop(SampleArt::kCorpse, at(-2, 1), SampleBody::kWolf);
    town.Drop(SampleArt::kCorpse, at(-1, 2), SampleBody::kMan);
    CMobile& wolf = town.Spawn(SampleBody::kWolf, at(3, 0), 6);
    // A second wolf has no model, and is drawn from its animation frames.
    const CMobile* framed = nullptr;
    // The old factory is copied into the capture before the new one replaces it, so the call does
    // not come back to itself. The pointer is captured by reference because its wolf is spawned
    // only afterwards; while it is null, every mobile still gets the old factory's answer.
    town.presenter.characterModels = [&framed, made = town.presenter.characterModels](const CMobile& mobile) {
        return &mobile == framed ? nullptr : made(mobile);
    };
    framed = &town.Spawn(SampleBody::kWolf, at(3, -2), 2);
    // Draws once before the model clock moves on, so that the models are already in the scene when
    // it does.
    town.Frame();
    models->manager.AdvanceTime(2.0);
    shoot("town_3d_looks");
    EXPECT_EQ(static_cast<const CMobile3D&>(const_cast<CMobile*>(framed)->View()).FrameQuadCount(), 1U);

    // A fireball flies at the wolf; an explosion stands beside it; the wolf wears a whirl of air.
    EffectRequest fireball{.kind = EffectKind::Moving,
                           .source = {0, at(-3, -3)},
                           .target = {wolf.GetSerial(), wolf.Position()},
                           .graphic = SampleArt::kFireball,
                           .speed = 2,
                           .explodes = true};
    town.view.Effects().Create(fireball);
    town.view.Effects().Create({.kind = EffectKind::Fixed,
                                .target = {0, at(0, 3)},
                                .graphic = SampleArt::kExplosion,
                                .speed = 8,
                                .duration = 40});
    town.view.Effects().Create({.kind = EffectKind::Attached,
                                .source = {wolf.GetSerial(), wolf.Position()},
                                .graphic = 1,
                                .particles = {.effect = 8001, .item = wolf.GetSerial(), .layer = 255}});
    // The effects are stepped by hand, so the picture shows them after exactly four steps, with
    // some still in the list.
    for (int step = 0; step < 4; ++step)
        town.view.Effects().Step();
    EXPECT_FALSE(town.view.Effects().List().empty());
    shoot("town_3d_effects");

    WorldViewSettings::Get().useCircleTrans = true;
    WorldViewSettings::Get().circleTransRadius = 90;
    WorldViewSettings::Get().circleTransPos = Point{600, 280}; // over the lamp and the stall east of the square
    shoot("town_3d_see_through");
    // These settings are shared by the whole program, so the circle is switched off and its fixed
    // centre dropped before the test ends.
    WorldViewSettings::Get().useCircleTrans = false;
    WorldViewSettings::Get().circleTransPos.reset();
    town.view.Effects().Clear();
    // Takes the start-up apart in reverse, particle effects first, while the device still exists.
    StopParticleEffects();
    OnDeviceStopping();
}

} // namespace
