/*
 * Passes the core's tick steps, the window's events and the interface's requests on to the parts
 * that carry them out. Each tick's `DrawFrame` steps the keys and the reopen queue and then
 * renders back to front: world, interface, interface models, overlays, cursor. The object holds
 * references to its parts, not the parts themselves, and the scene may not exist yet when it is
 * made. A request to quit goes through `RequestExit`, which hands the exit state the way to save
 * the desktop.
 */
#include "client3d/shell/kretd_shell_ui.h"

#include <mutex>
#include <variant>

#include "client3d/device/renderer.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/shell/kretd_scene.h"
#include "client3d/ui/callbacks.h"
#include "client3d/windows/game/hud/menu_bar.h"
#include "client3d/windows/help/popup_help.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "net/session_state.h"
#include "net/tick_clock.h"
#include "platform/process.h"
#include "session/game_core.h"
#include "session/login/logout.h"
#include "world/map/map_state.h"
#include "world/objects/action_animation.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/world_update.h"

namespace {

constexpr DeviceColor kBlack = 0xFF000000;

} // namespace

void KretdShellUi::HandleEvent(const InputEvent& event)
{
    // The position comes from the core's input state, not from the event, so the core must have
    // taken the event first.
    if (std::holds_alternative<MouseMoveEvent>(event) || std::holds_alternative<MouseButtonEvent>(event))
        parts_.cursor.Timer().SetMouse(parts_.core->input.mouse);
    if (const auto* key = std::get_if<KeyEvent>(&event))
        parts_.keys.OnKey(*key);
    else if (const auto* typed = std::get_if<CharEvent>(&event))
        parts_.keys.OnChar(typed->unit);
    if (std::holds_alternative<CloseEvent>(event))
        parts_.exit.OnWindowClosed(IsInWorld(), QuitClient, [this] { RequestExit(); });
    // The display and the interface get every event, including those already handled above.
    parts_.display.OnWindowEvent(event, IsInWorld());
    parts_.ui.PassMouse(event, parts_.core->input.modifiers, parts_.core->input.mouse);
}

void KretdShellUi::RenderAndPresent()
{
    // Without a device nothing is drawn or presented; the tick's other steps go on.
    RenderDevice* device = parts_.host.GetDevice();
    if (device == nullptr)
        return;
    device->Clear({}, kClearTarget | kClearDepth, kBlack, 1.0F);
    // A scene that cannot begin is tried once more; when that fails too, the frame is presented as it was cleared.
    BeginSceneOnce();
    if (RendererState::Get().sceneBegun) {
        parts_.scene->Render(*device);
        parts_.ui.Draw();
        parts_.scene->RenderInterfaceModels(*device);
        parts_.overlays.Draw(*device);
        DrawCursor(*device);
        EndSceneIfBegun();
    }
    // Taken only once the drawing is done. The lock belongs to the cursor system, so presenting
    // cannot overlap with another holder of it.
    const std::lock_guard present(parts_.cursor.Locks().present);
    PresentFrame(parts_.host);
}

void KretdShellUi::PresentBlackFrame()
{
    RenderDevice* device = parts_.host.GetDevice();
    if (device == nullptr)
        return;
    // No scene is begun and only the colour is cleared, as nothing is drawn that would need depth.
    device->Clear({}, kClearTarget, kBlack, 1.0F);
    const std::lock_guard present(parts_.cursor.Locks().present);
    PresentFrame(parts_.host);
}

void KretdShellUi::AdvanceAnimations()
{
    StepAnimations();
}

void KretdShellUi::ProcessMouse()
{
    if (!parts_.ui.IsStarted())
        return;
    // The mouse step runs first, so the cursor's type is chosen from the state it leaves behind.
    parts_.cursor.Timer().Request(parts_.ui.StepMouse());
    UpdateCursor();
}

bool KretdShellUi::InWarMode() const
{
    // The player is asked for only in the world.
    return IsInWorld() && GetPlayer().warMode;
}

