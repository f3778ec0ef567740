// The names and shapes of the numbered data files.
#pragma once

#include <string_view>

#include "seam/data_file_store.h"

constexpr int kVariableRecordSize = -1;
constexpr int kMapBlockRecordSize = 196;

struct DataFileInfo {
    std::string_view name;
    int recordSize = kVariableRecordSize;
};

/// One record of an index file.
struct MulIndexEntry {
    static constexpr int kSize = 12;

    std::int32_t offset = -1; ///< Negative when there is no record.
    std::int32_t length = 0;
    std::int32_t extra = 0;

    /// Bytes that are too few give an entry without a record.
    static MulIndexEntry Parse(ByteSpan bytes);
};

const DataFileInfo& GetDataFileInfo(DataFile file);

/// The game cannot start without these.
constexpr bool IsRequired(DataFile file)
{
    return file <= DataFile::Skills;
}
