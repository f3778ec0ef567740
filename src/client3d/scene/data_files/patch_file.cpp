/*
 * Reads the patch file front to back and sorts its entries into two kinds. Entries numbered like a
 * data file are kept as spans into the mapping, for Find to look up later. The others go to
 * ApplyGroup, which writes them into the tile, animation or hue table at once and keeps nothing. A
 * table that is not there at that moment misses its groups for good, so the tables have to exist
 * before the constructor runs.
 */
#include "client3d/scene/data_files/patch_file.h"

#include <vector>

#include "data/anim_data.h"
#include "data/hues.h"
#include "data/tile_data.h"

namespace {

constexpr std::size_t kEntrySize = 20;
constexpr std::size_t kGroupHeaderSize = 4;
constexpr int kTilesPerGroup = 32;
constexpr int kLandGroups = 512;
constexpr int kStaticGroups = 512;
constexpr int kAnimDataPerGroup = 8;
constexpr int kAnimDataGroups = 2048;
constexpr int kHuesPerGroup = 8;
constexpr int kHueGroups = 375;

// Puts the file in the upper 32 bits and the id in the lower: file 1 with id 5 gives 0x100000005.
// The id goes through an unsigned type first, or a negative one would spread its sign over the
// file's half.
std::uint64_t Key(int file, int id)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(file)) << 32) | static_cast<std::uint32_t>(id);
}

/// Reads `count` records, or none when the data ends early.
template <class Record, class Read>
std::optional<std::vector<Record>> ReadGroup(ByteSpan data, int count, Read read)
{
    ByteReader reader(data);
    reader.Skip(kGroupHeaderSize);
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back(read(reader));
    // One check after the loop covers all the reads, so a group cut short is dropped whole.
    if (!reader.Ok())
        return std::nullopt;
    return records;
}

template <class Record>
void Replace(std::vector<Record>& table, std::size_t first, const std::optional<std::vector<Record>>& records)
{
    // A group that would run past the end of the table is left out entirely, never copied in part.
    if (!records || first + records->size() > table.size())
        return;
    std::copy(records->begin(), records->end(), table.begin() + static_cast<std::ptrdiff_t>(first));
}

} // namespace

PatchFile::PatchFile(std::string_view path)
{
    if (auto mapping = FileMapping::Open(path))
        mapping_ = std::move(*mapping);
    const ByteSpan file = mapping_.Data();
    ByteReader reader(file);
    const std::int64_t count = reader.I32();
    // The count cannot promise more entries than the file holds.
    for (std::int64_t i = 0; i < count && reader.Remaining() >= kEntrySize; ++i) {
        const int number = reader.I32();
        const int id = reader.I32();
        const std::int64_t offset = reader.I32();
        const std::int64_t length = reader.I32();
        reader.I32(); // extra: the fixed-size records that patches stand in for have none
        // Both values were widened to 64 bits, so their sum cannot overflow before it is compared.
        if (offset < 0 || length < 0 || offset + length > std::ssize(file))
            continue;
        const ByteSpan data = file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        // When two entries name the same record, the later one in the file wins.
        if (number >= 0 && number < kDataFileCount)
            records_[Key(number, id)] = data;
        else
            ApplyGroup(number, id, data);
    }
}

std::optional<ByteSpan> PatchFile::Find(DataFile file, int id) const
{
    const auto found = records_.find(Key(static_cast<int>(file), id));
    if (found == records_.end())
        return std::nullopt;
    return found->second;
}

void PatchFile::ApplyGroup(int file, int group, ByteSpan data)
{
    if (group < 0)
        return;
    const auto first = [](int index, int perGroup) {
        return static_cast<std::size_t>(index) * static_cast<std::size_t>(perGroup);
    };
    if (file == kTileDataFile) {
        TileData* tiles = TileData::Find();
        if (tiles == nullptr)
            return;
        // Land and static groups share one numbering. Group 2 replaces land tiles 64 to 95; group
        // 512 is the first static one, and group 515 replaces statics 96 to 127.
        if (group < kLandGroups)
            Replace(tiles->land, first(group, kTilesPerGroup),
                    ReadGroup<LandTileData>(data, kTilesPerGroup, ReadLandTileRecord));
        else if (group < kLandGroups + kStaticGroups)
            Replace(tiles->statics, first(group - kLandGroups, kTilesPerGroup),
                    ReadGroup<StaticTileData>(data, kTilesPerGroup, ReadStaticTileRecord));
    } else if (file == kAnimDataFile && group < kAnimDataGroups) {
        if (AnimDataTable* anims = AnimDataTable::Find())
            Replace(anims->records, first(group, kAnimDataPerGroup),
                    ReadGroup<AnimData>(data, kAnimDataPerGroup, ReadAnimDataRecord));
    } else if (file == kHuesFile && group < kHueGroups) {
        if (HueTable* hues = HueTable::Find())
            Replace(hues->entries, first(group, kHuesPerGroup), ReadGroup<Hue>(data, kHuesPerGroup, ReadHueRecord));
    }
}