void KretdShellUi::UpdateCursor()
{
    parts_.cursor.Update(parts_.core->input.mouse, {parts_.scene->GameViewOnScreen(), InWarMode()});
}

void KretdShellUi::DrawCursor(RenderDevice& device)
{
    // Chosen again just before drawing, so the cursor fits the windows and the view as they are in
    // this frame.
    UpdateCursor();
    parts_.cursor.Draw(device, InWarMode(), MapState::Get().facet);
}

void KretdShellUi::UpdateGumps()
{
    if (!parts_.ui.IsStarted())
        return;
    StepPopupHelpRequest();
    TickInterface();
    // The game view's map element steps the world's effects as the elements update.
    parts_.scene->StepEffects();
}

void KretdShellUi::DrawFrame()
{
    // The item properties' hover and hide times are looked at on every tick.
    if (parts_.ui.IsStarted())
        ItemPropsTick();
    if (IsInWorld())
        parts_.keys.StepInWorld();
    // Comes before the rendering, so that what it reopens can already show in this frame.
    StepReopenQueue(parts_.desktop, GetTickTimeSeconds());
    RenderAndPresent();
}

void KretdShellUi::SetWindowTitle(std::string_view text)
{
    parts_.display.SetTitle(parts_.traits.windowTitle, text);
}

void KretdShellUi::OnTargetModeChanged(bool on)
{
    // While a target is asked for, a click answers it at once instead of waiting for a second.
    if (InterfaceState* state = parts_.ui.State())
        state->pointer.targeting = on;
}

void KretdShellUi::OnPlayerPlaced()
{
    // The scene is made during the start-up, after this object, and may still be null.
    if (parts_.scene != nullptr)
        parts_.scene->PreloadParticlePictures();
}

void KretdShellUi::OpenGameView()
{
    DisplayMode& display = parts_.display;
    KretdScene& scene = *parts_.scene;
    EnterWorldDesktop(parts_.desktop, display.Placement(), display.RenderSize(), parts_.host.GetScreenSize(),
                      [&display, &scene](const std::optional<DesktopPlacement>& kept) {
                          // Entering the world may change the render size, so the size is read
                          // again on the next line and not taken from the call above. The kept
                          // offset is applied only once the view's window is open to be moved.
                          display.EnterWorld(kept);
                          scene.OpenGameView(display.RenderSize());
                          if (kept)
                              scene.PlaceGameView(kept->gameViewOffset);
                          OpenMenuBar();
                      });
    // The world shows from the next pass on, when the first tick has placed everything in it.
    PresentBlackFrame();
}

void KretdShellUi::SaveDesktop()
{
    SaveDesktopFile3D(parts_.desktop, parts_.display.Placement());
    parts_.exit.savedOnTheWayOut = true;
}

void KretdShellUi::RequestExit()
{
    // The saving is handed over as a callback, so the exit state decides whether and when it runs.
    parts_.exit.RequestEnd([this] { SaveDesktop(); });
}

Size KretdShellUi::GameViewSize() const
{
    // Found through the view's own lookup and not the scene, so it can be asked before the scene
    // exists; without a view the size is a default `Size`.
    const CGameView3D* view = CGameView3D::Find();
    return view != nullptr ? view->GetViewSize() : Size{};
}

void KretdShellUi::LeaveWorld3D()
{
    // The flag falls before the objects go, so code that reads it during the release does not take
    // the world for whole.
    SessionState::Get().inWorld = false;
    ReleaseWorldObjects();
}

void KretdShellUi::OpenWebPage(std::string_view address)
{
    constexpr MessageId kNoBrowser = 3000025;
    // Done first, so that neither the browser nor the box opens behind a full-screen window.
    parts_.display.LeaveFullScreen();
    if (OpenUrlInBrowser(address) != OpenUrlResult::Opened)
        OpenOkBox(GetClilocString(kNoBrowser), CloseRootGump, u"MessageBoxOk")->MakeModal();
}
