// Measures, wraps and draws wide text in one colour, in the current Unicode font. `at.y` is always the top of the line.
#pragma once

#include <string_view>

#include "pixels/surface.h"
#include "pixels/text_options.h"
#include "pixels/unicode_font.h"

int GetUnicodeTextWidth(std::u16string_view text);
int GetUnicodeTextWidthN(int count, std::u16string_view text);
/// How many leading characters stay below the width.
int GetUnicodeCharsFitting(std::u16string_view text, int width);
/// The size as drawn: unlike `GetUnicodeTextWidth`, it gives missing glyphs no room.
TextExtent MeasureUnicodeLine(std::u16string_view text);

/// The characters from `first` to `last`, both included, take another colour.
struct TextHighlight {
    Pixel colour = 0;
    int first = 0;
    int last = -1;
};

void DrawUnicodeText(Surface target, Point at, std::u16string_view text, Pixel colour);
void DrawUnicodeTextHighlighted(Surface target, Point at, std::u16string_view text, Pixel colour,
                                const TextHighlight& highlight);
/// Ends in "..." when it would pass the target's right edge.
void DrawUnicodeTextEllipsis(Surface target, Point at, std::u16string_view text, Pixel colour);

/// Western text breaks only after a space; East Asian text anywhere but inside its punctuation.
bool CanBreakLineBetween(char16_t previous, char16_t c);

constexpr int kWholeTextFits = -2;
/// The index of the first line's last character (-1 for an empty line), or `kWholeTextFits`.
int FindUnicodeLineBreak(std::u16string_view text, int width);
/// The lines as views into `text`, without the space or line end dropped at each break. There is always a last line.
std::vector<std::u16string_view> WrapUnicodeText(std::u16string_view text, int width);

TextExtent MeasureUnicodeTextWrapped(std::u16string_view text, int width);
/// Where the character at `index` starts, from the top left of the wrapped text.
Point GetUnicodeCaretPos(int index, std::u16string_view text, int wrapWidth);
/// The largest index whose caret position lies within `box`, edges included.
int FitUnicodeTextInBox(std::u16string_view text, int wrapWidth, Size box);

void DrawUnicodeTextWrapped(Surface target, Point at, std::u16string_view text, Pixel colour, int wrapWidth,
                            bool centered = false);
void DrawUnicodeTextWrappedHighlighted(Surface target, Point at, std::u16string_view text, Pixel colour, int wrapWidth,
                                       const TextHighlight& highlight);
