// The text of a settings file: its lines, their keys and values, and the forms that a value takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TextLine {
    static constexpr std::size_t kMaxLength = 254;

    std::string_view whole; ///< Without its line end.
    std::string_view end;   ///< Empty for a last line that has none.

    /// What a reader sees of the line.
    std::string_view Text() const { return whole.substr(0, kMaxLength); }
};

/// Takes the first line off `text`. CR LF and LF CR end one line; CR CR and LF LF end two.
TextLine ReadTextLine(std::string_view& text);
std::vector<TextLine> SplitTextLines(std::string_view text);

struct ConfigLine {
    std::string_view key;
    std::string_view value; ///< Begins right after the one character that ends the key: "Sound = off" gives "= off".
};

ConfigLine SplitConfigLine(const TextLine& line);

/// The number at the start of the text, after any spaces; 0 when there is none.
int LeadingNumber(std::string_view text);
/// A 5-5-5 colour as "#rrggbb".
std::string FormatConfigColor(int color);

/// Names and passwords come from servers: a line break in one must not start another key.
std::string WithoutControlCharacters(std::string_view text);
