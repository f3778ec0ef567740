// Lets sound and music know where the player is.
#pragma once

#include "audio/listener.h"

class PlayerListener : public AudioListener {
public:
    bool IsPresent() const override;
    TilePos Position() const override;
    int Facet() const override;
    int DistanceTo(TilePos place) const override;
    bool IsInWarMode() const override;
};
