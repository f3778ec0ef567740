// The layout that the tile, hue and tile-animation tables share: groups of records, each after a header without use.
#pragma once

#include <optional>
#include <string_view>

#include "base/byte_reader.h"
#include "data/data_file_reports.h"
#include "data/file_manager.h"

constexpr std::size_t kGroupHeaderSize = 4;

/// Fills `table` from its start with `readRecord(reader)`. Where the data ends, the remaining records stay as they are.
/// Gives the number of records read.
template <class Table, class ReadRecord>
std::size_t ReadRecordGroups(ByteReader& reader, Table& table, std::size_t groupSize, ReadRecord readRecord)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (index % groupSize == 0)
            reader.Skip(kGroupHeaderSize);
        auto record = readRecord(reader);
        if (!reader.Ok())
            return index;
        table[index] = std::move(record);
    }
    return table.size();
}

/// Reads the groups of a whole file, and tells the console once when the file is missing or ends early.
template <class Table, class ReadRecord>
void ReadRecordGroupFile(std::string_view name, Table& table, std::size_t groupSize, ReadRecord readRecord)
{
    const std::optional<Bytes> file = FileManager::readWholeFile(name);
    if (!file) {
        ReportMissingDataFile(name);
        return;
    }
    ByteReader reader(*file);
    const std::size_t read = ReadRecordGroups(reader, table, groupSize, readRecord);
    ReportRecordsPastEnd(name, static_cast<int>(table.size() - read), static_cast<int>(table.size()));
}
