// The program's interface: the elements' state, the windows through which the core reaches them, the mouse and keys
// going in, and the display that the elements draw on.
#pragma once

#include <memory>
#include <utility>

#include "client3d/shell/visible_buffers.h"
#include "client3d/ui/device_display.h"
#include "client3d/ui/interface_input.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/window_family.h"
#include "platform/input.h"

class CInputGump;

class KretdInterface {
public:
    /// The interface manager with every family's definitions, and the families' owners of the core's topics; `host`
    /// answers what the interface asks, and `shell` what the families' windows ask.
    void Start(InterfaceHost& host, const KretdShellAnswers& shell);
    /// The windows close while their families still own the topics that their closing may call.
    void Shutdown();
    bool IsStarted() const { return state_ != nullptr; }

    /// Onto the display of the device now, made on the first draw after a new device.
    void Draw();
    /// The pictures go with the device.
    void ReleaseDisplay();

    /// The mouse's events, for the interface's elements.
    void PassMouse(const InputEvent& event, const KeyModifiers& held, Point mouse);
    /// Asked for while the interface draws: the release waits for the next mouse step.
    void ReleaseLeftButtonLater() { releaseLeftPending_ = true; }
    /// The mouse's step; gives the cursor's type that the interface asks for.
    int StepMouse();

    /// Null before the start and after the shutdown.
    InterfaceState* State() const { return state_.get(); }
    InterfaceInput& Input() { return input_; }
    /// The speech and command line along the bottom; null while none is open.
    CInputGump* CommandLine() const;
    bool HasKeyboardFocus() const { return state_ != nullptr && state_->keyboardFocus != nullptr; }

private:
    std::unique_ptr<InterfaceState> state_;
    InterfaceInput input_;
    bool releaseLeftPending_ = false;
    FamilyOwners familyOwners_;
    /// Made on the device that it draws on, and made again with the next one.
    std::unique_ptr<DeviceInterfaceDisplay> display_;
    std::unique_ptr<VisibleBuffersOnly> visibleBuffers_;
};
