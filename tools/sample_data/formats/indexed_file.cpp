/*
 * Builds the whole index in memory, with each entry marked absent, then fills in the records held
 * and writes both files.
 */
#include "sample_data/formats/indexed_file.h"

#include <unordered_map>

#include "base/byte_writer.h"
#include "sample_data/formats/output_file.h"

void IndexedFileWriter::Write(const std::string& indexPath, const std::string& dataPath, int minimumEntries) const
{
    constexpr std::size_t kEntrySize = 12;
    const int count = std::max(minimumEntries, records_.empty() ? 0 : records_.rbegin()->first + 1);
    const Bytes absent = ByteWriter().U32(-1).U32(0).U32(0).Data();
    Bytes index;
    for (int i = 0; i < count; ++i)
        index.insert(index.end(), absent.begin(), absent.end());

    Bytes data;
    std::unordered_map<std::string_view, std::size_t> offsets;
    for (const auto& [number, record] : records_) {
        // The keys are views into records_, which does not change here. Equal records share one
        // offset, but each entry keeps its own third word.
        const auto [stored, isNew] = offsets.emplace(AsText(record.data), data.size());
        if (isNew)
            data.insert(data.end(), record.data.begin(), record.data.end());
        const Bytes entry = ByteWriter().U32(stored->second).U32(record.data.size()).U32(record.extra).Data();
        // An entry's place follows from its number alone: record 3 starts at byte 36.
        std::copy(entry.begin(), entry.end(), index.begin() + number * kEntrySize);
    }
    if (data.empty())
        data.push_back(0); // An empty file cannot be mapped.

    WriteOutputFile(indexPath, index);
    WriteOutputFile(dataPath, data);
}
