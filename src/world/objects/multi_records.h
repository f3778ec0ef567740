// The pieces of a house or boat as the data files and the server describe them.
#pragma once

#include "base/byte_reader.h"
#include "base/geometry.h"
#include "base/ids.h"

/// One piece. In a list of them the first describes the multi's own item.
struct MultiComponentRecord {
    GraphicId graphic = 0;
    HueId hue = 0;
    TilePos offset; ///< From the multi's item.

    bool operator==(const MultiComponentRecord&) const = default;
};

struct MultiFileRecord {
    GraphicId graphic = 0;
    TilePos offset;
    std::uint32_t flags = 0;

    /// The others show only in a placement preview.
    bool IsVisible() const { return flags == 1; }
};

/// A box of tiles. Unlike a `Rect` it includes both ends.
struct TileBounds {
    TilePoint min;
    TilePoint max;

    int Width() const { return max.x - min.x + 1; }
    int Height() const { return max.y - min.y + 1; }
    bool Contains(TilePoint p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    TileBounds Moved(TilePoint by) const { return {min + by, max + by}; }
};

/// Empty for an unknown multi.
std::vector<MultiFileRecord> GetMultiFileRecords(int multiId);
/// The box around their offsets; all 0 for no records.
TileBounds GetMultiBounds(const std::vector<MultiFileRecord>& records);
/// Whole records in network byte order, turned into the bytes of the multi data file.
Bytes MultiRecordsFromNetwork(ByteSpan data);
