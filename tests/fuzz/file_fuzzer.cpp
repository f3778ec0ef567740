// Feeds every file reader and the MPEG decoder. It writes its seeds to ./seeds.
//
// An input is the reader's place in the table, a 32-bit number and the content.
#include <algorithm>
#include <cstdio>

#include "base/report.h"
#include "fuzz/confinement.h"
#include "fuzz/readers.h"
#include "sample_data/formats/output_file.h"

namespace {

class FileFuzzer {
public:
    FileFuzzer()
    {
        readers_ = MakeFileReaders(player_.folder);
        player_.LogIn();
        std::ranges::move(MakeRecordReaders(), std::back_inserter(readers_));
        std::ranges::move(MakeReaders3D(player_.folder), std::back_inserter(readers_));
        for (std::size_t index = 0; index < readers_.size(); ++index) {
            for (int count = 0; const FileSeed& seed : readers_[index].seeds) {
                WriteOutputFile(Format("seeds/%s %d", readers_[index].name.c_str(), ++count),
                                ByteWriter().U8(index).U32(seed.number).Append(seed.content).Data());
            }
        }
    }

    void Read(ByteReader input)
    {
        const std::size_t index = input.U8();
        const std::uint32_t number = input.U32();
        const Confinement confinement;
        if (input.Ok() && index < readers_.size())
            readers_[index].read(number, input.TakeRest());
    }

private:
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
    GetFuzzer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GetFuzzer().Read(ByteReader({data, size}));
    return 0;
}
