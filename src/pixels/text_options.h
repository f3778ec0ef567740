// What all text drawing shares.
#pragma once

#include "base/singleton.h"

struct TextOptions : Singleton<TextOptions> {
    bool shadedFonts = false; ///< ASCII glyphs darken towards their feet. Follows its setting.
    bool use565 = false;      ///< For a 5-6-5 target. `client` has none, whatever the setting says.
};

struct TextExtent {
    int width = 0;
    int height = 0;
    int top = 0; ///< From the top of the first line down to the y at which that line is drawn.
};
