// The windows that answer the player's clicks and drags in the world.
#pragma once

#include "seam/world_action_ui.h"

class WorldActionWindows : public WorldActionUi {
public:
    void Confirm(std::string_view question, std::function<void()> action) override;
    void RequestObjectName(Serial object) override;
    bool DragStatusWindow(Serial mobile) override;
};
