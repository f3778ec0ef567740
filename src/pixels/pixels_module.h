// Owns what drawing needs besides its target. Stands on a `DataModule`.
#pragma once

#include "pixels/ascii_font.h"
#include "pixels/html/html_text.h"
#include "pixels/text_options.h"
#include "pixels/unicode_font.h"

struct PixelsModule {
    TextOptions textOptions;
    AsciiFonts asciiFonts;
    UnicodeFonts unicodeFonts;
    VisitedLinks visitedLinks;
};
