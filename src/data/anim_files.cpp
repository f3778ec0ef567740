/*
 * Reads the step timing of bodies, picks the file pair of an animation set, and cuts a group's
 * record into frames. A set chosen for the next lookup waits in the shared state until one lookup
 * takes it, which puts the choice back to 0. Frames are decoded on request from the group's
 * record.
 */
#include "data/anim_files.h"

#include <utility>

#include "data/checked_table.h"
#include "data/file_manager.h"
#include "data/records.h"
#include "platform/window.h"
#include "seam/file_traits.h"

namespace {

constexpr std::size_t kAnimInfoCount = 2000;
constexpr std::size_t kPaletteSize = 256 * sizeof(Pixel);
constexpr std::size_t kOffsetSize = 4;
// The palette and four more bytes, the first two holding the frame count, come before the frame
// offsets.
constexpr std::size_t kFirstFrameOffset = kPaletteSize + 4;

constexpr AnimFilePair kAnimSets[] = {
    {DataFile::AnimIndex, DataFile::Anim},   {DataFile::Anim2Index, DataFile::Anim2},
    {DataFile::Anim3Index, DataFile::Anim3}, {DataFile::Anim4Index, DataFile::Anim4},
    {DataFile::Anim5Index, DataFile::Anim5},
};

} // namespace

AnimFiles::AnimFiles()
{
    LoadAnimInfo();
}

void LoadAnimInfo()
{
    std::vector<AnimInfo>& table = AnimFiles::Get().info;
    table.clear();
    const Bytes file = FileManager::readWholeFile("animinfo.mul").value_or(Bytes{});
    bool corrupt = false;
    // A missing file leaves the table empty, and an odd last byte is ignored.
    for (ByteReader reader(file); table.size() < kAnimInfoCount && reader.Remaining() >= 2;) {
        const AnimInfo info{reader.I8(), reader.I8()};
        // Where the file traits ask for repair, a zero in either field replaces both with the
        // defaults, 4 and 2.
        const bool usable = (info.walk != 0 && info.run != 0) || !GetFileTraits().repairsAnimInfo;
        table.push_back(usable ? info : AnimInfo{});
        corrupt |= !usable;
    }
    if (corrupt) {
        ShowMessageBox("Your \"animinfo.mul\" file is corrupted!\nYou will need to recopy it from the original CD.\n\n"
                       "Defaulting settings temporarily...",
                       "File Error");
    }
}

AnimInfo GetAnimInfo(int body)
{
    return RecordOrDefault(AnimFiles::Get().info, body);
}

AnimFilePair GetAnimFiles(int set)
{
    return kAnimSets[set > 0 && set < std::ssize(kAnimSets) ? set : 0];
}

bool IsAnimSetPresent(int set)
{
    const AnimFilePair files = GetAnimFiles(set);
    return IsDataFilePresent(files.index) && IsDataFilePresent(files.data);
}

void SelectNextAnimFile(int set)
{
    AnimFiles::Get().nextSet = set;
}

AnimFilePair TakeSelectedAnimFiles()
{
    int& set = AnimFiles::Get().nextSet;
    return GetAnimFiles(IsAnimSetPresent(set) ? std::exchange(set, 0) : 0);
}

AnimGroup::AnimGroup(ByteSpan record) : record_(record)
{
    // Leaving the count at 0 makes `Frame` refuse every index, so it never cuts a palette from a
    // short record.
    if (record.size() < kFirstFrameOffset)
        return;
    const std::size_t claimed = ByteReader(record.subspan(kPaletteSize)).U16();
    // A claim of 10 frames with only 12 bytes of offsets left gives 3.
    frameCount_ = static_cast<int>(std::min(claimed, (record.size() - kFirstFrameOffset) / kOffsetSize));
}

std::optional<AnimFrameRecord> AnimGroup::Frame(int frame) const
{
    if (frame < 0 || frame >= frameCount_)
        return std::nullopt;
    ByteReader reader(record_);
    reader.Seek(kFirstFrameOffset + kOffsetSize * static_cast<std::size_t>(frame));
    const std::size_t offset = reader.U32();
    // Offsets count from the end of the palette, not from the start of the record, and 0 means no
    // frame.
    if (offset == 0 || !reader.Seek(kPaletteSize + offset))
        return std::nullopt;

    AnimFrameRecord result;
    // Palette and runs are views into the record, so they last only as long as its bytes.
    result.palette = record_.first(kPaletteSize);
    result.center = {reader.I16(), reader.I16()};
    result.size = {reader.I16(), reader.I16()};
    result.runs = reader.TakeRest();
    // One test covers all four header numbers, so a header cut short gives none.
    return reader.Ok() ? std::optional(result) : std::nullopt;
}

AnimGroup GetAnimGroup(int groupIndex)
{
    return AnimGroup(GetMulRecord(DataFile::AnimIndex, DataFile::Anim, groupIndex).data);
}
