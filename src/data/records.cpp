/*
 * Passes record lookups and writes to the one `DataFileStore`, adding what the store does not
 * know: which animation files are selected, where statics begin and how large a picture is.
 */
#include "data/records.h"

#include "data/anim_files.h"
#include "seam/file_traits.h"

namespace {

constexpr int kArtIdCount = 0x10000;
constexpr std::size_t kLandArtSize = 2048;

/// A static's header holds the size of its runs and its height; a 16-bit row offset per row follows it.
std::size_t StaticArtSize(ByteSpan art)
{
    ByteReader header(art);
    const std::size_t runBytes = header.U32();
    header.Skip(2);
    // Runs of 100 bytes and a height of 44 give 8 + 88 + 100 = 196. The result is at least 8, so
    // art shorter than its header fails the caller's size test.
    return 8 + 2 * std::size_t{header.U16()} + runBytes;
}

} // namespace

bool IsDataFilePresent(DataFile file)
{
    return DataFileStore::Get().IsPresent(file);
}

MulRecord GetMulRecord(DataFile index, DataFile data, int number)
{
    if (index == DataFile::AnimIndex) {
        // The `data` argument is ignored here; the selection names both files.
        const AnimFilePair files = TakeSelectedAnimFiles();
        return DataFileStore::Get().ReadRecord(files.index, files.data, number);
    }
    return DataFileStore::Get().ReadRecord(index, data, number);
}

ByteSpan GetFixedMulRecord(DataFile file, std::uint32_t number)
{
    return DataFileStore::Get().ReadFixedRecord(file, number);
}

MulRecord GetLandArt(int id)
{
    return GetMulRecord(DataFile::ArtIndex, DataFile::Art, id);
}

MulRecord GetStaticArt(int id)
{
    // Without this test, static -1 would become 0x3FFF, a land tile.
    if (id < 0 || id >= kArtIdCount)
        return {};
    return GetMulRecord(DataFile::ArtIndex, DataFile::Art, kFirstStaticArtId + id);
}

MulRecord GetGumpArt(GumpArtId id)
{
    return GetMulRecord(DataFile::GumpIndex, DataFile::GumpArt, id);
}

bool WriteMulRecord(DataFile index, DataFile data, int number, std::int32_t extra, ByteSpan record)
{
    return DataFileStore::Get().WriteRecord(index, data, number, {record, extra});
}

bool WriteArtRecord(ByteSpan art, int artId, std::int32_t marker, std::int32_t extra)
{
    if (artId < 0 || artId >= kArtIdCount) {
        if (const auto tell = GetFileTraits().onBadArtId)
            tell();
        return false;
    }
    std::size_t size = 0;
    // A removal keeps size 0 and so stores an empty record. Unlike in `GetStaticArt`, `artId`
    // already counts the land tiles.
    if (marker != kRemoveArtMarker)
        size = artId < kFirstStaticArtId ? kLandArtSize : StaticArtSize(art);
    // The size test must come first, because `first` may not reach past the span.
    return size <= art.size() && WriteMulRecord(DataFile::ArtIndex, DataFile::Art, artId, extra, art.first(size));
}
