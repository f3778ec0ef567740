/*
 * Supplies a hand-built page with captions: one function gathers the labels of the rows with that
 * page number, in script order, and the other sets labels at fixed places.
 */
#include "client2d/windows/options/page_builder.h"

#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/options/option_rows.h"

void PageBuilder::AddCaptions(std::span<const CUnicodeString> labels, std::initializer_list<Point> places) const
{
    // The shorter list decides: three labels for five places give three captions.
    for (std::size_t i = 0; i < std::min(labels.size(), places.size()); ++i)
        Add<CLabelGump>(places.begin()[i], labels[i], kOptionFont);
}

std::vector<CUnicodeString> GetPageLabels(const OptionsScript& script, int page)
{
    std::vector<CUnicodeString> labels;
    for (const OptionRow& row : script.rows) {
        if (row.page == page)
            labels.push_back(row.label);
    }
    return labels;
}
