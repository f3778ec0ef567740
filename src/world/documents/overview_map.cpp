/*
 * Draws a part of the world picture by counting how many inked pixels of the file land on each
 * pixel of the map. `MeasureDensities` walks the runs and does the counting through one `Scale`
 * for columns and one for rows; `DrawOverviewMap` then turns the counts into shades of one hue,
 * relative to the densest pixel.
 */
#include "world/documents/overview_map.h"

#include "data/file_manager.h"
#include "data/hues.h"
#include "data/mapped_file.h"

namespace {

constexpr HueId kInkHue = 348;
constexpr std::uint8_t kInkedBit = 0x80;
constexpr int kMaxDensity = 255;
constexpr int kBrightestShade = 31;

/// Turns a column or a row of the file's picture into one of the map.
struct Scale {
    // With a file 2560 pixels wide for 5120 tiles, tiles 1280 to 2560 become columns 640 to 1280.
    // On a map 320 wide, column 960 then lands at 320 * 320 / 640 = 160.
    Scale(int firstTile, int endTile, int worldTiles, int filePixels, int mapPixels)
        : first(std::int64_t{firstTile} * filePixels / worldTiles),
          end(std::int64_t{endTile} * filePixels / worldTiles), length(mapPixels)
    {
    }

    bool Covers(std::int64_t at) const { return at >= first && at < end; }
    // Call it only for what `Covers` accepts: that keeps the result within 0 to `length` - 1 and
    // the divisor above zero.
    std::int64_t Apply(std::int64_t at) const { return (at - first) * length / (end - first); }

    std::int64_t first;
    std::int64_t end;
    int length;
};

std::vector<std::uint8_t> MeasureDensities(ByteReader file, Rect region, Size size)
{
    std::vector<std::uint8_t> densities(static_cast<std::size_t>(size.width) * size.height);
    const Size whole{file.I32(), file.I32()};
    if (whole.IsEmpty() || size.IsEmpty())
        return densities;
    const Scale across(region.left, region.right, kOverviewWorld.width, whole.width, size.width);
    const Scale down(region.top, region.bottom, kOverviewWorld.height, whole.height, size.height);

    std::int64_t next = 0;
    for (const std::uint8_t run : file.TakeRest()) {
        const std::int64_t start = next;
        // Blank runs move the position on as well, or the ink after them would shift.
        next += run & ~kInkedBit;
        for (std::int64_t pixel = start; (run & kInkedBit) != 0 && pixel < next; ++pixel) {
            const std::int64_t x = pixel % whole.width;
            const std::int64_t y = pixel / whole.width;
            if (across.Covers(x) && down.Covers(y)) {
                std::uint8_t& density = densities[down.Apply(y) * size.width + across.Apply(x)];
                // Adds 1 until the limit is reached, so a crowded pixel does not wrap round to 0.
                density += density < kMaxDensity;
            }
        }
    }
    return densities;
}

} // namespace

PixelBuffer DrawOverviewMap(ByteSpan file, Rect region, Size size)
{
    PixelBuffer map(size);
    size = map.GetSize();
    const std::vector<std::uint8_t> densities = MeasureDensities(ByteReader(file), region, size);
    // `std::ranges::max` needs at least one element. The extra level keeps the palest ink below
    // the brightest shade: with a highest density of 3 there are 4 levels, density 1 gets shade 3
    // * 31 / 4 = 23 and density 3 gets 7.
    const int levels = densities.empty() ? 1 : std::ranges::max(densities) + 1;
    const auto& shades = GetHue(kInkHue).colours;
    for (int i = 0; i < std::ssize(densities); ++i) {
        if (densities[i] != 0)
            map.View().Set({i % size.width, i / size.width},
                           shades[(levels - densities[i]) * kBrightestShade / levels]);
    }
    return map;
}

PixelBuffer DrawOverviewMap(Rect region, Size size)
{
    CMappedFile file(FileManager::findInSearchPath("mdaridop.rle").value_or(""));
    return DrawOverviewMap(file.Map(false), region, size);
}
