/*
 * Turns the spectrum of one channel into 18 time slots of 32 subbands. The values are scattered to
 * their line and subband, neighbouring subbands are mixed to cancel aliasing, and each subband
 * goes through an inverse transform of 18 lines to 36 windowed samples. The first 18 are added to
 * what the previous granule left in `overlap_`, and the last 18 are kept for the next. A filter
 * must therefore see the granules of its channel in order. All work after the scattering is done
 * in place in `samples`.
 */
#include "audio/mpeg/layer3_hybrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/mpeg/lanes.h"

namespace {

using std::numbers::pi;

constexpr int kBlockSize = 2 * kTimeSlots;
constexpr int kHalfSlots = kTimeSlots / 2;
constexpr int kShortLines = kTimeSlots / kShortWindows;
constexpr int kShortBlockSize = 2 * kShortLines;
constexpr int kButterflies = 8;
constexpr int kMixedLongSubbands = 2;

using Lines = std::array<FloatLanes, kTimeSlots>;
using Block = std::array<FloatLanes, kBlockSize>;

double SineWindow(int i, int size)
{
    return std::sin(pi * (i + 0.5) / size);
}

// The start window rises like the normal one, stays at 1 for samples 18 to 23, falls along the
// short sine for 24 to 29 and is 0 from 30 on. The stop window is its mirror image, so its sample
// 0 is the start window's sample 35.
double LongWindow(BlockType type, int i)
{
    if (type == BlockType::Stop)
        return LongWindow(BlockType::Start, kBlockSize - 1 - i);
    if (type != BlockType::Start || i < kTimeSlots)
        return SineWindow(i, kBlockSize);
    const int slope = i - kTimeSlots;
    return slope < kShortLines ? 1 : slope < kShortBlockSize ? SineWindow(slope, kShortBlockSize) : 0;
}

/// Which value of an 18-point cosine transform a sample of the long block is, but for its sign.
constexpr int TransformIndexOf(int i)
{
    // The 36 samples hold only 18 different magnitudes: samples 0 to 8 use values 9 to 17, samples
    // 9 to 26 use 17 down to 0, and samples 27 to 35 use 0 to 8.
    return i < 9 ? i + 9 : i < 27 ? 26 - i : i - 27;
}

/// Every factor fills all lanes.
struct Tables {
    Tables()
    {
        const auto lanes = [](double value) { return FloatLanes{} + static_cast<float>(value); };
        constexpr double kAlias[kButterflies] = {-0.6, -0.535, -0.33, -0.185, -0.095, -0.041, -0.0142, -0.0037};
        for (int i = 0; i < kButterflies; ++i) {
            // The squares of `cs` and `ca` add up to 1, so each butterfly is a rotation and keeps
            // the energy of its two values. The first pair is about 0.857 and -0.514.
            cs[i] = static_cast<float>(1 / std::hypot(1, kAlias[i]));
            ca[i] = static_cast<float>(kAlias[i] / std::hypot(1, kAlias[i]));
        }
        for (int k = 0; k < kHalfSlots; ++k) {
            for (int n = 0; n < kTimeSlots; ++n)
                longCosines[k][n] = lanes(std::cos(pi * n * (2 * k + 1) / kBlockSize));
        }
        for (int i = 0; i < kBlockSize; ++i) {
            // Dividing by twice the cosine undoes the adding of neighbouring lines in
            // `InverseMdctLong`. The sign is positive only for the first nine samples.
            const double scale = (i < 9 ? 0.5 : -0.5) / std::cos(pi * (2 * TransformIndexOf(i) + 1) / (2 * kBlockSize));
            for (int type = 0; type < std::ssize(longWindows); ++type)
                longWindows[type][i] = lanes(scale * LongWindow(static_cast<BlockType>(type), i));
        }
        for (int i = 0; i < kShortBlockSize; ++i) {
            for (int k = 0; k < kShortLines; ++k) {
                const double cosine = std::cos(pi * (2 * i + 1 + kShortLines) * (2 * k + 1) / (2 * kShortBlockSize));
                shortCosines[i][k] = lanes(cosine * SineWindow(i, kShortBlockSize));
            }
        }
    }

