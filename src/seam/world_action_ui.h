// What the player's clicks and drags in the world need from the interface.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"

#include <functional>
#include <string_view>

class WorldActionUi : public Singleton<WorldActionUi> {
public:
    virtual ~WorldActionUi() = default;

    /// Asks a modal question, and runs the action if the player agrees.
    virtual void Confirm(std::string_view question, std::function<void()> action) = 0;
    /// Shows the object's properties, or asks the server for its name.
    virtual void RequestObjectName(Serial object) = 0;
    /// Puts the mobile's status window under the mouse, to be dragged. False when the mobile cannot have one now.
    virtual bool DragStatusWindow(Serial mobile) = 0;
};
