// The 3D town on Mesa, offscreen: a picture for a person to look at beside the flat program's, and a check that the
// world is drawn at all.
#include <gtest/gtest.h>

#include <string>

#include "platform/gl/gl_frame_host.h"
#include "support/screenshot.h"
#include "support3d/town_3d.h"
#include "world/environment.h"

namespace {

constexpr Size kScreen{800, 600};

/// 5-6-5 to the 5-5-5 of the pictures.
PixelBuffer ReadBackBuffer(RenderDevice& device)
{
    PixelBuffer picture(kScreen);
    const LockedPixels locked = device.LockBackBuffer();
    for (int y = 0; locked.bits != nullptr && y < kScreen.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(static_cast<const std::uint8_t*>(locked.bits) +
                                                                 static_cast<std::ptrdiff_t>(y) * locked.pitch);
        for (int x = 0; x < kScreen.width; ++x) {
            const std::uint16_t p = row[x];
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
    if (!host || !host->StartRenderer(kScreen, false))
        GTEST_SKIP() << "no OpenGL context: " << failure;
    RenderDevice& device = *host->GetDevice();
    Town3D town(&device);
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
    int lit = 0;
    for (int y = 0; y < kScreen.height; y += 10)
        for (int x = 0; x < kScreen.width; x += 10)
            lit += day.View().Get({x, y}) != 0 ? 1 : 0;
    EXPECT_GT(lit, 80 * 60 / 2) << "most of the view shows the town";
    SetGlobalLight(24);
    town.view.Light().SetCurrentLevel(24);
    shoot("town_3d_night");
}

} // namespace
