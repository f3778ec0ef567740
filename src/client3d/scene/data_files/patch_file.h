// The patch file: single records that stand in for those of the data files, and whole groups of the tile data,
// the animation data and the hues, which replace theirs in the tables as soon as the file is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"
#include "seam/data_file_store.h"

class PatchFile {
public:
    static constexpr int kTileDataFile = 50;
    static constexpr int kAnimDataFile = 51;
    static constexpr int kHuesFile = 52;

    /// No patches when the file is missing or empty. Entries whose bytes do not lie inside the file are skipped.
    explicit PatchFile(std::string_view path);

    /// Nothing when the record is not patched; no bytes when the patch hides it.
    std::optional<ByteSpan> Find(DataFile file, int id) const;

private:
    void ApplyGroup(int file, int group, ByteSpan data);

    FileMapping mapping_;
    std::unordered_map<std::uint64_t, ByteSpan> records_;
};
