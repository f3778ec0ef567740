// What a character's player has written about it. The player's own can be edited, and is sent back as it closes.
#pragma once

#include "client2d/ui/window_gump.h"
#include "seam/object_windows_ui.h"

class CHtmlView;

class CProfileGump : public CWindowGump {
public:
    explicit CProfileGump(const CharacterProfile& profile);

protected:
    void OnOpened() override { Centre(); }
    void OnClose() override;

private:
    bool editable_;
    CHtmlView* text_;
};
