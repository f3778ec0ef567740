// The small data folder with its fonts opened, for tests that draw or measure text.
#pragma once

#include "pixels/pixels_module.h"
#include "support/data/small_data.h"

struct SmallFontData : SmallData {
    PixelsModule pixels;
};
