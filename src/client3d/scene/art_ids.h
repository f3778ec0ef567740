// Rules on art ids that the 3D world objects and character models share.
#pragma once

#include <cstdint>

/// 6038 to 6066.
bool IsArtIdInSpecialRange(std::uint32_t id);
/// Moves the few ids that stand for another piece of art into 6039 to 6042; false leaves the id as it is.
bool RemapArtId(std::uint32_t& id);

/// The paired model of an item worn on layer 20, found for the mobile's action; kept in the node that asks.
struct PairedArtRecord {
    std::uint32_t pairedId = 0;
};
void ClearPairedArtId(PairedArtRecord& record);
/// The paired id for the six model ids and the actions 0, 1, 38 or 2, 3, 39; otherwise the id itself, and the
/// record gets 0.
std::uint32_t LookupPairedArtId(PairedArtRecord& record, std::uint32_t id, int action);
