// Drawing and hit-testing one frame of a creature's animation: runs of palette indices around an anchor at its feet.
#pragma once

#include "data/hues.h"
#include "pixels/pixel_op.h"

/// In the hue word of a frame: darken what lies behind instead of painting over it.
constexpr HueId kDarkeningHueBit = 0x4000;

/// The bytes from a frame's first run to the end of its record. Rows come in order, top first.
using AnimFrameRuns = ByteSpan;

struct AnimFramePlacement {
    Point anchor;
    bool mirrored = false;
};

/// `palette` has 256 colours; a colour of 0 draws black, since only the gaps between runs are transparent.
void DrawAnimFrame(Surface target, const AnimFramePlacement& place, AnimFrameRuns runs, PixelRun palette, HueId hue);

/// Halves the brightness under the frame, squashed to half its height and sheared to the right.
void DrawAnimFrameShadow(Surface target, const AnimFramePlacement& place, AnimFrameRuns runs);

/// `point` is in the coordinates of the anchor.
bool HitTestAnimFrame(Point point, const AnimFramePlacement& place, AnimFrameRuns runs);
