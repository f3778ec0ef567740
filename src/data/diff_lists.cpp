/*
 * Reads a list of block numbers for each facet and turns it round into a map from block to
 * position in the list. `LoadDiffLists` replaces the maps as a whole, so entries of an earlier
 * load do not linger.
 */
#include "data/diff_lists.h"

#include "base/report.h"
#include "base/text.h"
#include "data/file_manager.h"

namespace {

DiffLists::RecordByBlock ReadDiffList(const std::string& name, std::uint32_t limit)
{
    const Bytes file = ReadDataFile(name).value_or(Bytes{});
    ByteReader reader(file);
    DiffLists::RecordByBlock list;
    // The position is the record number: blocks 7, 9, 7 give 9 -> 1 and 7 -> 2, the later entry
    // winning. Fewer than four bytes at the end are ignored.
    for (std::uint32_t record = 0; record < limit && reader.Remaining() >= sizeof(std::uint32_t); ++record)
        list[reader.U32()] = static_cast<int>(record);
    return list;
}

int FindRecord(std::span<const DiffLists::RecordByBlock> lists, std::uint32_t block, int facet)
{
    // Has to come before `facet` indexes the array.
    if (!IsValidFacet(facet))
        ReportFatal("Facet %d is not a valid facet.\n", facet);
    const auto found = lists[facet].find(block);
    return found == lists[facet].end() ? kNoDiff : found->second;
}

} // namespace

void LoadDiffLists(const DiffLimits& limits)
{
    DiffLists& lists = DiffLists::Get();
    lists.limits = limits;
    for (int facet = 0; facet < kFacetCount; ++facet) {
        lists.statics[facet] = ReadDiffList(Format("stadifl%d.mul", facet), limits.statics[facet]);
        lists.map[facet] = ReadDiffList(Format("mapdifl%d.mul", facet), limits.map[facet]);
    }
}

int GetStaticsDiffIndex(std::uint32_t block, int facet)
{
    return FindRecord(DiffLists::Get().statics, block, facet);
}

int GetMapDiffIndex(std::uint32_t block, int facet)
{
    return FindRecord(DiffLists::Get().map, block, facet);
}
