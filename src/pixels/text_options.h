// What all text drawing shares.
#pragma once

#include "base/singleton.h"

/// Filled by the settings.
struct TextOptions : Singleton<TextOptions> {
    bool shadedFonts = false; ///< ASCII glyphs darken towards their feet.
    bool use565 = false;      ///< Text is drawn for a 5-6-5 display.
};

struct TextExtent {
    int width = 0;
    int height = 0;
    int top = 0; ///< From the top of the first line down to the y at which that line is drawn.
};
