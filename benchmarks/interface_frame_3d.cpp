// The whole 3D program's frame with its windows, offscreen on OpenGL: logged in to the test server and standing in the
// town, with six windows open and the status window being dragged to and fro, one pass of the loop at a time.
#include <benchmark/benchmark.h>

#include <string>

#include "client3d/device/render_states.h"
#include "client3d/ui/element.h"
#include "client3d/windows/game/status/status_gump.h"
#include "frame_counts_3d.h"
#include "platform/gl/gl_frame_host.h"
#include "seam/macro_ui.h"
#include "support3d/played_kretd.h"
#include "world/objects/player_mobile.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Size kScreen{800, 600};
constexpr MacroWindow kWindows[] = {MacroWindow::Paperdoll, MacroWindow::Status,   MacroWindow::Journal,
                                    MacroWindow::Skills,    MacroWindow::Backpack, MacroWindow::Overview};
/// How far the dragged window swings each way, in passes of 4 pixels.
constexpr int kSwing = 20;

void InterfaceFrame3D(benchmark::State& state)
{
    std::string failure;
    std::unique_ptr<FrameHost> host = OpenOffscreenGlHost(kScreen, failure);
    if (!host) {
        state.SkipWithError(("No OpenGL context: " + failure).c_str());
        return;
    }
    PlayedKretd player(std::move(host));
    if (!player.EnterTheWorld()) {
        state.SkipWithError("The program did not reach the town");
        return;
    }
    for (const MacroWindow window : kWindows)
        MacroUi::Get().OpenWindow(window);
    player.Wait(PlayedKretd::kAnswerTime);
    const CElement* status = FindStatusGump(GetPlayer().GetSerial());
    if (status == nullptr) {
        state.SkipWithError("The status window did not open");
        return;
    }
    const Point start = status->ScreenPosition();
    const Point grab = start + Point{status->width / 2, 4};
    player.Post(MouseMoveEvent{grab});
    player.Post(MouseButtonEvent{MouseButton::Left, true, grab});
    (void)player.Step();

    int pass = 0;
    FrameCounter counter("InterfaceFrame3D");
    for (auto _ : state) {
        const int swing = pass++ % (2 * kSwing);
        const int offset = 4 * (swing < kSwing ? swing : 2 * kSwing - swing);
        player.Post(MouseMoveEvent{grab + Point{offset, offset / 2}});
        player.clock.Advance(PlayedKretd::kPassTime);
        if (!player.Step()) {
            state.SkipWithError("The program ended");
            return;
        }
        counter.Add(CurrentDevice());
    }
    counter.Report(state);
    player.Post(MouseButtonEvent{MouseButton::Left, false, grab});
    (void)player.Step();
    status = FindStatusGump(GetPlayer().GetSerial());
    if (status == nullptr || status->ScreenPosition() == start)
        state.SkipWithError("The status window was not dragged");
}
BENCHMARK(InterfaceFrame3D)->Iterations(100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
