// The pages and rows of the options window, which come from a localized string table.
//
// Entry 0 is the notice that a change needs a restart. Then follow, until "#END" or the first mistake:
//   a page:  "##", "#TAB" and its digit, its title, its text
//   a row:   its label (or "#" and a message number), then a directive that ends in '%' and the option's name:
//            #CHECKBOX  #COLOR  #HUE  #RADIO[a|b]  #UNIFONT  #SLIDER[0-255]  #DUMMY
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/text.h"

constexpr int kOptionPages = 10;

enum class OptionRowKind { Checkbox, Color, Hue, Radio, Font, Slider, Dummy };

/// Holds a value of its own, which reaches the option only through `Apply`.
struct OptionRow {
    OptionRowKind kind = OptionRowKind::Dummy;
    int page = 0;
    CUnicodeString label;
    std::string name;
    int value = 0; ///< Of a radio row, the index of its choice.
    int minimum = 0;
    int maximum = 0; ///< The range of a slider; also the last choice of a radio or font row.
    std::vector<CUnicodeString> choices;

    void LoadDefault();
    void Apply() const;
};

struct OptionsScript {
    struct Page {
        CUnicodeString title;
        CUnicodeString text;
    };

    CUnicodeString restartNotice;
    std::array<Page, kOptionPages> pages;
    std::vector<OptionRow> rows; ///< With the options' current values.
};

/// How a table heads its pages: with a title and a text after the "#TAB" entry, or bare, its rows right after it and
/// its number a hexadecimal digit (pages 10 to 15 then have no title).
enum class OptionPageHeads { TitleAndText, Bare };

OptionsScript ParseOptionsScript(std::span<const CUnicodeString> entries,
                                 OptionPageHeads heads = OptionPageHeads::TitleAndText);
/// Empty when there is no such table.
OptionsScript LoadOptionsScript(std::string_view tableName, OptionPageHeads heads = OptionPageHeads::TitleAndText);
