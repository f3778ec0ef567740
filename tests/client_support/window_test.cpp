/*
 * Runs the window system on a test world without the client's shell. Gestures change the input
 * state, call the mouse or character routing directly, and then run a frame, so their effects can
 * be checked at once. `RunFrames` is the only place here that moves the time on.
 */
#include "client_support/window_test.h"

#include <stdexcept>

#include "client2d/ui/gump_input.h"
#include "client2d/windows/game/view/world_hooks.h"
#include "support/pixels/screenshot.h"

namespace {

constexpr Ticks kFramePeriod = 33;

} // namespace

TestWindows::TestWindows(const std::string& dataFolder) : TestWorld(dataFolder)
{
    InitLocalization("enu");
    gumps.manager.host.drawBackdrop = [](Surface screen) { screen.Fill(screen.Clip(), kBackdrop); };
    ConnectGumpsToWorld();
}

void TestWindows::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        Advance(kFramePeriod);
        RouteMouseTick(input.mouse);
        UpdateGumps();
        DrawAllGumps();
    }
}

void TestWindows::Wait(Ticks duration)
{
    // Always runs one frame more than the whole periods: 100 ms gives four frames, or 132 ms, and
    // 0 gives one.
    RunFrames(static_cast<int>(duration / kFramePeriod) + 1);
}

void TestWindows::MoveMouse(Point at)
{
    input.Apply(MouseMoveEvent{at});
    RunFrames();
}

void TestWindows::Press(Point at, MouseButton button)
{
    // The input state is set before the routing, so that handlers and the following mouse tick
    // find the button and the place up to date.
    input.Apply(MouseButtonEvent{button, true, at});
    (button == MouseButton::Left ? RouteLeftDown : RouteRightDown)(at);
    RunFrames();
}

void TestWindows::Release(Point at, MouseButton button)
{
    input.Apply(MouseButtonEvent{button, false, at});
    (button == MouseButton::Left ? RouteLeftUp : RouteRightUp)(at);
    RunFrames();
}

void TestWindows::Click(Point at, MouseButton button)
{
    Press(at, button);
    Release(at, button);
}

void TestWindows::DoubleClick(Point at)
{
    Click(at);
    Click(at);
}

void TestWindows::Drag(Point from, Point to)
{
    Press(from);
    MoveMouse(to);
    Release(to);
}

void TestWindows::Wheel(Point at, int notches)
{
    input.Apply(MouseMoveEvent{at});
    RouteMouseWheel(at, notches);
    RunFrames();
}

void TestWindows::Type(std::u16string_view text)
{
    // All characters are routed before the one frame that follows.
    for (const char16_t code : text)
        RouteChar(code);
    RunFrames();
}

Surface TestWindows::Screen()
{
    DrawAllGumps();
    return gumps.screen.pixels.View();
}

void TestWindows::Screenshot(std::string_view name)
{
    SaveScreenshot(name, Screen());
}

CGump& ChildWithArt(const CGump& parent, GumpArtId art)
{
    // Goes through the children depth first, so a match nested in an earlier child comes before a
    // later sibling.
    for (CGump* child : ShownChildren<CGump>(parent))
        if (child->Art() == art)
            return *child;
    throw std::runtime_error(Format("no shown child has the art %d", art));
}
