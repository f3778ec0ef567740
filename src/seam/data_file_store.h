// Where the records of the 49 numbered data files come from. Game code reads them through data/records.h.
#pragma once

#include "base/byte_reader.h"
#include "base/singleton.h"

/// The numbers are those that the server and patch files use.
enum class DataFile {
    Map0,
    StaticsIndex0,
    Statics0,
    ArtIndex,
    Art,
    AnimIndex,
    Anim,
    SoundIndex,
    Sound,
    TextureIndex,
    Texture,
    GumpIndex,
    GumpArt,
    MultiIndex,
    Multi,
    SkillsIndex,
    Skills,
    StaticsDiffIndex0,
    StaticsDiff0,
    StaticsDiffIndex1,
    StaticsDiff1,
    StaticsDiffIndex2,
    StaticsDiff2,
    StaticsDiffIndex3,
    StaticsDiff3,
    StaticsDiffIndex4,
    StaticsDiff4,
    MapDiff0,
    MapDiff1,
    MapDiff2,
    MapDiff3,
    MapDiff4,
    Map2,
    StaticsIndex2,
    Statics2,
    Anim2Index,
    Anim2,
    Anim3Index,
    Anim3,
    Map3,
    StaticsIndex3,
    Statics3,
    Anim4Index,
    Anim4,
    Map4,
    StaticsIndex4,
    Statics4,
    Anim5Index,
    Anim5,
};
constexpr int kDataFileCount = 49;

/// A record reached through an index file. Its bytes stay valid until the next write to its file.
struct MulRecord {
    ByteSpan data;
    std::int32_t extra = 0; ///< Its meaning belongs to the reader of each file.

    /// False for a missing record, and for one without bytes.
    explicit operator bool() const { return !data.empty(); }
};

/// Every span lies wholly inside its file, whatever the index says.
class DataFileStore : public Singleton<DataFileStore> {
public:
    virtual ~DataFileStore() = default;

    virtual bool IsPresent(DataFile file) const = 0;
    virtual MulRecord ReadRecord(DataFile index, DataFile data, int number) = 0;
    /// Empty when the file is absent or too short. Use the bytes before the next call: a store may cache them.
    virtual ByteSpan ReadFixedRecord(DataFile file, std::uint32_t number) = 0;
    /// Changes the files on disk. A record without bytes removes the old one.
    [[nodiscard]] virtual bool WriteRecord(DataFile index, DataFile data, int number, const MulRecord& record) = 0;
};
