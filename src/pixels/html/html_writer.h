// Turns a rich text back into text, and the adjustments that the 3D interface makes to a parsed document.
#pragma once

#include "pixels/html/html_document.h"

/// With markup: the title, the body's colours and margins, and a tag wherever a run's style or colour changes from
/// the one before. Without: the runs' texts. A plain document gives the text of its last run, with "&lt" and "&gt"
/// read as '<' and '>'. Closing tags are written with a backslash, as the parser reads them.
CUnicodeString ToHtml(const HtmlDocument& document, bool markup);

/// A document's font slot gives its runs a size where the markup gives none: 0 big, 1 normal, 2 small.
void ApplyFontSlot(HtmlDocument& document, int slot);
/// Empty runs take no place of their own: a run that is empty when the next one arrives gives way to it.
void DropEmptyRuns(HtmlDocument& document);

/// '<' and '>' as an editable text stores them: three characters, without a semicolon.
CUnicodeString EscapeAngles(std::u16string_view text);
CUnicodeString UnescapeAngles(std::u16string_view text);
