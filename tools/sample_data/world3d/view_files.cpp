// What the 3D view reads beside the atlas plans: the pictures of its light pools, its night, the death vignette, the
// weapon trail; the art variants and the land map with rotations; and a patch file.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/byte_writer.h"
#include "sample_data/formats/tga_file.h"
#include "sample_data/paint/painting.h"
#include "sample_data/sample_data.h"

namespace {

constexpr Size kLightCell{32, 32};
constexpr int kLightColumns = 4;
constexpr Size kVignetteCell{64, 64};
constexpr int kVignetteColumns = 4;

/// 0 at the centre of a cell of that size, 1 at its edge.
float Distance(int x, int y, Size cell)
{
    const float dx = (static_cast<float>(x % cell.width) + 0.5F) / static_cast<float>(cell.width) * 2.0F - 1.0F;
    const float dy = (static_cast<float>(y % cell.height) + 0.5F) / static_cast<float>(cell.height) * 2.0F - 1.0F;
    return std::min(std::sqrt(dx * dx + dy * dy), 1.0F);
}

std::uint32_t Grey(float level, float alpha = 1.0F)
{
    const auto value = static_cast<std::uint32_t>(std::clamp(level, 0.0F, 1.0F) * 255.0F);
    const auto a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0F, 1.0F) * 255.0F);
    return a << 24 | value << 16 | value << 8 | value;
}

/// A soft pool whose edge flickers a little from one cell to the next. The view brightens what lies under it by
/// (1 + the pool's value) once for each step of the light's strength, six and a bit in the darkest night, which
/// halves the frame: a centre of 0.11 brings the middle of the pool back to about daylight at every light level.
std::uint32_t LightPool(int x, int y)
{
    constexpr float kCentre = 0.11F;
    const int cell = y / kLightCell.height * kLightColumns + x / kLightCell.width;
    // The edge wavers around the pool, smoothly, since the view draws the pool's texels as big squares.
    const float dx = static_cast<float>(x % kLightCell.width) - static_cast<float>(kLightCell.width) / 2.0F + 0.5F;
    const float dy = static_cast<float>(y % kLightCell.height) - static_cast<float>(kLightCell.height) / 2.0F + 0.5F;
    const float noise = 0.08F * std::sin(std::atan2(dy, dx) * 5.0F + static_cast<float>(cell) * 1.7F);
    const float level = 1.0F - SmoothStep(0.05F, 1.0F, Distance(x, y, kLightCell));
    return Grey(kCentre * (level + noise * level));
}

/// The edges darken more with each of the eight cells.
std::uint32_t Vignette(int x, int y)
{
    const int cell = y / kVignetteCell.height * kVignetteColumns + x / kVignetteCell.width;
    const float reach = static_cast<float>(cell + 1) / 8.0F;
    const float edge = std::max(Distance(x, y, kVignetteCell) - (1.0F - reach), 0.0F) / std::max(reach, 0.01F);
    return Grey(0.0F, edge);
}

/// Bright along its middle, fading to both edges.
std::uint32_t Trail(int, int y)
{
    constexpr int kHeight = 16;
    const float across = 1.0F - std::abs((static_cast<float>(y) + 0.5F) / kHeight * 2.0F - 1.0F);
    return Grey(1.0F, across);
}

/// A patch file: a group of hues at the end of the table and a group of static tile data past the art, both unused
/// by the town, so that either program shows the same place with or without it.
Bytes EncodePatches()
{
    constexpr int kHueFile = 52;
    constexpr int kLastHueGroup = 374;
    constexpr int kTileDataFile = 50;
    constexpr int kLastStaticGroup = 1023;
    constexpr int kEntryBytes = 20;
    ByteWriter hues;
    hues.U32(0);
    for (int i = 0; i < 8; ++i) {
        for (int shade = 0; shade < 32; ++shade)
            hues.U16(shade << 10 | shade << 5);
        hues.U16(0).U16(31).FixedText("Patched " + std::to_string(i), 20);
    }
    ByteWriter statics;
    statics.U32(0);
    for (int i = 0; i < 32; ++i)
        statics.U32(0).U8(1).U8(0).U32(0).U16(0).U16(0).U16(0).U8(1).FixedText("patched", 20);

    ByteWriter file;
    file.U32(2);
    const int first = 4 + 2 * kEntryBytes;
    const int hueLength = static_cast<int>(hues.Length());
    file.U32(kHueFile).U32(kLastHueGroup).U32(first).U32(hueLength).U32(0);
    file.U32(kTileDataFile).U32(kLastStaticGroup).U32(first + hueLength).U32(statics.Length()).U32(0);
    file.Append(hues.Data()).Append(statics.Data());
    return file.Data();
}

/// What the 3D view falls back on: static art 0 for art that has no place in an atlas, land 500 for land that has none.
void AddFallbacks(SampleData& data)
{
    constexpr GraphicId kFallbackArt = 0;
    constexpr GraphicId kFallbackLand = 500;
    const Rgba grey{0.4F, 0.4F, 0.4F, 1.0F};
    data.AddStatic(kFallbackArt, {.name = "nothing"}, Painting({44, 44}, grey));
    data.AddLand(kFallbackLand, {.name = "void"}, Painting({44, 44}, grey), Painting({64, 64}, grey));
}

void AddViewFiles(SampleData& data)
{
    AddFallbacks(data);
    data.AddFile("models/maps/LightPool_wNoise1.tga",
                 EncodeTga({kLightCell.width * kLightColumns, kLightCell.height * 4}, LightPool));
    data.AddFile("models/maps/Death_Vignette.tga",
                 EncodeTga({kVignetteCell.width * kVignetteColumns, kVignetteCell.height * 2}, Vignette));
    data.AddFile("models/maps/swoople.tga", EncodeTga({64, 16}, Trail));
    data.AddFile("art.def", AsBytes(std::string("# Art shown in place of other art, chosen by the tile.\n")));
    data.AddFile("texterr.def",
                 AsBytes(std::string("# Land drawn with another land's texture; the value turns it (-1 at random).\n"
                                     "1521 {1521} -1\n")));
    data.AddFile("verdata.mul", EncodePatches());
}

const SampleContent kContent(AddViewFiles);

} // namespace
