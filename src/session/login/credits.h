// The credits, from credits.dat: lines of text, and lines that start with "!" and set colours, fonts and songs.
#pragma once

#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

struct CreditStyle {
    Pixel colour = 0x7777;
    int font = 0;
};

struct CreditDefaults : Singleton<CreditDefaults> {
    CreditStyle style;
};

struct CreditLine {
    CUnicodeString text;
    CreditStyle style;
};

struct Credits {
    std::vector<CreditLine> lines;
    std::vector<int> songs;
};

/// `defaults` is the style of lines that set none. What the file makes of it holds for the next reading. An empty file
/// is one empty line.
Credits ParseCredits(std::string_view fileText, CreditStyle& defaults);
/// No lines when there is no file.
Credits LoadCredits();
