// The round map of the player's surroundings. A double click switches between its two sizes.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "world/map/radar_picture.h"

class CRadarGump : public CWindowGump, public DesktopWindow {
public:
    /// The art is a disc with a rim, and gives the size.
    CRadarGump(Point at, GumpArtId art);

    void Update() override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    void Paint(Surface canvas) override;
    void OnDoubleClick(Point) override;

private:
    RadarPicture map_;
};
