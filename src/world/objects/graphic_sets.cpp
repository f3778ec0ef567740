/*
 * Answers questions about graphics from fixed tables of inclusive id ranges and builds display
 * names from the tile data. The range questions all go through IsInRanges, while spellbooks are
 * told by their type.
 */
#include "world/objects/graphic_sets.h"

#include <algorithm>

#include "data/tile_data.h"
#include "world/objects/spellbook_graphics.h"

namespace {

// An entry with one number covers just that id, since last defaults to first.
constexpr IdRange kCoins[] = {{654}, {3821}, {3824}};
constexpr IdRange kFlesh[] = {{6941, 6942}, {7389, 7408}, {7583, 7588}, {7597, 7602}};
constexpr IdRange kOmittableBlood[] = {{3616},       {3618, 3619}, {4379, 4385}, {4622, 4630}, {4677, 4685},
                                       {4702, 4705}, {4719, 4722}, {4728, 4731}, {7575, 7582}};
// Kept apart from kOmittableBlood so that blood is the union of both: 7575 is omittable, while
// 7574 is blood that is not.
constexpr IdRange kOtherBlood[] = {{4650, 4656}, {5701}, {7367, 7388}, {7409, 7442}, {7570, 7574}};
constexpr IdRange kScrolls[] = {{3827, 3833}, {7981, 8050}, {8801, 8828}, {11601, 11616}};

const char* GetArticle(const StaticTileData& tile)
{
    // The two article flags work as a pair, and both set together mean "the ".
    if (tile.Has(TileFlag::ArticleA))
        return tile.Has(TileFlag::ArticleAn) ? "the " : "a ";
    return tile.Has(TileFlag::ArticleAn) ? "an " : "";
}

} // namespace

bool IsInRanges(int id, std::span<const IdRange> ranges)
{
    return std::ranges::any_of(ranges, [id](IdRange range) { return id >= range.first && id <= range.last; });
}

GraphicId Substitute(std::span<const GraphicSubstitution> table, GraphicId graphic)
{
    // The binary search needs rows in ascending order of from. It yields the first row not below
    // graphic, so equality must still be checked. The result is not looked up again: with rows 5
    // to 9 and 9 to 12, 5 gives 9.
    const auto row = std::ranges::lower_bound(table, graphic, {}, &GraphicSubstitution::from);
    return row != table.end() && row->from == graphic ? row->to : graphic;
}

bool IsSpellbookGraphic(GraphicId graphic)
{
    return GetSpellbookType(graphic) != SpellbookType::None;
}

bool HasAmountGraphicId(GraphicId graphic)
{
    return IsInRanges(graphic, kCoins);
}

bool IsNamelessGraphic(GraphicId graphic)
{
    // Marks that the server places for itself.
    constexpr IdRange kNamelessGraphics[] = {{1}, {8600, 8612}, {8636}};
    return IsInRanges(graphic, kNamelessGraphics);
}

bool IsFleshGraphicId(GraphicId graphic)
{
    return IsInRanges(graphic, kFlesh);
}

bool IsBloodGraphicId(GraphicId graphic)
{
    return IsInRanges(graphic, kOmittableBlood) || IsInRanges(graphic, kOtherBlood);
}

bool IsOmittableBloodGraphicId(GraphicId graphic)
{
    return IsInRanges(graphic, kOmittableBlood);
}

bool IsSpellbookInsertGraphic(GraphicId graphic)
{
    return IsInRanges(graphic, kScrolls);
}

std::string GetTileDataName(int index, bool plural)
{
    const StaticTileData& tile = GetStaticTileData(index);
    std::string name = plural ? "" : GetArticle(tile);

    // As in "loa%ves/f%" and "arrow%s%".
    enum class Section { Both, Plural, Singular } section = Section::Both;
    // Text outside the percent signs belongs to both forms; inside them, the plural ending comes
    // before the slash and the singular one after it. The first pattern yields "loaves" or "loaf",
    // the second "arrows" or "arrow". A slash outside a plural section is an ordinary character.
    for (const char c : tile.name) {
        if (c == '%')
            section = section == Section::Both ? Section::Plural : Section::Both;
        else if (c == '/' && section == Section::Plural)
            section = Section::Singular;
        else if (section == Section::Both || (section == Section::Plural) == plural)
            name += c;
    }
    return name;
}
