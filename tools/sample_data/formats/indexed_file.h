// Writes a pair of files: 12-byte index entries, and the records that they point to.
#pragma once

#include <map>
#include <string>

#include "base/byte_reader.h"

struct IndexedRecord {
    Bytes data;
    std::uint32_t extra = 0; ///< The entry's third word.
};

class IndexedFileWriter {
public:
    /// False, and nothing changes, when the number is taken.
    bool Add(int number, IndexedRecord record) { return records_.emplace(number, std::move(record)).second; }

    const std::map<int, IndexedRecord>& Records() const { return records_; }

    /// The index ends with the last record, or has `minimumEntries` if that is more. Equal records are stored once.
    void Write(const std::string& indexPath, const std::string& dataPath, int minimumEntries = 1) const;

private:
    std::map<int, IndexedRecord> records_;
};
