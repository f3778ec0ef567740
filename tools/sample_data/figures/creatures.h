// The horse, the wolf and the troll. Like people, they face south.
#pragma once

#include "sample_data/figures/pose.h"
#include "sample_data/paint/sculpture.h"

struct BeastPose {
    float phase = 0;  ///< Of the gait, from 0 to 1.
    float stride = 0; ///< How far the legs swing, in degrees.
    bool gallops = false;
    float stoop = 0; ///< Of the neck, in degrees.
    float fall = 0;  ///< Onto its side, in degrees.
};

/// Saddled for a rider at `kSaddleHeight`.
Sculpture ModelHorse(const BeastPose& pose);
Sculpture ModelWolf(const BeastPose& pose);
Sculpture ModelTroll(const FigurePose& pose);
