// Night: darkens a painted area everywhere but where lights fall.
#pragma once

#include <span>

#include "client2d/view/light/light_sources.h"
#include "pixels/surface.h"

struct Environment;

/// From 0 to `kMaxDarkness`.
int GetAmbientDarkness(const Environment& environment, bool coloured, bool darkNights);

/// `area` is in world pixels.
void ApplyLight(Surface area, int darkness, std::span<const Light> lights);
