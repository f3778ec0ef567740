/*
 * Works out how dark a scene is and scales its painted pixels down to match. ApplyLight cuts the
 * clip into blocks; for each one LightBlock fills a scratch buffer with the ambient level, has
 * Stamp take away what the overlapping lights give, and lets DarkenRow apply the darkness that is
 * left. Coloured lights go through a table built at compile time, eight pixels at a time, while
 * mono lights go one by one because they can add darkness too. The area must be painted already,
 * since its pixels are read and rewritten in place.
 */
#include "client2d/view/light/light_pass.h"

#include <array>
#include <cstring>

#include "data/light_shapes.h"
#include "pixels/colour.h"
#include "world/objects/environment.h"

// Darkness and light are held like pixels, as one 5-bit level for each channel, and worked on eight at a time.
namespace {

using Lanes = Pixel __attribute__((vector_size(16)));
using SignedLanes = std::int16_t __attribute__((vector_size(16)));
constexpr int kLaneCount = sizeof(Lanes) / sizeof(Pixel);

/// Small enough for its darkness to stay in the first-level cache.
constexpr Size kBlock{128, 48};
/// The spare lanes let a stamp run past the end of its row.
constexpr int kBlockPitch = kBlock.width + kLaneCount;
// Multiplied by a level from 0 to 31 this copies the level into all three channels without a
// carry: 12 gives Rgb555(12, 12, 12).
constexpr Pixel kEveryChannel = Rgb555(1, 1, 1);

using Curve = std::array<int, 32>;
// The curves turn an intensity from 0 to 31 into the darkness it takes. This one is at its full 31
// from intensity 14 on.
constexpr Curve kSteep = {0,  1,  2,  4,  6,  8,  11, 14, 17, 20, 23, 26, 29, 30, 31, 31,
                          31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31};
constexpr Curve kGentle = {0, 0, 0, 0, 0, 0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  4,
                           5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 19, 21, 23, 25, 27};
// Takes nothing below intensity 16, so a light that uses it colours a smaller patch than its shape
// covers.
constexpr Curve kLate = {0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                         1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
constexpr Curve kFaint = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

/// How much darkness a light of intensity `i` takes from each channel.
constexpr Pixel LightAmount(LightColour colour, int i)
{
    switch (colour) {
    case LightColour::Green:
        return Rgb555(0, kLate[i], 0);
    case LightColour::Blue:
        return Rgb555(i / 2, i / 2, i);
    case LightColour::Violet:
        return Rgb555(kFaint[i], 0, kLate[i]);
    case LightColour::Orange:
        return Rgb555(kSteep[i], kSteep[i] / 2, 0);
    case LightColour::Ember:
        return Rgb555(kLate[i], kLate[i] / 2, 0);
    case LightColour::Red:
        return Rgb555(i, 0, 0);
    case LightColour::BrightYellow:
        return Rgb555(i, i, 0);
    case LightColour::Yellow:
        return Rgb555(kLate[i], kLate[i], 0);
    case LightColour::DimYellow:
        return Rgb555(kGentle[i], kGentle[i], 0);
    case LightColour::DimWhite:
        return Rgb555(kGentle[i], kGentle[i], kGentle[i]);
    default:
        return Rgb555(i, i, i);
    }
}

/// By colour, then by the shape's byte, whatever that holds.
constexpr auto kLightAmounts = [] {
    // Mono is the last enumerator, so its value is the number of colours before it. It has no row
    // here, and Stamp keeps it away from StampColouredRow.
    std::array<std::array<Pixel, 256>, static_cast<int>(LightColour::Mono)> amounts{};
    for (std::size_t colour = 0; colour < amounts.size(); ++colour)
        for (int byte = 0; byte < 256; ++byte)
            amounts[colour][byte] =
                LightAmount(static_cast<LightColour>(colour), std::clamp<int>(static_cast<std::int8_t>(byte), 0, 31));
    return amounts;
}();

// Copying with memcpy allows any pixel address, as a stamp can begin at a column that is not
// aligned to 16 bytes.
Lanes Load(const Pixel* pixels)
{
    Lanes lanes;
    std::memcpy(&lanes, pixels, sizeof lanes);
    return lanes;
}

void Store(Pixel* pixels, Lanes lanes)
{
    std::memcpy(pixels, &lanes, sizeof lanes);
}

// Each channel is masked and subtracted in place by itself, so none borrows from its neighbour.
// The highest, 31 << 10, still fits a signed lane, and a negative rest becomes 0: darkness 12 less
// light 20 leaves 0.
Lanes SubtractChannels(Lanes darkness, Lanes light)
{
    const auto channel = [&](Pixel mask) {
        const auto rest = SignedLanes(darkness & mask) - SignedLanes(light & mask);
        return Lanes(rest > 0 ? rest : 0);
    };
    return channel(Rgb555(31, 0, 0)) | channel(Rgb555(0, 31, 0)) | channel(Rgb555(0, 0, 31));
}

/// For one pixel or for `Lanes` of them.
template <class Pixels>
Pixels DarkenChannels(Pixels pixels, Pixels darkness)
{
    // Scales a channel by (32 - darkness) / 32: level 20 under darkness 12 gives 20 * 20 >> 5 =
    // 12. Darkness 0 changes nothing and 31 always gives black. The product is at most 31 * 32 =
    // 992, which a 16-bit lane holds.
    const auto channel = [&](int shift) {
        return (pixels >> shift & 31) * (32 - (darkness >> shift & 31)) >> 5 << shift;
    };
    return static_cast<Pixels>(channel(10) | channel(5) | channel(0));
}

void StampColouredRow(Pixel* darkness, const std::uint8_t* intensities, int count, LightColour colour)
{
    const auto& amounts = kLightAmounts[static_cast<int>(colour)];
    const auto at = [&](int i) { return amounts[intensities[i]]; };
    int i = 0;
    for (; i + kLaneCount <= count; i += kLaneCount) {
        const Lanes light = {at(i), at(i + 1), at(i + 2), at(i + 3), at(i + 4), at(i + 5), at(i + 6), at(i + 7)};
        Store(darkness + i, SubtractChannels(Load(darkness + i), light));
    }
    // The unused lanes stay zero and take no darkness, so the full-width store leaves the levels
    // past the row as they were. This step runs even when nothing remains, and then touches eight
    // lanes beyond the row.
    Pixel rest[kLaneCount] = {};
    for (int lane = 0; i + lane < count; ++lane)
        rest[lane] = at(i + lane);
    Store(darkness + i, SubtractChannels(Load(darkness + i), Load(rest)));
}

/// Here a negative intensity casts a shadow.
void StampMonoRow(Pixel* darkness, const std::uint8_t* intensities, int count)
{
    // Blue stands for all three channels, which holds while no coloured light is stamped into the
    // same block. From level 12 an intensity of 5 leaves 7, and one of -5 makes 17.
    for (int i = 0; i < count; ++i)
        darkness[i] = static_cast<Pixel>(
            kEveryChannel *
            std::clamp(BlueOf(darkness[i]) - static_cast<std::int8_t>(intensities[i]), 0, kMaxDarkness));
}

void Stamp(Surface darkness, const Light& light)
{
    const Rect lit = darkness.Clip().Intersect(light.area);
    const LightShape shape = GetLightShape(light.shape);
    for (int y = lit.top; y < lit.bottom; ++y) {
        // Counted from the light's own corner, so a light cut by a block's edge carries on at the
        // right byte: with its left at 100 and the block's at 128, each row starts 28 bytes in.
        // This needs the light's area to have the size of its shape.
        const std::uint8_t* intensities =
            &shape.intensities[(y - light.area.top) * shape.size.width + lit.left - light.area.left];
        if (light.colour == LightColour::Mono)
            StampMonoRow(darkness.Address({lit.left, y}), intensities, lit.Width());
        else
            StampColouredRow(darkness.Address({lit.left, y}), intensities, lit.Width(), light.colour);
    }
}

void DarkenRow(Pixel* pixels, const Pixel* darkness, int count)
{
    int i = 0;
    for (; i + kLaneCount <= count; i += kLaneCount)
        Store(pixels + i, DarkenChannels(Load(pixels + i), Load(darkness + i)));
    // The last pixels go singly because the target, unlike the darkness buffer, has no spare
    // lanes. A full store would write outside the clip.
    for (; i < count; ++i)
        pixels[i] = DarkenChannels(pixels[i], darkness[i]);
}

void LightBlock(Surface block, int ambient, std::span<const Light> lights)
{
    const Rect area = block.Clip();
    Pixel levels[kBlockPitch * kBlock.height];
    const Lanes unlit = Lanes{} + static_cast<Pixel>(kEveryChannel * ambient);
    for (int row = 0; row < area.Height(); ++row) {
        // The spare lanes are filled as well, since the last load of a stamp reads them.
        for (int column = 0; column < area.Width() + kLaneCount; column += kLaneCount)
            Store(&levels[row * kBlockPitch + column], unlit);
    }
    // The buffer takes the block's own coordinates, so one world position addresses the same pixel
    // in both surfaces.
    const Surface darkness(levels, kBlockPitch, area);
    // Each stamp clamps, so order counts once shadows are involved: from 12, a light of 20 and
    // then a shadow of 5 leave 5, but the other way round they leave 0.
    for (const Light& light : lights) {
        if (light.area.Overlaps(area))
            Stamp(darkness, light);
    }
    for (Point row = area.Origin(); row.y < area.bottom; ++row.y)
        DarkenRow(block.Address(row), darkness.Address(row), area.Width());
}

} // namespace

int GetAmbientDarkness(const Environment& environment, bool coloured, bool darkNights)
{
    constexpr int kDusk = 12;
    const int level = std::clamp(environment.globalLight - environment.personalLight, 0, kMaxDarkness);
    if (darkNights && coloured && level >= kDusk)
        return 30;
    if (darkNights && !coloured && environment.globalLight > kDusk) {
        // Levels 4 and 5 become 8 and 10, and from 6 on (6 * 3 = 18) the result is 24. The
        // condition looks at the global light alone, so personal light can still keep the level
        // low: 20 less 15 is 5, which gives 10.
        const int deepened = level * (level / 2);
        return deepened > 16 ? 24 : deepened;
    }
    return level;
}

void ApplyLight(Surface area, int darkness, std::span<const Light> lights)
{
    // Without darkness no light is stamped, not even one that would cast a shadow.
    if (darkness == 0)
        return;
    const Rect& clip = area.Clip();
    for (int top = clip.top; top < clip.bottom; top += kBlock.height) {
        // Blocks at the right and bottom edges are cut to what is left: a clip 300 wide gives 128,
        // 128 and 44. LightBlock relies on no block being larger than kBlock, the size its buffer
        // is made for.
        for (int left = clip.left; left < clip.right; left += kBlock.width)
            LightBlock(area.Clipped(Rect::At({left, top}, kBlock)), darkness, lights);
    }
}
