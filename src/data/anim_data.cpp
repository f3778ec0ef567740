/*
 * Loads the tiles' animation records into one shared table and steps them. Each step first raises
 * the table's tick, then asks graphic by graphic for a new offset. A record's stamp lets the first
 * ask of a tick advance it, and later asks get that same frame.
 */
#include "data/anim_data.h"

#include <algorithm>

#include "data/checked_table.h"
#include "data/file_manager.h"
#include "data/record_groups.h"
#include "data/tile_data.h"

namespace {

constexpr std::size_t kRecordsPerGroup = 8;

AnimData ReadAnimData(ByteReader& reader)
{
    AnimData record;
    std::ranges::copy(reader.Take(record.frames.size()), record.frames.begin());
    // The current frame precedes the count in the file, so it waits here for its range check: a
    // count of 100 becomes 64, and a current of 70 then becomes 0.
    const std::uint8_t current = reader.U8();
    record.count = std::min<std::uint8_t>(reader.U8(), record.frames.size());
    record.current = current < record.count ? current : 0;
    record.interval = reader.U8();
    record.start = reader.U8();
    return record;
}

} // namespace

AnimDataTable::AnimDataTable()
{
    LoadAnimData();
}

void LoadAnimData()
{
    std::vector<AnimData>& records = AnimDataTable::Get().records;
    records.assign(kTileCount, {});
    ReadRecordGroupFile("animdata.mul", records, kRecordsPerGroup, ReadAnimData);
}

const AnimData& GetAnimData(int graphic)
{
    return RecordOrDefault(AnimDataTable::Get().records, graphic);
}

void BeginTileAnimationTick()
{
    ++AnimDataTable::Get().tick;
}

std::optional<int> AdvanceTileAnimation(int graphic)
{
    AnimDataTable& table = AnimDataTable::Get();
    if (GetAnimData(graphic).count == 0)
        return std::nullopt;
    // A count above 0 rules out the default record, so the graphic is a valid index here.
    AnimData& record = table.records[static_cast<std::size_t>(graphic)];
    // Testing for 0 first avoids a division by zero. With interval 4 and start 1, ticks 3, 7 and
    // 11 are due.
    if (record.interval == 0 || (record.start + table.tick) % record.interval != 0)
        return std::nullopt;
    if (record.stamp != table.tick) {
        record.current = static_cast<std::uint8_t>((record.current + 1) % record.count);
        record.stamp = table.tick;
    }
    return record.frames[record.current];
}

AnimData ReadAnimDataRecord(ByteReader& reader)
{
    return ReadAnimData(reader);
}
