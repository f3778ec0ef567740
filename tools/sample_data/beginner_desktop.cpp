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
    // The last byte of these records says "minimized", or "large" for the radar.
    const auto addWindow = [&file](std::uint8_t kind, int x, int y) { file.U8(kind).U32(x).U32(y).U8(0); };
    addWindow(kMenuBar, 0, 0);
    addWindow(kRadar, 0, 40);
    addWindow(kPaperdoll, 520, 40);
    data.AddFile("desktop.nwb", file.Data());
}

const SampleContent kContent(AddBeginnerDesktop);

} // namespace
