#include "world/housing/design_decoder.h"

#include "net/inflate.h"
#include "world/objects/piece_kinds.h"

namespace {

using Records = std::vector<MultiComponentRecord>;

constexpr MultiComponentRecord kHouseItemRecord{1, 0, {}};

enum class PlaneMode { WholeRecords, FlatRecords, Graphics };

ByteReader BigEndian(ByteSpan bytes)
{
    return ByteReader(bytes, std::endian::big);
}

/// A record that is cut short keeps the fields that it has. Without a height of the plane, each has its own.
void ReadRecords(ByteSpan bytes, std::optional<int> planeZ, Records& records)
{
    for (ByteReader reader = BigEndian(bytes); reader.Remaining() >= sizeof(GraphicId);)
        records.push_back({reader.U16(), 0, {reader.I8(), reader.I8(), planeZ ? *planeZ : reader.I8()}});
}

/// Planes 1 to 4 are the floors of the four storeys and 5 to 8 their walls; plane 0 is the foundation.
int GetPlaneZ(int index)
{
    return index >= 1 && index <= 2 * kMaxStoreys ? GetLevelBand((index - 1) % kMaxStoreys + 1).low : 0;
}

/// One graphic for each tile, column by column. Floors leave out the north and west borders, and the foundation has
/// one more row for its steps.
void ReadGraphics(ByteSpan bytes, int index, TileBounds area, Records& records)
{
    if (index == 0)
        ++area.max.y;
    else if (index <= kMaxStoreys)
        area.min += {1, 1};

    TilePoint tile = area.min;
    for (ByteReader reader = BigEndian(bytes); reader.Remaining() >= sizeof(GraphicId);) {
        if (const GraphicId graphic = reader.U16(); graphic != 0)
            records.push_back({graphic, 0, {tile.x, tile.y, GetPlaneZ(index)}});
        if (++tile.y > area.max.y)
            tile = {tile.x + 1, area.min.y};
    }
}

void ReadPlane(ByteReader& data, TileBounds foundation, Records& records)
{
    const int kind = data.U8();
    const int sizeLow = data.U8();
    const int packedSizeLow = data.U8();
    const int highBits = data.U8();
    const ByteSpan packed = data.Take((highBits & 0x0F) << 8 | packedSizeLow);
    const Bytes plane = Inflate(packed, (highBits & 0xF0) << 4 | sizeLow).value_or(Bytes());

    const int index = kind & 0x0F;
    switch (static_cast<PlaneMode>(kind >> 4)) {
    case PlaneMode::WholeRecords:
        return ReadRecords(plane, std::nullopt, records);
    case PlaneMode::FlatRecords:
        return ReadRecords(plane, GetPlaneZ(index), records);
    case PlaneMode::Graphics:
        return ReadGraphics(plane, index, foundation, records);
    }
}

} // namespace

std::optional<Records> DecodeHouseDesign(const EncodedDesign& design, std::optional<TileBounds> foundation)
{
    Records records{kHouseItemRecord};
    ByteReader data = BigEndian(design.data);
    switch (design.encoding) {
    case DesignEncoding::Plain:
        ReadRecords(design.data, std::nullopt, records);
        break;
    case DesignEncoding::Compressed: {
        const std::size_t size = data.U16();
        ReadRecords(Inflate(data.Take(data.U16()), size).value_or(Bytes()), std::nullopt, records);
        break;
    }
    case DesignEncoding::None:
        break;
    case DesignEncoding::Planes:
        for (int planes = data.U8(); foundation && planes > 0 && data.Ok(); --planes)
            ReadPlane(data, *foundation, records);
        break;
    default:
        return std::nullopt;
    }
    records.resize(std::min(records.size(), design.recordCount + 1));
    return records;
}
