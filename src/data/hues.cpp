/*
 * Fills the hue table with black ramps, lays the records of hues.mul over them, and serves lookups
 * that fall back to the first entry.
 */
#include "data/hues.h"

#include "data/file_manager.h"
#include "data/record_groups.h"

namespace {

constexpr std::size_t kHuesPerGroup = 8;
constexpr std::size_t kNameWidth = 20;
constexpr Pixel kDarkest = 1;
constexpr Pixel kBrightest = 0x7FFF;

Hue ReadHue(ByteReader& reader)
{
    Hue hue;
    for (Pixel& colour : hue.colours) {
        colour = reader.U16();
        // Both 0 and values with the top bit set, such as 0x8000, become 1, which keeps the ramp
        // free of transparent pixels.
        if (colour < kDarkest || colour > kBrightest)
            colour = kDarkest;
    }
    hue.tableStart = reader.U16();
    hue.tableEnd = reader.U16();
    hue.name = reader.FixedText(kNameWidth);
    return hue;
}

} // namespace

HueTable::HueTable()
{
    LoadHues();
}

void LoadHues()
{
    Hue black;
    black.colours.fill(kDarkest);
    std::vector<Hue>& entries = HueTable::Get().entries;
    // Loading again starts from black, so patched entries are lost.
    entries.assign(kHueCount, black);

    ReadRecordGroupFile("hues.mul", entries, kHuesPerGroup, ReadHue);
}

const Hue& GetHue(int hue)
{
    const int number = hue & kHueNumberMask;
    // Hue 3000 reads entry 2999, and 0x8001 reads entry 0.
    return HueTable::Get().entries[number >= 1 && number <= kHueCount ? number - 1 : 0];
}

Hue ReadHueRecord(ByteReader& reader)
{
    return ReadHue(reader);
}
