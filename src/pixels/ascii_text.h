// Measures, wraps and draws 8-bit text. Drawing and wrapping take the first 254 characters of a text, and a drawn line
// ends at its first character that is missing from the font or does not fit the target.
#pragma once

#include <string_view>

#include "pixels/ascii_font.h"
#include "pixels/text_options.h"

int GetAsciiTextWidth(int font, std::string_view text);
int GetAsciiTextWidthN(int font, int count, std::string_view text);
/// Add its `top` to the y of the text's top edge to get the base line.
TextExtent MeasureAsciiText(int font, std::string_view text);
/// How many leading characters stay below the width.
int FindAsciiCharsFitting(int font, std::string_view text, int width);

// One line, with `at.y` as its base line. A missing font gives false, and a message box the first time.
bool DrawAsciiText(Surface target, Point at, int font, HueId hue, std::string_view text);
/// Ends in "..." when it would pass the target's right edge.
bool DrawAsciiTextClipped(Surface target, Point at, int font, HueId hue, std::string_view text);
/// The same for wide text; a character above 255 ends the line.
bool DrawUniTextInAsciiFont(Surface target, Point at, int font, HueId hue, std::u16string_view text);

struct AsciiWrap {
    int width = 0;
    int indent = 0;     ///< Spaces before every line but the first.
    int lineHeight = 0; ///< 0 takes each line's own height.
    bool centered = false;
};

/// The index of the first line's last character, or -1 when the whole text fits or not even its first character does.
int FindAsciiLineBreak(int font, std::string_view text, int width);
/// `at.y` is the top edge. Returns the height drawn.
int DrawAsciiTextWrapped(Surface target, Point at, int font, HueId hue, std::string_view text, const AsciiWrap& wrap);
TextExtent MeasureAsciiTextWrapped(int font, std::string_view text, const AsciiWrap& wrap);
/// Where the character at `index` starts, from the top left of the wrapped text.
Point GetAsciiCaretPos(int font, int index, std::string_view text, int wrapWidth);
/// The largest index whose caret position lies within `box`, edges included.
int FitAsciiTextInBox(int font, std::string_view text, int wrapWidth, Size box);
