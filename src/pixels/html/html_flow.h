// Breaks a rich text into lines. Drawing, measuring and the caret all start from here.
#pragma once

#include "pixels/html/html_document.h"

constexpr int kHtmlLineHeight = 18;

enum class FlowPurpose {
    Draw,
    Measure, ///< A little more generous than drawing, so that what was measured fits.
    Edit,    ///< Only the first run; a line feed at the very start counts as a line.
};

struct PlacedChar {
    char16_t unit = 0; ///< '.' in an ellipsis.
    int index = 0;     ///< Counted through all runs.
    int run = 0;
    unsigned style = 0; ///< The run's, after shrinking.
    int line = 0;
    int x = 0; ///< From the left margin.
    int advance = 0;
    bool endsLine = false; ///< A line feed, or the space at which the line broke. It takes no room.
};

struct HtmlFlow {
    std::vector<PlacedChar> chars; ///< Without those that an ellipsis or single-line mode leaves out.
    int length = 0;                ///< With them.
    int widest = 0;
    int lastLine = 0;
    int endX = 0;
};

/// `width` is the room between the margins.
HtmlFlow FlowHtml(const HtmlDocument& document, int width, FlowPurpose purpose);
