/*
 * Builds the interface, draws it, feeds it the mouse and takes it down. The state and the window
 * families come with Start, the display only with a draw, and it can be dropped and remade while
 * the state lives on. A null state_ means not started, and drawing, mouse events and shutdown then
 * do nothing; StepMouse has no such check and belongs between Start and Shutdown.
 */
#include "client3d/shell/kretd_interface.h"

#include "client3d/shell/kretd_cursor.h"
#include "client3d/shell/window_families.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/game/view/map_scene_element.h"
#include "world/objects/target_mode.h"

void KretdInterface::Start(InterfaceHost& host, const KretdShellAnswers& shell)
{
    state_ = std::make_unique<InterfaceState>();
    state_->host = &host;
    // The registry is filled before InitInterfaceManager, so that the manager starts with every
    // family's definitions.
    WindowFamilyRegistration families(state_->registry);
    RegisterWindowFamilies(families);
    InitInterfaceManager();
    familyOwners_ = families.MakeOwners(shell);
}

void KretdInterface::Shutdown()
{
    if (state_ == nullptr)
        return;
    ShutdownInterfaceManager();
    familyOwners_.Release();
    state_->display = nullptr;
    state_.reset();
    // The wrapper was built on *display_, so it goes before the display it refers to.
    visibleBuffers_.reset();
    display_.reset();
}

void KretdInterface::Draw()
{
    if (state_ == nullptr)
        return;
    // Null on the first draw and again after ReleaseDisplay, so a new display is made in both
    // cases.
    if (display_ == nullptr) {
        display_ = std::make_unique<DeviceInterfaceDisplay>();
        visibleBuffers_ = std::make_unique<VisibleBuffersOnly>(*display_);
        state_->display = visibleBuffers_.get();
    }
    DrawInterface();
}

void KretdInterface::ReleaseDisplay()
{
    // The renderer lets go of every texture's surface.
    if (state_ != nullptr)
        state_->display = nullptr;
    visibleBuffers_.reset();
    display_.reset();
}

void KretdInterface::PassMouse(const InputEvent& event, const KeyModifiers& held, Point mouse)
{
    if (state_ == nullptr)
        return;
    input_.SetModifiers(held.ctrl, held.shift, held.alt);
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        input_.MouseMove(move->at);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        if (button->down)
            input_.ButtonDown(button->button, button->at);
        else
            input_.ButtonUp(button->button, button->at);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        input_.Wheel(wheel->steps * InterfaceInput::kWheelNotch, mouse);
    }
}

int KretdInterface::StepMouse()
{
    // The exchange clears the request even when the left button is already up, so that a stale one
    // cannot end a later press.
    if (std::exchange(releaseLeftPending_, false) && state_->pointer.leftDown)
        input_.ButtonUp(MouseButton::Left, GetMousePosition());
    input_.Step();
    // What the interface asks the cursor to be: the target while one is asked for, the world's arrows over the
    // game view and while a right click on it waits for its double, the text cursor over editable text, and else
    // the pointer.
    const CElement* hovered = input_.HoveredElement();
    const CElement* rightClicked = input_.PendingClickElement(MouseButton::Right);
    if (IsTargetMode())
        return KretdCursor::kTarget;
    // A dragged window keeps the pointer even over the game view; dragging the view itself falls
    // through to the next test.
    if (state_->draggedElement != nullptr && !state_->draggedElement->Is<CMap3DElement>())
        return KretdCursor::kPointer;
    if ((rightClicked != nullptr && rightClicked->Is<CMap3DElement>()) ||
        (hovered != nullptr && hovered->Is<CMap3DElement>()))
        return KretdCursor::kDecideByPlace;
    if (hovered != nullptr && hovered->Is<CTextArea>())
        return KretdCursor::kText;
    return KretdCursor::kPointer;
}

CInputGump* KretdInterface::CommandLine() const
{
    // This is the default focus, not the current one, so another field taking the keys does not
    // change the answer.
    CElement* focus = state_ != nullptr ? state_->defaultKeyboardFocus : nullptr;
    return focus != nullptr ? focus->As<CInputGump>() : nullptr;
}
