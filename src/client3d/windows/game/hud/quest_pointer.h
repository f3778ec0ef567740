// The server's arrow that points the player at a place.
#pragma once

#include "client3d/ui/element.h"

/// The server's arrow towards a place, kept at the edge of the game view; it blinks, and reports clicks.
class CPointer : public CElement {
public:
    static constexpr GumpArtId kArrowArt = 4500;

    CPointer(TilePoint tile, int arrowKind);
    void Refresh() override;
    void OnLeftClick(int px, int py) override;
    bool OnRightClick(int px, int py) override;
    void Draw(const std::optional<Rect>& clip) override;

    TilePoint target;
    int kind = 0;
    bool blinking = true;
    int blinkCounter = 0;
};

/// Closes every pointer at the top, and opens one for the place unless `kind` is 0.
void ShowPointer(TilePoint tile, int kind);
