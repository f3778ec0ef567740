// The large pictures of the login screens.
#pragma once

#include "sample_data/paint/painting.h"

/// Saltmere from the sea at dusk, 640 x 480.
Painting PaintVista();
/// Multiplies the light and adds a little grain, which hides the steps between 16-bit colours.
Painting Dithered(const Painting& picture, float light = 1);
/// A hovering falcon, seen from below.
Painting PaintKestrel(int wingspan, Rgba colour);
/// The country round the town, on parchment.
Painting PaintCountryMap(Size size);
