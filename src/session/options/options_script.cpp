/*
 * Turns the flat entries of a string table into the pages and rows of the options window, and
 * moves values between rows and options. `LoadOptionsScript` gathers the entries and
 * `ParseOptionsScript` consumes them from the front, filling each row with its option's current
 * value through `ReadCurrentValue`. From then on a row stands alone: `LoadDefault` changes only
 * the row, and `Apply` writes it back. A mistake in the table ends the parsing but keeps what was
 * read before it.
 */
#include "session/options/options_script.h"

#include <algorithm>
#include <optional>

#include "data/cliloc.h"
#include "data/language.h"
#include "data/string_table.h"
#include "data/strings.h"
#include "settings/options.h"

namespace {

constexpr std::size_t kMaxChoices = 12;
constexpr int kLastFont = 6;
constexpr int kLastEastAsianFont = 2;

// Only the start of the directive is compared, since choices, a range or the option's name may
// follow the keyword.
std::optional<OptionRowKind> KindOf(std::u16string_view directive)
{
    using enum OptionRowKind;
    constexpr std::pair<std::u16string_view, OptionRowKind> kKeywords[] = {
        {u"#CHECKBOX", Checkbox}, {u"#COLOR", Color},   {u"#HUE", Hue},    {u"#RADIO", Radio},
        {u"#UNIFONT", Font},      {u"#SLIDER", Slider}, {u"#DUMMY", Dummy}};
    for (const auto& [keyword, kind] : kKeywords) {
        if (directive.starts_with(keyword))
            return kind;
    }
    return std::nullopt;
}

// Gives 0 to 9 for a digit and, for bare heads only, 10 to 15 for a capital A to F: "#TABC" gives
// 12. Characters after the first are ignored.
std::optional<int> PageOf(std::u16string_view tab, OptionPageHeads heads)
{
    constexpr std::u16string_view kTab = u"#TAB";
    if (!tab.starts_with(kTab) || tab.size() == kTab.size())
        return std::nullopt;
    const char16_t digit = tab[kTab.size()];
    if (IsUniDigit(digit))
        return digit - u'0';
    if (heads == OptionPageHeads::Bare && digit >= u'A' && digit <= u'F')
        return digit - u'A' + 10;
    return std::nullopt;
}

// Takes the text between the brackets: "#RADIO[a|b]%x" gives "a" and "b". Without a closing
// bracket the list runs to the end of the directive.
std::vector<CUnicodeString> ChoicesOf(std::u16string_view directive)
{
    const CUnicodeString list = GetAfterChar(directive, u'[');
    std::u16string_view rest = std::u16string_view(list).substr(0, list.find(u']'));
    std::vector<CUnicodeString> choices;
    // The count is tested before a token is taken, so choices after the twelfth are left out.
    for (std::u16string_view choice; choices.size() < kMaxChoices && !(choice = TakeToken(rest, u"|")).empty();)
        choices.emplace_back(choice);
    return choices;
}

// A text that is not among the choices falls back to index 0, so a stored value that the table no
// longer offers shows as the first choice.
int IndexOfChoice(const OptionRow& row, std::string_view text)
{
    const auto found = std::find(row.choices.begin(), row.choices.end(), UniStrFromAscii(text));
    return found != row.choices.end() ? static_cast<int>(found - row.choices.begin()) : 0;
}

/// False for a row that has nothing to show.
bool ReadCurrentValue(OptionRow& row, std::u16string_view directive)
{
    switch (row.kind) {
    case OptionRowKind::Checkbox:
        row.value = GetOnOffOption(row.name);
        return IsOnOffOption(row.name);
    case OptionRowKind::Color:
    case OptionRowKind::Hue:
        row.value = GetColorOption(row.name);
        return IsColorOption(row.name);
    case OptionRowKind::Radio:
        row.choices = ChoicesOf(directive);
        // Two choices give a maximum of 1. With no choices it would be -1, but such a row is
        // dropped by the return below.
        row.maximum = static_cast<int>(row.choices.size()) - 1;
        row.value = IndexOfChoice(row, GetTextOption(row.name));
        return !row.choices.empty();
    case OptionRowKind::Font:
        row.maximum = IsEastAsianLanguage() ? kLastEastAsianFont : kLastFont;
        row.value = GetFontOption(row.name);
        // A font chosen under another language can lie past the shorter East Asian range, as 5
        // does when the last is 2. Only the row takes the default; the option keeps its value
        // until `Apply`.
        if (IsEastAsianLanguage() && row.value > row.maximum)
            row.LoadDefault();
        return true;
    case OptionRowKind::Slider:
        row.minimum = ParseRange(directive).low;
        // A range written backwards collapses to its low end, so the maximum is never below the
        // minimum.
        row.maximum = std::max(row.minimum, ParseRange(directive).high);
        row.value = GetIntOption(row.name);
        return true;
    case OptionRowKind::Dummy:
        break;
    }
    return true;
}

} // namespace

