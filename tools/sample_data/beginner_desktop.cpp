// The windows with which a new character starts.
#include "base/byte_writer.h"
#include "sample_data/sample_data.h"

namespace {

constexpr std::uint8_t kPaperdoll = 0;
constexpr std::uint8_t kRadar = 15;
constexpr std::uint8_t kMenuBar = 25;

void AddBeginnerDesktop(SampleData& data)
{
    ByteWriter file;
    file.U32(0); // The player's serial, which nobody reads.
    // The last byte of these records says "minimized", or for the radar "large", which the file says of art 5010: here
    // the small one.
    const auto addWindow = [&file](std::uint8_t kind, int x, int y, std::uint8_t last = 0) {
        file.U8(kind).U32(x).U32(y).U8(last);
    };
    addWindow(kMenuBar, 0, 0);
    addWindow(kRadar, 0, 40, 1);
    addWindow(kPaperdoll, 520, 40);
    data.AddFile("desktop.nwb", file.Data());
}

const SampleContent kContent(AddBeginnerDesktop);

} // namespace
