// Which map blocks and statics blocks have a patched record in the diff files. A facet outside 0 to 4 is fatal.
#pragma once

#include <array>
#include <unordered_map>

#include "base/singleton.h"
#include "data/facets.h"

constexpr int kNoDiff = -1;

/// How many entries of each list the server wants us to use.
struct DiffLimits {
    std::array<std::uint32_t, kFacetCount> statics{};
    std::array<std::uint32_t, kFacetCount> map{};
};

struct DiffLists : Singleton<DiffLists> {
    using RecordByBlock = std::unordered_map<std::uint32_t, int>;

    DiffLimits limits; ///< As last loaded.
    std::array<RecordByBlock, kFacetCount> statics;
    std::array<RecordByBlock, kFacetCount> map;
};

void LoadDiffLists(const DiffLimits& limits);

/// The block's record number in the facet's diff file, or `kNoDiff`.
int GetStaticsDiffIndex(std::uint32_t block, int facet);
int GetMapDiffIndex(std::uint32_t block, int facet);
