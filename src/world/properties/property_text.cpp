/*
 * Builds marked-up text from the cached property lists and asks the server for nothing.
 * BuildPropertyTooltip makes the name from the first entry, and BuildPropertyTooltipFull passes
 * each later entry through BuildLine and joins the results with line breaks. WithoutMarkup goes
 * the other way and keeps only the text of the parsed runs.
 */
#include "world/properties/property_text.h"

#include "data/cliloc.h"
#include "data/strings.h"
#include "pixels/html/html_document.h"
#include "world/objects/world_objects.h"
#include "world/properties/property_lists.h"

namespace {

constexpr MessageId kNameWithAmount = 1050039;
constexpr MessageId kStrengthRequirement = 1061170;
constexpr MessageId kQuotedText = 1062613;
/// Its first argument is the number of the message to show.
constexpr MessageId kIndirectMessage = 1076226;

std::u16string Centered(const std::u16string& text, bool center)
{
    return center ? u"<CENTER>" + text + u"</CENTER>" : text;
}

std::u16string Coloured(const std::u16string& text, const std::u16string& colour)
{
    // The closing tag sets white rather than the colour that was in force before, so coloured
    // parts are not meant to be nested.
    return u"<BASEFONT COLOR=#" + colour + u">" + text + u"<BASEFONT COLOR=#FFFFFF>";
}

int GetFirstNumber(const PropertyEntry& entry)
{
    // Without a tab, `find` gives npos and `substr` takes the whole text, so a single argument
    // works too.
    return UniStrToInt(entry.arguments.substr(0, entry.arguments.find(u'\t')));
}

std::u16string BuildName(const PropertyEntry& entry, bool keepAmount)
{
    if (keepAmount || entry.message != kNameWithAmount)
        return GetFormattedCliloc(entry.message, entry.arguments);

    // The tab stays, so that the name is still the second argument.
    const std::size_t tab = entry.arguments.find(u'\t');
    const std::u16string name =
        GetFormattedCliloc(entry.message, tab == std::u16string::npos ? entry.arguments : entry.arguments.substr(tab));
    // Arguments of "50", a tab and "arrows" lose the "50", and the space that followed the count
    // is then left at the front.
    return name.starts_with(u' ') ? name.substr(1) : name;
}

std::u16string BuildLine(const PropertyEntry& entry)
{
    const MessageId message = entry.message == kIndirectMessage ? GetFirstNumber(entry) : entry.message;
    const std::u16string text = GetFormattedCliloc(message, entry.arguments);
    if (entry.message == kQuotedText)
        return Coloured(text, u"FFCC33");

    const auto& stats = GetPlayer().stats;
    // A requirement of 80 against a first stat of 75 turns the line red, but 75 against 75 does
    // not. While the player has no stats, no line does.
    const bool tooHeavy = entry.message == kStrengthRequirement && stats && GetFirstNumber(entry) > stats->front();
    return tooHeavy ? Coloured(Capitalize(text), u"FF0000") : Capitalize(text);
}

} // namespace

std::u16string BuildPropertyTooltip(Serial serial, bool center, bool keepAmount)
{
    std::u16string name;
    // A count above 0 also proves that the list exists, so the pointer and `front()` can be used.
    if (GetPropertyCount(serial) > 0)
        name = BuildName(FindPropertyList(serial)->entries.front(), keepAmount);
    else if (const CItem* object = FindObjectBySerial(serial); object && !object->IsMobile())
        name = object->GetLocalizedName();
    return Centered(Capitalize(name), center);
}

std::u16string BuildPropertyTooltipFull(Serial serial, bool center, bool quiet)
{
    // One entry is only the name. Past this test, `entries[1]` exists.
    if (GetPropertyCount(serial) < 2)
        return quiet ? u"" : Centered(u"No significant properties...", center);

    const auto& entries = FindPropertyList(serial)->entries;
    std::u16string text = BuildLine(entries[1]);
    for (std::size_t i = 2; i < entries.size(); ++i)
        text += u"<BR>" + BuildLine(entries[i]);
    return Centered(text, center);
}

std::u16string WithoutMarkup(std::u16string_view markup)
{
    std::u16string text;
    for (const HtmlRun& run : ParseHtml(markup, HtmlFlag::NoLinks, 0).runs)
        text += run.text;
    return text;
}
