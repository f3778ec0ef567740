// The window of the context menu.
#pragma once

#include "client2d/ui/window_gump.h"

/// Shows what `ContextMenu` holds. The short form leaves some entries to a button that opens the full one.
class CContextMenuGump : public CWindowGump {
public:
    enum class Form { Short, Full };

    explicit CContextMenuGump(Form form);

protected:
    void Paint(Surface canvas) override;
};

void OpenContextMenu(CContextMenuGump::Form form);
void CloseContextMenu();
/// For every mouse button and the wheel, before the event is delivered.
void CloseContextMenuAwayFrom(Point screen);
