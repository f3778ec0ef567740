// The five maps of the world: their sizes and the data files that hold them.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int kFacetCount = 5;

/// File numbers index the data-file table.
struct FacetInfo {
    std::string_view name;
    int width;
    int height;
    int rightWrap;
    int bottomWrap;
    int staticsFile;
    int staticsIndexFile;
    int mapDiffFile;
    int staticsDiffFile;
    int staticsDiffIndexFile;
    int mapFile;
    bool criminalWarning;
};

constexpr bool IsValidFacet(int facet)
{
    return facet >= 0 && facet < kFacetCount;
}

/// Fatal for an unknown facet, and so are the getters built on it: test a server's number with `IsValidFacet` first.
const FacetInfo& GetFacet(int facet);

/// "Unknown" for an unknown facet.
std::string_view GetFacetName(int facet);
/// The first facet whose name occurs in the text, or `kFacetCount`.
int FindFacetByName(std::string_view text);

int GetMapWidthByFacet(int facet);
int GetMapHeightByFacet(int facet);
int GetMapRWRAPByFacet(int facet);
int GetMapBWRAPByFacet(int facet);
int GetStaticFileNumByFacetId(int facet);
int GetStaticIndexFileNumByFacetId(int facet);
int GetMapDiffFileNumByFacetId(int facet);
int GetStaticDiffFileNumByFacetId(int facet);
int GetStaticDiffIndexFileNumByFacetId(int facet);
int GetMapFileNumByFacetId(int facet);

/// Whether a criminal act asks first: everywhere when the server says so, else by the facet that the player is on.
bool IsCriminalWarningActive(int currentFacet);

/// Bit n is set when the data folder holds map n. Facet 1 shares the first map, so its bit mirrors bit 0.
std::uint16_t GetMapFilePresenceMask();
