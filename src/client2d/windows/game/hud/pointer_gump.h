// The quest arrow: it stands on its tile, or at the edge of the game view on the way there, and reports clicks.
#pragma once

#include "client2d/ui/gump.h"

/// The server may set it before the login is complete, so it waits for the world; it does not outlast the character.
class CPointerGump : public CGump {
public:
    explicit CPointerGump(TilePoint tile);

    void Update() override;
    void OnLButtonUp(Point) override;
    void OnRButtonUp(Point) override;

protected:
    void Paint(Surface canvas) override;

private:
    TilePoint tile_;
    int frame_ = 0;
};
