// Feeds one group of the file readers, the build's (`kFuzzedName`). It writes its seeds to ./seeds.
//
// An input is the reader's place in the group, a 32-bit number and the content.
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/report.h"
#include "fuzz/confinement.h"
#include "fuzz/fuzzed_name.h"
#include "fuzz/readers.h"
#include "sample_data/formats/output_file.h"
#include "settings/character_data.h"
#include "settings/filter_lists.h"

namespace {

struct ReaderGroup {
    std::string_view name;
    // Empty for the group that takes the rest.
    std::vector<std::string_view> readers;
};

/// Each reader is in one group; the data files take those that no other group names.
const ReaderGroup kGroups[] = {
    {"models", {"model file", "model text"}},
    {"interface-definitions", {"interface definitions"}},
    {"particles", {"particles"}},
    {"images",
     {"image file", "art", "gump art", "animation", "overview map", "fonts.mul", "unifont.mul", "texidx.mul",
      "texmaps.mul", "lightidx.mul"}},
    {"sounds", {"mpeg", "soundidx.mul", "sound.mul"}},
    {"texts",
     {"string table", "rich text", "playlists", "professions", "cliloc.enu", "helpindx.dat", "credits.dat",
      "speech.mul", "langcode.iff"}},
    {"player-files",
     {"kr.cfg", "login.cfg", "keynames.txt", kCharacterDataFileName, kIgnoreListFileName, kWordListFileName, "macros",
      "desktop", "3D desktop", "3D macros", "skill groups", "Multicache.dat", "patpat.def"}},
    {"packet-stream", {"packet stream"}},
    {"data-files", {}},
};

// With the group "data-files", whose list is empty, a reader belongs if no group names it:
// "hues.mul" does, "sound.mul" does not. An unknown group throws, so a misnamed build stops at the
// start instead of running with no readers.
bool IsInGroup(std::string_view reader, std::string_view group)
{
    const auto found = std::ranges::find(kGroups, group, &ReaderGroup::name);
    if (found == std::end(kGroups))
        throw std::invalid_argument("no group of readers " + std::string(group));
    if (!found->readers.empty())
        return std::ranges::find(found->readers, reader) != found->readers.end();
    return std::ranges::none_of(kGroups, [reader](const ReaderGroup& other) {
        return std::ranges::find(other.readers, reader) != other.readers.end();
    });
}

class FileFuzzer {
public:
    FileFuzzer()
    {
        // This puts the folder's own copies of the files in place, so it comes before the login,
        // which then finds the copies.
        std::vector<Reader> all = MakeFileReaders(player_.folder);
        player_.LogIn();
        std::ranges::move(MakeRecordReaders(), std::back_inserter(all));
        std::ranges::move(MakeReaders3D(player_.folder), std::back_inserter(all));
        // The test sees each reader by reference, so only those that are kept are moved out of
        // `all`, which is not used again.
        std::ranges::copy_if(std::make_move_iterator(all.begin()), std::make_move_iterator(all.end()),
                             std::back_inserter(readers_),
                             [](const Reader& reader) { return IsInGroup(reader.name, kFuzzedName); });
        for (std::size_t index = 0; index < readers_.size(); ++index) {
            for (int count = 0; const FileSeed& seed : readers_[index].seeds) {
                // The same layout that `Read` takes apart. For the second reader of the group,
                // number 0 and the content "abc", it is a byte 1, four zero bytes and the three
                // letters. The place is one byte, so a group can hold at most 256 readers.
                WriteOutputFile(Format("seeds/%s %d", readers_[index].name.c_str(), ++count),
                                ByteWriter().U8(index).U32(seed.number).Append(seed.content).Data());
            }
        }
    }

    // Both numbers are read before the check, so an input too short for them, or one that names a
    // place past the group's end, is passed over without reaching a reader.
    void Read(ByteReader input)
    {
        const std::size_t index = input.U8();
        const std::uint32_t number = input.U32();
        const Confinement confinement;
        if (input.Ok() && index < readers_.size())
            readers_[index].read(number, input.TakeRest());
    }

private:
    // The readers of files keep a reference to this client's folder, so it has to stay in place
    // for as long as they are used.
    FuzzedClient player_;
    std::vector<Reader> readers_;
};

/// Never destroyed: the program's own statics would go first.
FileFuzzer& GetFuzzer()
{
    static FileFuzzer& fuzzer = *new FileFuzzer;
    return fuzzer;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Made here, before the first input, so that the login and the writing of seeds are not part
    // of any input.
    GetFuzzer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GetFuzzer().Read(ByteReader({data, size}));
    return 0;
}
