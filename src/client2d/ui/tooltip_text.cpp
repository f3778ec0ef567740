/*
 * Turns a tooltip number into text by trying string tables in a fixed order, then the localized
 * messages.
 */
#include "client2d/ui/tooltip_text.h"

#include "data/cliloc.h"
#include "data/string_table.h"

namespace {

struct TooltipTable {
    int firstNumber;
    std::string_view name;
};

/// A number that lies past the end of one table falls through to the next.
constexpr TooltipTable kTables[] = {
    {5400, "gt_5400"}, {5000, "gt_5000"}, {4000, "gt_4000"}, {2400, "gt_2400"},    {2310, "gt_2310"},
    {2000, "gt_2000"}, {1010, "gt_1010"}, {0, "gt_0000"},    {100000, "tooltips"},
};

constexpr int kFirstMessageNumber = 500000;

} // namespace

CUnicodeString GetGumpTooltipText(int number)
{
    if (number < 0)
        return {};
    auto& tables = TooltipTexts::Get().tables;
    // A missing table is kept as null, so that positions here still match those in `kTables`.
    if (tables.empty())
        for (const TooltipTable& table : kTables)
            tables.push_back(LoadStringTable(table.name));

    for (std::size_t i = 0; i < tables.size(); ++i) {
        const int index = number - kTables[i].firstNumber;
        // If the table from 5400 had 40 texts, 5450 would give index 50 and be passed over; the
        // one from 5000 would then try index 450.
        if (tables[i] != nullptr && index >= 0 && index < tables[i]->GetCount()) {
            const CUnicodeString* text = tables[i]->GetString(index);
            return text != nullptr ? *text : CUnicodeString();
        }
    }
    return number >= kFirstMessageNumber ? GetClilocString(static_cast<MessageId>(number), true) : CUnicodeString();
}
