/*
 * Gathers land and statics in memory by blocks of 8 by 8 tiles, which Write then turns into files.
 * Both setters number blocks through BlockOf, so the land file and the statics index agree. The
 * overview map is separate and shares no state with them.
 */
#include "sample_data/formats/map_files.h"

#include "base/byte_writer.h"
#include "base/text.h"
#include "sample_data/formats/indexed_file.h"
#include "sample_data/formats/output_file.h"

namespace {

constexpr int kBlockSide = 8;
constexpr std::size_t kBlockSize = 196;

} // namespace

int MapFileWriter::BlockOf(TilePos at) const
{
    // Blocks run down the columns. With a height of 4096 a column has 512 blocks, so tile (17, 9)
    // lies in block 2 * 512 + 1 = 1025.
    return at.x / kBlockSide * (tiles_.height / kBlockSide) + at.y / kBlockSide;
}

void MapFileWriter::SetLand(TilePos at, GraphicId graphic)
{
    Bytes& block = landByOffset_[BlockOf(at) * kBlockSize];
    block.resize(kBlockSize);
    // Cells follow a 4-byte header, row by row: tile (17, 9) is cell 9 of its block, at byte 31.
    const int cell = 4 + 3 * (at.y % kBlockSide * kBlockSide + at.x % kBlockSide);
    block[cell] = static_cast<std::uint8_t>(graphic);
    block[cell + 1] = static_cast<std::uint8_t>(graphic >> 8);
    block[cell + 2] = static_cast<std::uint8_t>(at.z);
}

void MapFileWriter::AddStatic(TilePos at, GraphicId graphic, HueId hue)
{
    Bytes& block = staticsByBlock_[BlockOf(at)];
    block =
        ByteWriter().Append(block).U16(graphic).U8(at.x % kBlockSide).U8(at.y % kBlockSide).U8(at.z).U16(hue).Data();
}

void MapFileWriter::Write(const std::string& folder, int fileNumber) const
{
    const auto path = [&](const char* stem) { return Format("%s/%s%d.mul", folder.c_str(), stem, fileNumber); };
    const int blocks = tiles_.width / kBlockSide * (tiles_.height / kBlockSide);
    WriteSparseOutputFile(path("map"), blocks * kBlockSize, landByOffset_);

    IndexedFileWriter statics;
    for (const auto& [block, records] : staticsByBlock_)
        statics.Add(block, {records});
    statics.Write(path("staidx"), path("statics"));
}

Bytes EncodeOverviewMap(Size size, std::span<const std::int64_t> inked)
{
    constexpr std::int64_t kLongestRun = 0x7F;
    constexpr int kInkedBit = 0x80;
    Bytes file = ByteWriter().U32(size.width).U32(size.height).Data();
    std::int64_t next = 0;
    for (const std::int64_t pixel : inked) {
        // The step reads back the run just written, so a gap of 300 becomes 127, 127 and 46.
        for (; next < pixel; next += file.back())
            file.push_back(static_cast<std::uint8_t>(std::min(pixel - next, kLongestRun)));
        file.push_back(kInkedBit | 1);
        ++next;
    }
    return file;
}
