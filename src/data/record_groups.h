// The layout that the tile, hue and tile-animation tables share: groups of records, each after a header without use.
#pragma once

#include "base/byte_reader.h"

constexpr std::size_t kGroupHeaderSize = 4;

/// Fills `table` from its start with `readRecord(reader)`. Where the data ends, the remaining records stay as they are.
template <class Table, class ReadRecord>
void ReadRecordGroups(ByteReader& reader, Table& table, std::size_t groupSize, ReadRecord readRecord)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (index % groupSize == 0)
            reader.Skip(kGroupHeaderSize);
        auto record = readRecord(reader);
        if (!reader.Ok())
            return;
        table[index] = std::move(record);
    }
}
