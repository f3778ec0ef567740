/*
 * Answers questions on art ids from small fixed tables, which are searched from the start until an
 * entry matches.
 */
#include "client3d/scene/art_ids.h"

namespace {

struct Pairing {
    std::uint32_t id;
    std::uint32_t first;  ///< For the actions 0, 1 and 38.
    std::uint32_t second; ///< For the actions 2, 3 and 39.
};

constexpr Pairing kPairings[] = {
    {468, 2501, 2500}, {483, 2507, 2508}, {759, 2506, 2505}, {1468, 3501, 3500}, {1483, 3507, 3508}, {1759, 3506, 3505},
};

struct Remap {
    std::uint32_t first;
    std::uint32_t last;
    std::int32_t offset;
};

constexpr Remap kRemaps[] = {{168, 171, 5871}, {310, 311, 5729}, {16368, 16371, -10329}};

} // namespace

bool IsArtIdInSpecialRange(std::uint32_t id)
{
    return id >= 6038 && id <= 6066;
}

bool RemapArtId(std::uint32_t& id)
{
    for (const Remap& remap : kRemaps) {
        if (id >= remap.first && id <= remap.last) {
            // Added as signed numbers because an offset can be negative: 16368 - 10329 = 6039, and
            // 168 + 5871 gives 6039 too.
            id = static_cast<std::uint32_t>(static_cast<std::int32_t>(id) + remap.offset);
            return true;
        }
    }
    return false;
}

void ClearPairedArtId(PairedArtRecord& record)
{
    record.pairedId = 0;
}

// The record follows each call, so a miss also clears what an earlier action left there. Id 468
// gives 2501 for action 38 and 2500 for action 3; for action 5 it comes back as 468 and the record
// holds 0.
std::uint32_t LookupPairedArtId(PairedArtRecord& record, std::uint32_t id, int action)
{
    const bool firstGroup = action == 0 || action == 1 || action == 38;
    const bool secondGroup = action == 2 || action == 3 || action == 39;
    for (const Pairing& pairing : kPairings) {
        if (pairing.id == id && (firstGroup || secondGroup)) {
            record.pairedId = firstGroup ? pairing.first : pairing.second;
            return record.pairedId;
        }
    }
    record.pairedId = 0;
    return id;
}
