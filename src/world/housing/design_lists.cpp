/*
 * Parses the text files of building pieces into one list per category, and answers lookups and
 * builder pages from those lists. Until Load has run, the lists are empty and lookups find
 * nothing. Entries keep the order of their lines and a search stops at the first match, so of two
 * entries with the same group and style only the earlier one is shown. One table of formats drives
 * the parsing, the page sizes and the order of a search by graphic.
 */
#include "world/housing/design_lists.h"

#include "data/enabled_features.h"
#include "world/housing/number_lines.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kRowCells = kDesignCellCount / 2;
/// The graphic that pictures a group.
constexpr int kHeadGraphic = 4;
/// A stairs entry's graphics: four steps, four single pieces and the block.
constexpr int kStairsBlock = 8;
constexpr int kFirstStaircaseCell = 4;

struct ListFormat {
    DesignCategory category;
    std::string_view file;
    bool grouped;
    int graphicCount;
};

// Must stay in the order of DesignCategory, because GetCategoryStyle indexes it with IndexOf. The
// 8 for stairs leaves out the block, which has a column of its own.
constexpr ListFormat kFormats[] = {
    {DesignCategory::Walls, "walls.txt", true, 8},  {DesignCategory::Floors, "floors.txt", false, 16},
    {DesignCategory::Doors, "doors.txt", false, 8}, {DesignCategory::Stairs, "stairs.txt", false, 8},
    {DesignCategory::Misc, "misc.txt", true, 8},    {DesignCategory::Teleporters, "teleprts.txt", false, 16},
    {DesignCategory::Roof, "roof.txt", true, 16},
};

// Categories count from 1 and the lists from 0, so Walls gives 0 and Roof gives 6.
std::size_t IndexOf(DesignCategory category)
{
    return static_cast<std::size_t>(category) - 1;
}

/// Only the last column, the feature bits, may be missing.
std::optional<DesignListEntry> ParseEntry(const ListFormat& format, std::string_view line)
{
    const std::vector<std::int64_t> numbers = ScanNumbers(line);
    std::size_t column = 0;
    // A missing number gives 0 but still moves the column on, which is how a short line is noticed
    // below. The algorithms copy this lambda, and the copies share the one column by reference.
    const auto read = [&]<class Field>(Field& field) {
        field = column < numbers.size() ? static_cast<Field>(numbers[column]) : Field{};
        ++column;
    };

    DesignListEntry entry;
    if (format.grouped)
        read(entry.group);
    read(entry.style);
    if (format.grouped)
        read(entry.headTooltip);
    // The block comes before the other stairs graphics in the line, yet is stored after them at
    // index 8.
    if (format.category == DesignCategory::Stairs)
        read(entry.graphics[kStairsBlock]);
    std::for_each_n(entry.graphics.begin(), format.graphicCount, read);
    if (format.category == DesignCategory::Walls)
        std::ranges::for_each(entry.alternates, read);
    if (format.category == DesignCategory::Stairs)
        std::ranges::for_each(entry.staircases, read);
    // A floors line needs a style and 16 graphics. With 16 numbers the column ends at 17 and the
    // line is dropped; with 17 it is kept and the feature bits become 0. Testing after that last
    // read would drop it too.
    if (column > numbers.size())
        return std::nullopt;
    read(entry.featureBits);
    return entry;
}

// Lays the alternates over the plain cells. If the first is set, the six go to cells 0, 1, 4, 5, 2
// and 6; if not, only the second and third are shown, in cells 1 and 5. An alternate of 0 leaves
// the plain piece in view.
void ShowAlternates(DesignCells& cells, const std::array<GraphicId, 6>& alternates)
{
    constexpr int kNoCell = -1;
    constexpr std::array kCellsOfFullSet{0, 1, 4, 5, 2, 6};
    constexpr std::array kCellsOfShortSet{kNoCell, 1, 5, kNoCell, kNoCell, kNoCell};

    const auto& cellOf = alternates[0] != 0 ? kCellsOfFullSet : kCellsOfShortSet;
    for (std::size_t i = 0; i < alternates.size(); ++i) {
        if (alternates[i] != 0 && cellOf[i] != kNoCell)
            cells[cellOf[i]] = alternates[i];
    }
}

// Cells 4 to 7 show the four steps, in line with the staircases that GetStaircaseMulti gives for
// them. Cells 10 to 13 hold the next four graphics, followed by the block and the first step
// again.
DesignCells GetStairsCells(const DesignCells& g)
{
    return {0, 0, 0, 0, g[0], g[1], g[2], g[3], 0, 0, g[4], g[5], g[6], g[7], g[kStairsBlock], g[0]};
}

/// Empty cells hold 0, which is no piece.
bool Holds(std::span<const GraphicId> graphics, GraphicId graphic)
{
    return graphic != 0 && std::ranges::find(graphics, graphic) != graphics.end();
}

} // namespace

bool DesignPage::IsAvailable() const
{
    // Bits of 0 ask for no feature, so a page for an unknown style counts as available too.
    return featureBits == 0 || HasClientFeature(featureBits);
}

