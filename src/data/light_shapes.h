// The shapes of the pools of light that lamps and fires cast, from light.mul.
#pragma once

#include "base/geometry.h"
#include "base/singleton.h"
#include "data/mapped_file.h"

constexpr int kLightShapeCount = 100;

struct LightShape {
    Size size;
    ByteSpan intensities; ///< Row by row, one signed byte a pixel; 0 to 31 in a sound file.
};

/// Without the files the player is told once, and nothing shines.
struct LightShapes : Singleton<LightShapes> {
    LightShapes();

    CMappedFile index;
    CMappedFile images;
};

/// Empty for a number without a shape, and for one whose record is cut.
LightShape GetLightShape(int number);
