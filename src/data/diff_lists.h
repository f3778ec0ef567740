// Which map blocks and statics blocks have a patched record in the diff files. A facet outside 0 to 4 is fatal.
#pragma once

#include <array>
#include <unordered_map>

#include "seam/data_file_store.h"

constexpr int kDiffFacetCount = 5;
constexpr int kNoDiff = -1;

/// How many entries of each list the server wants us to use.
struct DiffLimits {
    std::array<std::uint32_t, kDiffFacetCount> statics{};
    std::array<std::uint32_t, kDiffFacetCount> map{};
};

struct DiffLists : Singleton<DiffLists> {
    using RecordByBlock = std::unordered_map<std::uint32_t, int>;

    std::array<RecordByBlock, kDiffFacetCount> statics;
    std::array<RecordByBlock, kDiffFacetCount> map;
};

void LoadDiffLists(const DiffLimits& limits);

/// The block's record number in the facet's diff file, or `kNoDiff`.
int GetStaticsDiffIndex(std::uint32_t block, int facet);
int GetMapDiffIndex(std::uint32_t block, int facet);

constexpr DataFile StaticsDiffIndexFile(int facet)
{
    return static_cast<DataFile>(static_cast<int>(DataFile::StaticsDiffIndex0) + 2 * facet);
}
constexpr DataFile StaticsDiffFile(int facet)
{
    return static_cast<DataFile>(static_cast<int>(DataFile::StaticsDiff0) + 2 * facet);
}
constexpr DataFile MapDiffFile(int facet)
{
    return static_cast<DataFile>(static_cast<int>(DataFile::MapDiff0) + facet);
}
