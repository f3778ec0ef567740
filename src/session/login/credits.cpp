/*
 * Splits the credits text into styled lines and a list of songs. A directive line adds no text: it
 * changes a pending style, which the next text line takes before the style falls back to the
 * defaults. The defaults come in by reference and can be changed by the text; LoadCredits hands in
 * the shared ones, so such a change outlasts the call.
 */
#include "session/login/credits.h"

#include "data/file_manager.h"
#include "data/strings.h"

namespace {

constexpr std::size_t kLongestLine = 254;
constexpr std::string_view kBlanks = " \t\r\f";

// Takes keywords and their values in turn from one line. An unknown word is passed over alone,
// without a value, and a known keyword that lacks its value ends the line.
void ReadDirectives(std::string_view rest, CreditStyle& next, CreditStyle& defaults, std::vector<int>& songs)
{
    for (std::string_view keyword; !(keyword = TakeToken(rest, kBlanks)).empty();) {
        const bool setsColour = keyword == "color" || keyword == "defaultcolor";
        const bool setsFont = keyword == "font" || keyword == "defaultfont";
        if (!setsColour && !setsFont && keyword != "song")
            continue;
        const std::string_view value = TakeToken(rest, kBlanks);
        if (value.empty())
            return;
        if (setsColour)
            next.colour = static_cast<Pixel>(ParseColor555(value));
        else if (setsFont)
            next.font = UniStrToInt(UniStrFromAscii(value));
        else
            songs.push_back(UniStrToInt(UniStrFromAscii(value)));
        // A default keyword has already set the pending style above, so it holds for the next text
        // line as well as for those after it.
        if (keyword == "defaultcolor")
            defaults.colour = next.colour;
        else if (keyword == "defaultfont")
            defaults.font = next.font;
    }
}

} // namespace

Credits ParseCredits(std::string_view fileText, CreditStyle& defaults)
{
    Credits credits;
    CreditStyle next = defaults;
    for (std::string_view line : SplitLines(fileText)) {
        line = line.substr(0, kLongestLine);
        // The token is taken from a copy, so a text line keeps its first word.
        if (std::string_view rest = line; TakeToken(rest, " \t\r\f=") == "!") {
            ReadDirectives(rest, next, defaults, credits.songs);
        } else {
            credits.lines.push_back({UniStrFromAscii(line), next});
            next = defaults;
        }
    }
    if (fileText.empty())
        credits.lines.push_back({u"", next});
    return credits;
}

Credits LoadCredits()
{
    const std::optional<Bytes> file = FileManager::readWholeFile("credits.dat");
    return file ? ParseCredits(AsText(*file), CreditDefaults::Get().style) : Credits{};
}