    float cs[kButterflies];
    float ca[kButterflies];
    FloatLanes longCosines[kHalfSlots][kTimeSlots];
    FloatLanes longWindows[4][kBlockSize]; ///< With the signs and factors that `InverseMdctLong` leaves over.
    FloatLanes shortCosines[kShortBlockSize][kShortLines];
};

const Tables kTables;

/// Adding each line to the next makes a transform whose values k and 17 - k share all their products.
Block InverseMdctLong(const Lines& lines, BlockType type)
{
    Lines sums;
    sums[0] = lines[0];
    // With an angle a, 2 cos(a) cos((2n + 1)a) = cos(2na) + cos((2n + 2)a), so each line counts
    // towards its own cosine and the next. The last line's second share falls on a cosine that is
    // 0, so 18 sums are enough.
    for (int n = 1; n < kTimeSlots; ++n)
        sums[n] = lines[n] + lines[n - 1];

    Lines transform;
    for (int k = 0; k < kHalfSlots; ++k) {
        FloatLanes even = sums[0];
        FloatLanes odd = sums[1] * kTables.longCosines[k][1];
#pragma GCC unroll 8
        for (int n = 2; n < kTimeSlots; n += 2) {
            even += sums[n] * kTables.longCosines[k][n];
            odd += sums[n + 1] * kTables.longCosines[k][n + 1];
        }
        // Going from k to 17 - k keeps the cosines of even n and negates those of odd n, so nine
        // rounds give all 18 values.
        transform[k] = even + odd;
        transform[kTimeSlots - 1 - k] = even - odd;
    }

    Block block;
#pragma GCC unroll 36
    for (int i = 0; i < kBlockSize; ++i)
        block[i] = transform[TransformIndexOf(i)] * kTables.longWindows[static_cast<int>(type)][i];
    return block;
}

Block InverseMdctShort(const Lines& lines)
{
    // Must start at zero: the windows are added up, and samples 0 to 5 and 30 to 35 get nothing
    // from them.
    Block block{};
    for (int window = 0; window < kShortWindows; ++window) {
        for (int i = 0; i < kShortBlockSize; ++i) {
            FloatLanes sum{};
#pragma GCC unroll 6
            for (int k = 0; k < kShortLines; ++k)
                sum += lines[kShortWindows * k + window] * kTables.shortCosines[i][k];
            // Windows of 12 samples start at 6, 12 and 18, so each overlaps the next by half.
            block[kShortLines * (window + 1) + i] += sum;
        }
    }
    return block;
}

/// Of the four subbands from `subband` on.
Block InverseMdct(const SubbandRows& rows, int subband, const Layer3GranuleInfo& granule)
{
    Lines lines;
    for (int line = 0; line < kTimeSlots; ++line)
        lines[line] = LoadLanes<FloatLanes>(&rows[line * kSubbands + subband]);
    Block block =
        granule.blockType == BlockType::Short ? InverseMdctShort(lines) : InverseMdctLong(lines, granule.blockType);
    // Only the first group of four holds subbands 0 and 1. Its lanes 2 and 3 keep the granule's
    // own block type.
    if (granule.mixedBlock && subband == 0) {
        const Block normal = InverseMdctLong(lines, BlockType::Normal);
        for (int i = 0; i < kBlockSize; ++i) {
            for (int lane = 0; lane < kMixedLongSubbands; ++lane)
                block[i][lane] = normal[i][lane];
        }
    }
    return block;
}

void Antialias(SubbandRows& rows, const Layer3GranuleInfo& granule)
{
    const bool isShort = granule.blockType == BlockType::Short;
    // Boundary b lies between subbands b and b + 1. Short blocks have none to smooth, except the
    // one between the two long subbands of a mixed block.
    const int boundaries = !isShort ? kSubbands - 1 : granule.mixedBlock ? 1 : 0;
    for (int i = 0; i < kButterflies; ++i) {
        float* below = &rows[(kTimeSlots - 1 - i) * kSubbands];
        float* above = &rows[i * kSubbands + 1];
        const auto butterfly = [&]<class Lanes>(int at, Lanes) {
            const auto low = LoadLanes<Lanes>(below + at);
            const auto high = LoadLanes<Lanes>(above + at);
            StoreLanes(below + at, low * kTables.cs[i] - high * kTables.ca[i]);
            StoreLanes(above + at, high * kTables.cs[i] + low * kTables.ca[i]);
        };
        int boundary = 0;
        // Of 31 boundaries, 28 go in fours and the last three singly; a further four would run
        // into the next row.
        for (; boundary + kLanes <= boundaries; boundary += kLanes)
            butterfly(boundary, FloatLanes{});
        for (; boundary < boundaries; ++boundary)
            butterfly(boundary, float{});
    }
}

} // namespace

void HybridFilter::Transform(const Spectrum& spectrum, const BandLayout& layout, const Layer3GranuleInfo& granule,
                             SubbandRows& samples)
{
    // Only the first `count` values are placed below, so the other lines must be cleared here.
    samples.fill(0);
    for (int i = 0; i < spectrum.count; ++i)
        samples[layout.places[i]] = spectrum.values[i];
    Antialias(samples, granule);

    // The polyphase filter wants the odd samples of the odd subbands negated.
    constexpr FloatLanes kInversion[] = {{1, 1, 1, 1}, {1, -1, 1, -1}};
    for (int subband = 0; subband < kSubbands; subband += kLanes) {
        // The block is complete before the loop overwrites the same four columns with time
        // samples.
        const Block block = InverseMdct(samples, subband, granule);
#pragma GCC unroll 18
        for (int slot = 0; slot < kTimeSlots; ++slot) {
            const int at = slot * kSubbands + subband;
            // Groups start at multiples of four, so lanes 1 and 3 are the odd subbands: slot 3 of
            // subband 5 is negated, slot 2 is not.
            StoreLanes(&samples[at], (block[slot] + LoadLanes<FloatLanes>(&overlap_[at])) * kInversion[slot % 2]);
            // Must follow the line above, which still needs the previous granule's half.
            StoreLanes(&overlap_[at], block[kTimeSlots + slot]);
        }
    }
}
