/*
 * Decodes multi records from the data file or the network with one reader, as only the byte order
 * differs.
 */
#include "world/objects/multi_records.h"

#include "base/byte_writer.h"
#include "data/records.h"

namespace {

// Two bytes of graphic, three offsets of two bytes each and four bytes of flags.
constexpr std::size_t kFileRecordSize = 12;

std::vector<MultiFileRecord> ReadRecords(ByteReader reader)
{
    std::vector<MultiFileRecord> records;
    // An incomplete record at the end is dropped, so 25 bytes give two records. The braces
    // guarantee that the fields are read from left to right.
    while (reader.Remaining() >= kFileRecordSize)
        records.push_back({reader.U16(), {reader.I16(), reader.I16(), reader.I16()}, reader.U32()});
    return records;
}

} // namespace

std::vector<MultiFileRecord> GetMultiFileRecords(int multiId)
{
    return ReadRecords(ByteReader(GetMulRecord(DataFile::MultiIndex, DataFile::Multi, multiId).data));
}

TileBounds GetMultiBounds(const std::vector<MultiFileRecord>& records)
{
    Rect box;
    for (const MultiFileRecord& record : records)
        box = box.Union(Rect::At({record.offset.x, record.offset.y}, {1, 1}));
    // A `Rect` ends one past its last tile, hence the subtraction: a single tile at x 3 spans 3 to
    // 4 and becomes 3 to 3.
    return box.IsEmpty() ? TileBounds() : TileBounds{{box.left, box.top}, {box.right - 1, box.bottom - 1}};
}

Bytes MultiRecordsFromNetwork(ByteSpan data)
{
    ByteWriter file;
    for (const MultiFileRecord& record : ReadRecords(ByteReader(data, std::endian::big)))
        file.U16(record.graphic).U16(record.offset.x).U16(record.offset.y).U16(record.offset.z).U32(record.flags);
    return file.Data();
}
