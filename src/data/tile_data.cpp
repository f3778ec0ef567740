/*
 * Holds the land and static tile tables in memory and writes single groups of 32 records back to
 * the data file. `LoadTileData` fills both tables of the singleton, and the getters look records
 * up there. Both write functions go through `WriteGroup`, which decodes with the same record
 * readers as the loading, writes the file first, then updates the table and collects what has to
 * be refreshed.
 */
#include "data/tile_data.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/checked_table.h"
#include "data/data_file_reports.h"
#include "data/file_manager.h"
#include "data/record_groups.h"
#include "platform/files.h"

namespace {

constexpr const char* kFileName = "tiledata.mul";
constexpr std::size_t kTilesPerGroup = 32;
constexpr int kGroupCount = kTileCount / kTilesPerGroup;
constexpr std::size_t kNameWidth = 20;
// 512 groups, each a 4-byte header and 32 records of 26 bytes: 512 * 836 = 428,032. The static
// groups start at this offset.
constexpr std::size_t kLandSectionSize = 428'032;

LandTileData ReadLand(ByteReader& reader)
{
    // Braces evaluate from left to right, so the fields are read in file order. The inner pair
    // fills the `TileFlags` base.
    return {{reader.U32()}, reader.U16(), reader.FixedText(kNameWidth)};
}

StaticTileData ReadStatic(ByteReader& reader)
{
    StaticTileData tile;
    tile.flags = reader.U32();
    tile.weight = reader.U8();
    tile.quality = reader.U8();
    tile.staticAmount = reader.U32();
    tile.animId = reader.U16();
    tile.hue = reader.U16();
    tile.value = reader.U16();
    tile.height = reader.U8();
    tile.name = reader.FixedText(kNameWidth);
    return tile;
}

void Put(ByteWriter& writer, const LandTileData& tile)
{
    writer.U32(tile.flags).U16(tile.textureId).FixedText(tile.name, kNameWidth);
}

// Must mirror `ReadStatic` field by field, at 37 bytes a record, because `WriteGroup` derives the
// offset in the file from the length written.
void Put(ByteWriter& writer, const StaticTileData& tile)
{
    writer.U32(tile.flags).U8(tile.weight).U8(tile.quality).U32(tile.staticAmount);
    writer.U16(tile.animId).U16(tile.hue).U16(tile.value).U8(tile.height).FixedText(tile.name, kNameWidth);
}

void NoteChange(TileGroupChanges& changes, GraphicId id, const LandTileData& before, const LandTileData& after)
{
    if (before.textureId != after.textureId)
        changes.redraw.push_back(id);
}

void NoteChange(TileGroupChanges& changes, GraphicId id, const StaticTileData& before, const StaticTileData& after)
{
    // XOR leaves just the bits that differ, so `Has` below is true for a flag that was either
    // gained or lost.
    const TileFlags changed{before.flags ^ after.flags};
    if (changed.flags != 0 || before.hue != after.hue)
        changes.redraw.push_back(id);
    // Accumulates over the group: one such tile is enough, and later tiles can't clear it.
    changes.relight |= changed.Has(TileFlag::LightSource) || changed.Has(TileFlag::Animated);
}

template <class Tile>
std::optional<TileGroupChanges> WriteGroup(std::vector<Tile>& table, std::size_t sectionStart, int group,
                                           ByteReader data, Tile (*read)(ByteReader&))
{
    if (group < 0 || group >= kGroupCount)
        return std::nullopt;

    ByteWriter stored;
    // The group is encoded again instead of copied, because the incoming data may have another
    // byte order.
    stored.U32(data.U32());
    std::vector<Tile> tiles(kTilesPerGroup);
    for (Tile& tile : tiles) {
        tile = read(data);
        Put(stored, tile);
    }
    const auto path = FileManager::findInSearchPath(kFileName);
    // `Ok` is tested before the write, so short data never reaches the file. The table is changed
    // only after the write has succeeded, which keeps the two in step.
    if (!data.Ok() || !path || !WriteFileAt(OwnPathOf(*path), sectionStart + group * stored.Length(), stored.Data()))
        return std::nullopt;

    TileGroupChanges changes;
    auto id = static_cast<GraphicId>(group * kTilesPerGroup);
    for (Tile& tile : tiles) {
        // Has to run before the move, while the table still holds the old record.
        NoteChange(changes, id, table[id], tile);
        table[id++] = std::move(tile);
    }
    return changes;
}

} // namespace

TileData::TileData()
{
    // `LoadTileData` reaches this object through `Get`, so the singleton must already answer while
    // this body runs.
    LoadTileData();
}

void LoadTileData()
{
    TileData& tiles = TileData::Get();
    // Filled before the file is opened, so that a missing file still leaves full-sized tables, and
    // a reload keeps no old records.
    tiles.land.assign(kTileCount, {});
    tiles.statics.assign(kTileCount, {});

    const std::optional<Bytes> file = FileManager::readWholeFile(kFileName);
    if (!file) {
        ReportMissingDataFile(kFileName);
        return;
    }
    ByteReader reader(*file);
    const std::size_t read = ReadRecordGroups(reader, tiles.land, kTilesPerGroup, ReadLand) +
                             ReadRecordGroups(reader, tiles.statics, kTilesPerGroup, ReadStatic);
    ReportRecordsPastEnd(kFileName, static_cast<int>(2 * kTileCount - read), 2 * kTileCount);
}

const LandTileData& GetLandTileData(int id)
{
    return RecordOrDefault(TileData::Get().land, id);
}

const StaticTileData& GetStaticTileData(int graphic)
{
    return RecordOrDefault(TileData::Get().statics, graphic);
}

bool IsContainerGraphic(GraphicId graphic)
{
    return GetStaticTileData(graphic).Has(TileFlag::Container);
}

bool IsCourseMapGraphic(GraphicId graphic)
{
    return GetStaticTileData(graphic).Has(TileFlag::CourseMap);
}

std::optional<TileGroupChanges> WriteLandTileGroup(int group, ByteSpan data, std::endian order)
{
    return WriteGroup(TileData::Get().land, 0, group, ByteReader(data, order), ReadLand);
}

std::optional<TileGroupChanges> WriteStaticTileGroup(int group, ByteSpan data, std::endian order)
{
    if (group < kFirstStaticTileGroup)
        return std::nullopt;
    // Group 514 becomes static group 2: ids 64 to 95, stored from byte 428,032 + 2 * 1,188 =
    // 430,408.
    return WriteGroup(TileData::Get().statics, kLandSectionSize, group - kFirstStaticTileGroup, ByteReader(data, order),
                      ReadStatic);
}

LandTileData ReadLandTileRecord(ByteReader& reader)
{
    return ReadLand(reader);
}

StaticTileData ReadStaticTileRecord(ByteReader& reader)
{
    return ReadStatic(reader);
}
