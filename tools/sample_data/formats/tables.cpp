/*
 * Builds each table at its full size from a sparse map of records. The public functions supply a
 * layout and a lambda that writes one record's fields, and `EncodeGroups` places the result by its
 * number. Field widths in a lambda must add up to no more than the layout's record size, or a
 * record would run into what follows it.
 */
#include "sample_data/formats/tables.h"

#include "base/byte_writer.h"

namespace {

constexpr int kTileCount = 0x4000;
constexpr int kHueCount = 3000;

/// All these tables come in groups of records, each group behind a header that nobody reads.
struct GroupedTable {
    int first;
    int count;
    int perGroup;
    std::size_t recordSize;
};

template <class Record, class Encode>
Bytes EncodeGroups(GroupedTable table, const std::map<int, Record>& records, Encode encode)
{
    constexpr std::size_t kHeaderSize = 4;
    // Starts as zeros, which is what headers and absent records keep. The count must be a multiple
    // of the group size, as the division drops a partial group's header.
    Bytes out(table.count * table.recordSize + table.count / table.perGroup * kHeaderSize);
    for (const auto& [number, record] : records) {
        const int index = number - table.first;
        // Counts the headers up to and including the record's own group. Hue 9 has index 8, so it
        // lies at 8 * 88 + 2 * 4 = 712.
        const std::size_t offset = index * table.recordSize + (index / table.perGroup + 1) * kHeaderSize;
        ByteWriter fields;
        encode(fields, record);
        // A number outside the table makes `at` throw on the first byte.
        for (std::size_t i = 0; i < fields.Length(); ++i)
            out.at(offset + i) = fields.Data()[i];
    }
    return out;
}

} // namespace

Bytes EncodeTileData(const std::map<int, RawLandTile>& land, const std::map<int, RawStaticTile>& statics)
{
    constexpr std::size_t kNameWidth = 20;
    const auto encodeLand = [](ByteWriter& out, const RawLandTile& tile) {
        out.U32(tile.flags).U16(tile.texture).FixedText(tile.name, kNameWidth);
    };
    // The default weight of 255 reaches only tiles present in the map; an absent one has weight 0.
    const auto encodeStatic = [](ByteWriter& out, const RawStaticTile& tile) {
        out.U32(tile.flags).U8(tile.weight).U8(tile.quality).U32(tile.amount).U16(tile.animation).U16(tile.hue);
        out.U16(tile.value).U8(tile.height).FixedText(tile.name, kNameWidth);
    };
    return ByteWriter()
        .Append(EncodeGroups({0, kTileCount, 32, 26}, land, encodeLand))
        .Append(EncodeGroups({0, kTileCount, 32, 37}, statics, encodeStatic))
        .Data();
}

Bytes EncodeAnimData(const std::map<int, RawTileAnimation>& animations)
{
    return EncodeGroups({0, kTileCount, 8, 68}, animations, [](ByteWriter& out, const RawTileAnimation& animation) {
        // Fills all 64 slots so that the count and timing bytes stay at fixed places.
        for (std::size_t i = 0; i < 64; ++i)
            out.U8(i < animation.offsets.size() ? animation.offsets[i] : 0);
        out.U8(0).U8(animation.offsets.size()).U8(animation.interval).U8(animation.start);
    });
}

Bytes EncodeHues(const std::map<int, RawHue>& hues)
{
    return EncodeGroups({1, kHueCount, 8, 88}, hues, [](ByteWriter& out, const RawHue& hue) {
        for (const Pixel colour : hue)
            out.U16(colour);
        // The fields take 68 of the 88 bytes; the last 20 stay zero.
        out.U16(0).U16(hue.size() - 1);
    });
}
