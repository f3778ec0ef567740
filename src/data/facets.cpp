/*
 * Answers questions about a facet from one constant table indexed by facet number. The size and
 * file-number getters go through `GetFacet` and share its range check, while the two name
 * functions do their own bounds test and tolerate a number or text that fits no facet. The
 * presence mask leaves the table aside and asks the file system afresh on each call.
 */
#include "data/facets.h"

#include "base/report.h"
#include "base/text.h"
#include "data/enabled_features.h"
#include "data/file_manager.h"
#include "platform/files.h"

namespace {

// Values are positional, so adding or moving a field in `FacetInfo` shifts the columns after it.
// Row 2, for example, gives 32 as its map file.
constexpr FacetInfo kFacets[kFacetCount] = {
    {"Sabrel", 7168, 4096, 5120, 4096, 2, 1, 27, 18, 17, 0, true},
    {"Lumara", 7168, 4096, 5120, 4096, 2, 1, 28, 20, 19, 0, false},
    {"Quorra", 2304, 1600, 2304, 1600, 34, 33, 29, 22, 21, 32, false},
    {"Dravos", 2560, 2048, 2560, 2048, 41, 40, 30, 24, 23, 39, false},
    {"Seiran Islands", 1448, 1448, 1448, 1448, 46, 45, 31, 26, 25, 44, false},
};

} // namespace

const FacetInfo& GetFacet(int facet)
{
    if (!IsValidFacet(facet))
        ReportFatal("Unknown facet %d.\n", facet);
    return kFacets[facet];
}

std::string_view GetFacetName(int facet)
{
    return IsValidFacet(facet) ? kFacets[facet].name : "Unknown";
}

int FindFacetByName(std::string_view text)
{
    int facet = 0;
    // Table order decides, not the position in the text: one that names Lumara first and Sabrel
    // later still gives 0. Case matters.
    while (facet < kFacetCount && text.find(kFacets[facet].name) == std::string_view::npos)
        ++facet;
    return facet;
}

bool IsCriminalWarningActive(int currentFacet)
{
    // With the server's flag set the facet is not looked up, so an unknown one is fatal only
    // without the flag.
    return HasCharacterListFlag(CharacterListFlag::CriminalWarningEverywhere) || GetFacet(currentFacet).criminalWarning;
}

std::uint16_t GetMapFilePresenceMask()
{
    std::uint16_t mask = 0;
    for (unsigned map = 0; map < 16; ++map) {
        // With just map0.mul and map2.mul present, bits 0, 1 and 2 are set and the mask is 7.
        if (FileExists(GetDataFilePath(Format("map%u.mul", map == 1 ? 0 : map))))
            mask |= 1 << map;
    }
    return mask;
}

int GetMapWidthByFacet(int facet)
{
    return GetFacet(facet).width;
}

int GetMapHeightByFacet(int facet)
{
    return GetFacet(facet).height;
}

int GetMapRWRAPByFacet(int facet)
{
    return GetFacet(facet).rightWrap;
}

int GetMapBWRAPByFacet(int facet)
{
    return GetFacet(facet).bottomWrap;
}

int GetStaticFileNumByFacetId(int facet)
{
    return GetFacet(facet).staticsFile;
}

int GetStaticIndexFileNumByFacetId(int facet)
{
    return GetFacet(facet).staticsIndexFile;
}

int GetMapDiffFileNumByFacetId(int facet)
{
    return GetFacet(facet).mapDiffFile;
}

int GetStaticDiffFileNumByFacetId(int facet)
{
    return GetFacet(facet).staticsDiffFile;
}

int GetStaticDiffIndexFileNumByFacetId(int facet)
{
    return GetFacet(facet).staticsDiffIndexFile;
}

int GetMapFileNumByFacetId(int facet)
{
    return GetFacet(facet).mapFile;
}
