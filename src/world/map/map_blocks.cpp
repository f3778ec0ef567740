/*
 * Reads land cells and statics of the active facet from its files. Land queries go through
 * `GetMapCell`, which finds the block, asks the diff file first and picks one cell out of it; the
 * functions for heights and slopes build on that. No results are kept here, so each query asks for
 * the block again and follows a change of facet at once.
 */
#include "world/map/map_blocks.h"

#include "data/diff_lists.h"
#include "data/facets.h"
#include "data/records.h"
#include "data/tile_data.h"
#include "world/map/map_state.h"
#include "world/objects/season.h"

namespace {

// A block is this header and 64 cells: 4 + 64 * 3 is 196 bytes.
constexpr std::size_t kBlockHeaderSize = 4;
constexpr std::size_t kCellSize = 3;
constexpr std::size_t kStaticRecordSize = 7;
/// Stands in for land that is missing and for a static whose number is too large.
constexpr GraphicId kMissingGraphic = 1;

DataFile FileOfNumber(int number)
{
    return static_cast<DataFile>(number);
}

ByteSpan FindStaticsBlock(int block)
{
    const int number = MapState::Get().facet;
    const FacetInfo& facet = GetFacet(number);
    if (const int diff = GetStaticsDiffIndex(block, number); diff != kNoDiff)
        return GetMulRecord(FileOfNumber(facet.staticsDiffIndexFile), FileOfNumber(facet.staticsDiffFile), diff).data;
    return GetMulRecord(FileOfNumber(facet.staticsIndexFile), FileOfNumber(facet.staticsFile), block).data;
}

} // namespace

ByteSpan GetMapBlock(int block)
{
    const int number = MapState::Get().facet;
    const FacetInfo& facet = GetFacet(number);
    if (const int diff = GetMapDiffIndex(block, number); diff != kNoDiff)
        return GetFixedMulRecord(FileOfNumber(facet.mapDiffFile), diff);
    return GetFixedMulRecord(FileOfNumber(facet.mapFile), block);
}

std::vector<StaticRecord> GetStaticsBlock(int block)
{
    std::vector<StaticRecord> records;
    for (ByteReader reader(FindStaticsBlock(block)); reader.Remaining() >= kStaticRecordSize;) {
        // Braces evaluate from left to right, so the fields are read in the order of the file: 2 +
        // 1 + 1 + 1 + 2 bytes.
        StaticRecord record{reader.U16(), {reader.U8(), reader.U8(), reader.I8()}, reader.U16()};
        if (record.graphic >= kTileCount)
            record.graphic = kMissingGraphic;
        records.push_back(record);
    }
    return records;
}

std::optional<MapCell> GetMapCell(TilePoint tile)
{
    const MapState& map = MapState::Get();
    if (!map.Contains(tile))
        return std::nullopt;
    ByteReader block(GetMapBlock(map.BlockNumberOfTile(tile)));
    // Cells go row by row: tile {10, 3} is cell 3 * 8 + 2, or 26, at byte 82.
    const int index = tile.y % kTilesPerBlockSide * kTilesPerBlockSide + tile.x % kTilesPerBlockSide;
    block.Skip(kBlockHeaderSize + index * kCellSize);
    const MapCell cell{block.U16(), block.I8()};
    // A missing block has too few bytes, so the failed read, not a test of its own, reports it.
    return block.Ok() ? std::optional(cell) : std::nullopt;
}

GraphicId GetLandGraphic(TilePoint tile)
{
    const std::optional<MapCell> cell = GetMapCell(tile);
    return cell ? RemapGraphicForSeason(cell->graphic) : kMissingGraphic;
}

int GetLandZ(TilePoint tile)
{
    const std::optional<MapCell> cell = GetMapCell(WrapTile(tile, MapState::Get().size));
    return cell ? cell->z : 0;
}

LandCorners GetLandCornerZ(TilePoint tile)
{
    if (!MapState::Get().Contains(tile))
        return {};
    // Corners past the last row or column come from the opposite side of the map, as `GetLandZ`
    // wraps them.
    return {GetLandZ(tile), GetLandZ(tile + TilePoint{1, 0}), GetLandZ(tile + TilePoint{1, 1}),
            GetLandZ(tile + TilePoint{0, 1})};
}

bool IsFlatArea(TilePoint tile, int z)
{
    for (int row = tile.y - 1; row <= tile.y + 2; ++row) {
        for (int column = tile.x - 1; column <= tile.x + 2; ++column) {
            if (!MapState::Get().Contains({column, row}))
                return true;
            // A cell of a missing block does not count as uneven.
            if (const std::optional<MapCell> cell = GetMapCell({column, row}); cell && cell->z != z)
                return false;
        }
    }
    return true;
}

LandSlope ClassifyLandSlope(TilePoint tile, int threshold)
{
    // Rows: the land falls, is level or rises down the screen. Columns: the same from right to left.
    constexpr int kClasses[3][3] = {{6, 5, 4}, {7, 0, 3}, {0, 1, 2}};

    const int limit = threshold & 0xFF;
    const int rise = GetLandZ(tile + TilePoint{1, 1}) - GetLandZ(tile);
    const int cross = GetLandZ(tile + TilePoint{0, 1}) - GetLandZ(tile + TilePoint{1, 0});
    const auto grade = [&](int difference) { return difference > limit ? 2 : difference < -limit ? 0 : 1; };
    // A small slant across the screen overrides the rise: with limit 2, rise 5 and cross 1 give
    // class 0 and roughness 6, while cross 0 gives class 1.
    const bool slightCross = cross != 0 && std::abs(cross) <= limit;
    return {slightCross ? 0 : kClasses[grade(rise)][grade(cross)], std::abs(rise) + std::abs(cross)};
}