void DesignLists::Load()
{
    for (const ListFormat& format : kFormats) {
        std::vector<DesignListEntry>& list = lists_[IndexOf(format.category)];
        // Keeps a second Load from doubling the entries. Pointers to earlier entries end here.
        list.clear();
        for (const std::string& line : ReadDesignFile(format.file)) {
            if (const std::optional<DesignListEntry> entry = ParseEntry(format, line))
                list.push_back(*entry);
        }
    }
}

const std::vector<DesignListEntry>& DesignLists::List(DesignCategory category) const
{
    return lists_[IndexOf(category)];
}

const DesignListEntry* DesignLists::FindEntry(DesignCategory category, int group, int style) const
{
    for (const DesignListEntry& entry : List(category)) {
        if (entry.group == group && entry.style == style)
            return &entry;
    }
    return nullptr;
}

DesignPage DesignLists::GetCategoryHeads(DesignCategory category, int page) const
{
    DesignPage heads;
    // Heads of earlier pages get negative cells and are counted but not shown: page 1 starts at
    // -16, so the 17th head lands in cell 0.
    int cell = page < CountHeadPages(category) ? -page * kDesignCellCount : 0;
    for (const DesignListEntry& entry : List(category)) {
        if (entry.headTooltip == 0)
            continue;
        if (cell >= 0 && cell < kDesignCellCount) {
            heads.cells[cell] = entry.graphics[kHeadGraphic];
            heads.tooltips[cell] = entry.headTooltip;
        }
        ++cell;
    }
    return heads;
}

int DesignLists::CountHeadPages(DesignCategory category) const
{
    const auto heads = std::ranges::count_if(List(category), [](const auto& entry) { return entry.headTooltip != 0; });
    return static_cast<int>(heads + kDesignCellCount - 1) / kDesignCellCount + CountStyles(category, -1);
}

DesignPage DesignLists::GetCategoryStyle(DesignCategory category, int group, int style, bool alternates) const
{
    const bool stairs = category == DesignCategory::Stairs;
    DesignPage page;
    // A stairs entry lists 8 graphics and a block, but GetStairsCells spreads them over all 16
    // cells.
    page.cellCount = stairs ? kDesignCellCount : kFormats[IndexOf(category)].graphicCount;
    if (category == DesignCategory::Roof)
        page.tooltips = GetRoofTooltips(group, style);
    if (const DesignListEntry* entry = FindEntry(category, group, style)) {
        page.cells = stairs ? GetStairsCells(entry->graphics) : entry->graphics;
        page.featureBits = entry->featureBits;
        if (alternates)
            ShowAlternates(page.cells, entry->alternates);
    }
    return page;
}

int DesignLists::CountStyles(DesignCategory category, int group) const
{
    return static_cast<int>(std::ranges::count(List(category), group, &DesignListEntry::group));
}

// Cells 4 to 7 map to the four staircases, so cell 6 gives the third. An unknown style or another
// cell gives 0.
int DesignLists::GetStaircaseMulti(int cell, int style) const
{
    const DesignListEntry* entry = FindEntry(DesignCategory::Stairs, 0, style);
    const bool holdsStaircase = entry != nullptr && cell >= kFirstStaircaseCell && cell < kRowCells;
    return holdsStaircase ? entry->staircases[cell - kFirstStaircaseCell] : 0;
}

std::optional<FoundComponent> DesignLists::FindComponent(GraphicId graphic) const
{
    for (const ListFormat& format : kFormats) {
        for (const DesignListEntry& entry : List(format.category)) {
            // Within an entry the plain graphics win over the alternates, but an alternate of an
            // earlier entry wins over a plain piece of a later one.
            const bool isPlain = Holds(entry.graphics, graphic);
            if (isPlain || Holds(entry.alternates, graphic))
                return FoundComponent{format.category, entry.group, entry.style, !isPlain};
        }
    }
    return std::nullopt;
}

bool DesignLists::IsFixture(GraphicId graphic) const
{
    const auto lists = [&](const DesignListEntry& entry) { return Holds(entry.graphics, graphic); };
    return std::ranges::any_of(List(DesignCategory::Doors), lists) ||
           std::ranges::any_of(List(DesignCategory::Teleporters), lists);
}

std::optional<StairPiece> DesignLists::ClassifyStairPiece(GraphicId graphic) const
{
    for (const DesignListEntry& entry : List(DesignCategory::Stairs)) {
        if (!Holds(entry.graphics, graphic))
            continue;
        // Tested before the index, so a graphic that fills both the block's place and another
        // counts as the block.
        if (graphic == entry.graphics[kStairsBlock])
            return StairPiece::Block;
        const auto index = std::ranges::find(entry.graphics, graphic) - entry.graphics.begin();
        // There are as many staircases as directions, 4: index 2 gives South, and 4 to 7 give
        // Other.
        return index < std::ssize(entry.staircases) ? static_cast<StairPiece>(index) : StairPiece::Other;
    }
    return std::nullopt;
}
