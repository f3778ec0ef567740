/*
 * Times a frame in which three windows lie open and no input arrives, beside a plain copy of one
 * picture the size of the login screen. The backdrop of the window benchmark copies such a picture
 * too, so the two results can be compared.
 */
#include <benchmark/benchmark.h>

#include "client_support/window_test.h"
#include "gump/controls/button.h"
#include "gump/pieces/pictures.h"
#include "gump/window_gump.h"

namespace {

/// The yardstick for the one below.
void CopyOneFrame(benchmark::State& state)
{
    const PixelBuffer from(GumpManager::kLoginScreen);
    const PixelBuffer to(GumpManager::kLoginScreen);
    for (auto _ : state) {
        to.View().Copy({}, from.View());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyOneFrame);

void StillFrameWithThreeWindows(benchmark::State& state)
{
    TestWindows windows;
    const PixelBuffer world(GumpManager::kLoginScreen);
    windows.gumps.manager.host.drawBackdrop = [&](Surface screen) { screen.Copy({}, world.View()); };
    for (int i = 0; i < 3; ++i) {
        auto& window = OpenGump<CWindowGump>(Point{i * 150, i * 60}, Size{300, 320});
        window.Add<CPanelGump>({}, window.GetSize(), 3500);
        // Rows stand at 20, 48 and so on to 272, which gives ten labels and ten buttons in each
        // window.
        for (int y = 20; y < 300; y += 28) {
            window.Add<CLabelGump>({20, y}, "A line of some length", GumpFont::Ascii(1));
            window.Add<CButtonGump>({210, y}, ButtonArts{1153, 1155}, nullptr);
        }
    }
    windows.MoveMouse({320, 240});
    for (auto _ : state)
        windows.RunFrames();
}
BENCHMARK(StillFrameWithThreeWindows);

} // namespace
