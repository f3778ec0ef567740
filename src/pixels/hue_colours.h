#pragma once

#include "base/ids.h"

// WIRE(render): use the hue table here once it has landed.
const Pixel* HueColoursAt(int hueIndex);
