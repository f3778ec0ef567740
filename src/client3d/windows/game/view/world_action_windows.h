// The windows that answer the player's clicks and drags in the 3D world.
#pragma once

#include "seam/world_action_ui.h"

class KretdWorldActions : public WorldActionUi {
public:
    void Confirm(std::string_view question, std::function<void()> action) override;
    void RequestObjectName(Serial object) override;
    bool DragStatusWindow(Serial mobile) override;
};
