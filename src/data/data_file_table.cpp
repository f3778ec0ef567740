/*
 * Looks up a data file's name and record size by its `DataFile` number and decodes index records.
 * The number is the position in `kDataFiles`, so the enum and the rows must change together.
 */
#include "data/data_file_table.h"

namespace {

constexpr int kIndex = MulIndexEntry::kSize;
constexpr int kMap = kMapBlockRecordSize;

/// In the order of `DataFile`.
constexpr DataFileInfo kDataFiles[] = {
    {"map0.mul", kMap},
    {"staidx0.mul", kIndex},
    {"statics0.mul"},
    {"artidx.mul", kIndex},
    {"art.mul"},
    {"anim.idx", kIndex},
    {"anim.mul"},
    {"soundidx.mul", kIndex},
    {"sound.mul"},
    {"texidx.mul", kIndex},
    {"texmaps.mul"},
    {"gumpidx.mul", kIndex},
    {"gumpart.mul"},
    {"multi.idx", kIndex},
    {"multi.mul"},
    {"skills.idx", kIndex},
    {"skills.mul"},
    {"stadifi0.mul", kIndex},
    {"stadif0.mul"},
    {"stadifi1.mul", kIndex},
    {"stadif1.mul"},
    {"stadifi2.mul", kIndex},
    {"stadif2.mul"},
    {"stadifi3.mul", kIndex},
    {"stadif3.mul"},
    {"stadifi4.mul", kIndex},
    {"stadif4.mul"},
    {"mapdif0.mul", kMap},
    {"mapdif1.mul", kMap},
    {"mapdif2.mul", kMap},
    {"mapdif3.mul", kMap},
    {"mapdif4.mul", kMap},
    {"map2.mul", kMap},
    {"staidx2.mul", kIndex},
    {"statics2.mul"},
    {"anim2.idx", kIndex},
    {"anim2.mul"},
    {"anim3.idx", kIndex},
    {"anim3.mul"},
    {"map3.mul", kMap},
    {"staidx3.mul", kIndex},
    {"statics3.mul"},
    {"anim4.idx", kIndex},
    {"anim4.mul"},
    {"map4.mul", kMap},
    {"staidx4.mul", kIndex},
    {"statics4.mul"},
    {"anim5.idx", kIndex},
    {"anim5.mul"},
};
// Catches a row too many or too few, but not two rows that changed places.
static_assert(std::size(kDataFiles) == kDataFileCount);

} // namespace

MulIndexEntry MulIndexEntry::Parse(ByteSpan bytes)
{
    ByteReader reader(bytes);
    // Braces evaluate from left to right, so the three reads fill offset, length and extra in file
    // order; parentheses would not promise that.
    const MulIndexEntry entry{reader.I32(), reader.I32(), reader.I32()};
    // With 8 bytes the third read fails, and the result is the default entry with offset -1.
    return reader.Ok() ? entry : MulIndexEntry{};
}

const DataFileInfo& GetDataFileInfo(DataFile file)
{
    return kDataFiles[static_cast<int>(file)];
}