void OptionRow::LoadDefault()
{
    if (kind == OptionRowKind::Checkbox)
        value = GetOnOffOptionDefault(name);
    else if (kind == OptionRowKind::Color || kind == OptionRowKind::Hue)
        value = GetColorOptionDefault(name);
    else if (kind == OptionRowKind::Radio)
        value = IndexOfChoice(*this, GetTextOptionDefault(name));
    else if (kind == OptionRowKind::Font)
        value = GetFontOptionDefault(name);
    else if (kind == OptionRowKind::Slider)
        value = GetIntOptionDefault(name);
}

// A radio row needs `value` to be a valid index into `choices`, since its text is looked up
// without a check. A dummy row writes nothing.
void OptionRow::Apply() const
{
    if (kind == OptionRowKind::Checkbox)
        SetOnOffOption(name, value != 0);
    else if (kind == OptionRowKind::Color || kind == OptionRowKind::Hue)
        SetColorOption(name, value);
    else if (kind == OptionRowKind::Radio)
        SetTextOption(name, UniStrToAscii(choices[value]));
    else if (kind == OptionRowKind::Font)
        SetFontOption(name, value);
    else if (kind == OptionRowKind::Slider)
        SetIntOption(name, value);
}

OptionsScript ParseOptionsScript(std::span<const CUnicodeString> entries, OptionPageHeads heads)
{
    OptionsScript script;
    if (entries.empty())
        return script;
    script.restartNotice = entries[0];

    std::optional<int> page;
    // Each round needs a pair of entries, so a lone last entry is ignored even when "#END" is
    // absent.
    for (entries = entries.subspan(1); entries.size() >= 2 && entries[0] != u"#END";) {
        if (entries[0] == u"##") {
            page = PageOf(entries[1], heads);
            // A bare head takes two entries and the page number only marks the rows after it.
            // Nothing is stored in `pages`, which has no room for 10 to 15.
            if (page && heads == OptionPageHeads::Bare) {
                entries = entries.subspan(2);
                continue;
            }
            if (!page || entries.size() < 4)
                break;
            // The index stays within the ten pages, because `PageOf` gives letters a number only
            // for bare heads, and those have already gone round.
            script.pages[static_cast<std::size_t>(*page)] = {entries[2], entries[3]};
            entries = entries.subspan(4);
            continue;
        }
        const CUnicodeString& label = entries[0];
        const CUnicodeString& directive = entries[1];
        const auto kind = KindOf(directive);
        // A row before the first page head has no page to stand on, so it ends the parsing just as
        // an unknown directive does.
        if (!page || !kind)
            break;
        OptionRow row{*kind, *page, label.starts_with(u'#') ? GetClilocString(UniStrToInt(label.substr(1))) : label,
                      UniStrToAscii(GetAfterChar(directive, u'%'))};
        // A row whose option is unknown, or whose choice list is empty, is left out, but parsing
        // goes on after it.
        if (ReadCurrentValue(row, directive))
            script.rows.push_back(std::move(row));
        entries = entries.subspan(2);
    }
    return script;
}

OptionsScript LoadOptionsScript(std::string_view tableName, OptionPageHeads heads)
{
    std::vector<CUnicodeString> entries;
    if (const CStringTable* table = LoadStringTable(tableName)) {
        // The number of entries so far is also the next index, so reading stops at the first index
        // without a string.
        while (const CUnicodeString* entry = table->GetString(static_cast<int>(entries.size())))
            entries.push_back(*entry);
    }
    return ParseOptionsScript(entries, heads);
}
