/*
 * Runs the 3D interface frame by frame under simulated mouse and keyboard input, while a display
 * records what each frame showed. The mouse helpers queue their events on the input layer and then
 * run a frame, which steps the input, ticks, draws and frees closed elements in that order; typed
 * keys run no frame of their own. The registry and the display are set before the interface
 * manager starts, and the destructor shuts it down.
 */
#include "support3d/interface_fixture.h"

#include "client3d/shell/window_families.h"
#include "client3d/windows/interface_gump.h"
#include "support/files/sample_folder.h"

void RecordingDisplay::Show(const ShownBuffer& shown)
{
    const Rect area = shown.pixels.Clip();
    // A centre of (100, 50) with a 40 by 20 clip gives a top left of (80, 40).
    const Point topLeft = shown.centre - Point{area.Width() / 2, area.Height() / 2};
    frame.push_back({shown.owner, Rect::At(topLeft, area.GetSize()), shown.changed, shown.opacity});
}

void RecordingDisplay::ShowScene(CSceneView& view)
{
    Scene scene{{}, frame.size()};
    for (int i = 0; i < view.Count(); ++i)
        scene.nodes.push_back(view.ObjectAt(i));
    scenes.push_back(std::move(scene));
    view.DetachAll();
}

bool RecordingDisplay::WasShown(const CElement* owner) const
{
    for (const Shown& shown : frame)
        if (shown.owner == owner)
            return true;
    return false;
}

InterfaceFixture::InterfaceFixture() : InterfaceFixture(SampleDataFolder()) {}

InterfaceFixture::InterfaceFixture(const std::string& dataFolder) : TestWorld(dataFolder)
{
    RegisterWindowFamilies(state.registry);
    state.display = &display;
    InitInterfaceManager();
}

InterfaceFixture::~InterfaceFixture()
{
    ShutdownInterfaceManager();
}

void InterfaceFixture::Frame()
{
    input.Step();
    TickInterface();
    DrawInterface();
    FreeClosedElements();
}

void InterfaceFixture::MoveTo(Point at)
{
    input.MouseMove(at);
    Frame();
}

void InterfaceFixture::Click(Point at, MouseButton button)
{
    input.MouseMove(at);
    input.ButtonDown(button, at);
    input.ButtonUp(button, at);
    // A single click waits out the double-click time.
    clock.Advance(InterfaceInput::kDoubleClickTime + 1);
    Frame();
}

void InterfaceFixture::Drag(Point from, Point to)
{
    input.MouseMove(from);
    input.ButtonDown(MouseButton::Left, from);
    Frame();
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        clock.Advance(33);
        // Multiplying before dividing keeps short drags moving: 3 pixels over 4 steps gives
        // offsets 0, 1, 2, 3, and the last step lands exactly on `to`.
        input.MouseMove(from + Point{(to.x - from.x) * step / kSteps, (to.y - from.y) * step / kSteps});
        Frame();
    }
    input.ButtonUp(MouseButton::Left, to);
    Frame();
}

void InterfaceFixture::Type(std::u16string_view text)
{
    for (const char16_t c : text)
        input.Key(c);
}
