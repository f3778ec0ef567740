/*
 * Decodes a layer III frame granule by granule. The side information comes from the stream itself,
 * the rest of the frame goes into the reservoir, and from there each channel's scale factors and
 * Huffman codes become a spectrum. Joint stereo mixes the two spectra, so both must be complete
 * first, and the hybrid and synthesis filters then make PCM of them. The reservoir, scale factors
 * and filters live on between frames, so one decoder must get the frames of one stream in order.
 */
#include "audio/mpeg/layer3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/mpeg/layer3_huffman.h"

namespace {

// The bits of the mode extension.
constexpr int kIntensityStereo = 1;
constexpr int kMiddleSideStereo = 2;

// A global gain of 210 leaves the values as they are, and four steps double them: 214 gives 2, 206
// gives 0.5.
constexpr int kUnityGain = 210;
constexpr int kPretab[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 2, 0};

template <std::size_t Size, class Function>
std::array<float, Size> Tabulate(Function function)
{
    std::array<float, Size> table{};
    for (std::size_t i = 0; i < Size; ++i)
        table[i] = static_cast<float>(function(static_cast<double>(i)));
    return table;
}

/// From the most negative value on.
const auto kPowerLaw = Tabulate<2 * kLargestQuantizedValue + 1>([](double i) {
    // The magnitude to the power of 4/3 with the sign kept: -8 gives -8 * 2 = -16.
    const double value = i - kLargestQuantizedValue;
    return value * std::cbrt(std::abs(value));
});
/// 2 to the power of -i / 4, for all that a five-bit scale factor and a subblock gain can add up to.
const auto kQuarterPowers = Tabulate<192>([](double i) { return std::exp2(-i / 4); });
/// By MPEG-1 intensity position; the last stands for infinity.
const auto kIntensityRatios = Tabulate<7>([](double i) { return i < 6 ? std::tan(i * std::numbers::pi / 12) : 1e11; });

bool Uses(const FrameHeader& header, int stereoCoding)
{
    return header.mode == FrameHeader::Mode::JointStereo && (header.modeExtension & stereoCoding) != 0;
}

void Dequantize(const QuantizedSpectrum& quantized, const BandLayout& layout, const Layer3GranuleInfo& granule,
                const Layer3ScaleFactors& factors, Spectrum& spectrum)
{
    const auto gain = static_cast<float>(std::exp2((granule.globalGain - kUnityGain) / 4.0));
    // Points at the entry for 0, so that negative values can index it directly.
    const float* powerLaw = &kPowerLaw[kLargestQuantizedValue];
    for (int index = 0; index < layout.count; ++index) {
        const Band& band = layout.bands[index];
        const bool isLong = band.window == Band::kLong;
        const int factor = factors.values[index] + (isLong && granule.preflag ? kPretab[index] : 0);
        // Each of these is worth half a power of two, hence the doubled index into the quarter
        // powers. A factor of 3 gives 2 to the power of -1.5, or of -3 when scalefacScale is set;
        // one step of subblock gain divides by 4. The largest sum, 31 * 2 + 4 * 7 = 90, reads
        // index 180 and stays within the table.
        const int halvings = (factor << granule.scalefacScale) + (isLong ? 0 : 4 * granule.subblockGain[band.window]);
        const float scale = gain * kQuarterPowers[2 * halvings];
        // Bands and counts are always even.
        for (int i = band.start, end = std::min(band.end, quantized.count); i < end; i += 2) {
            spectrum.values[i] = powerLaw[quantized.values[i]] * scale;
            spectrum.values[i + 1] = powerLaw[quantized.values[i + 1]] * scale;
        }
    }
    spectrum.count = quantized.count;
    std::fill(spectrum.values + spectrum.count, std::end(spectrum.values), 0);
}

void DecodeMiddleSide(Spectrum (&spectra)[2], int start, int end)
{
    constexpr float kHalfRoot = 0.70710677F;
    for (int i = start; i < end; ++i) {
        const float middle = spectra[0].values[i];
        const float side = spectra[1].values[i];
        spectra[0].values[i] = (middle + side) * kHalfRoot;
        spectra[1].values[i] = (middle - side) * kHalfRoot;
    }
}

/// The shares of the left and the right channel.
std::array<float, 2> GetIntensityFactors(const FrameHeader& header, const Layer3GranuleInfo& right, int position)
{
    if (!header.lsf) {
        // Position 0 gives all to the right, 3 half to each, and 6 practically all to the left.
        // The last ratio is finite because infinity divided by infinity would not be a number.
        const float ratio = kIntensityRatios[position];
        return {ratio / (1 + ratio), 1 / (1 + ratio)};
    }
    // Odd positions weaken the left channel and even ones the right. Position 3 with the low bit
    // set reads index 4, so the left gets one half.
    const float weaker = kQuarterPowers[(position + 1) / 2 << (right.scalefacCompress & 1)];
    return position % 2 == 1 ? std::array{weaker, 1.0F} : std::array{1.0F, weaker};
}

/// Intensity coding holds for the bands above the last one in which the right channel has anything, window by window.
void DecodeIntensity(const FrameHeader& header, const Layer3GranuleInfo& right, const Layer3ScaleFactors& positions,
                     Spectrum (&spectra)[2])
{
    const BandLayout& layout = GetBandLayout(header, right);
    const int windows = right.blockType == BlockType::Short ? kShortWindows : 1;
    unsigned soundingWindows = 0;
    for (int index = layout.count - 1; index >= 0; --index) {
        const Band& band = layout.bands[index];
        // A long band covers all windows: in a mixed block, sound in any short window above rules
        // out intensity coding here.
        const unsigned ownWindows = band.window == Band::kLong ? ~0U : 1U << band.window;
        if (std::any_of(spectra[1].values + band.start, spectra[1].values + band.end, [](float v) { return v != 0; }))
            soundingWindows |= ownWindows;

        // The highest band has no position, and takes that of the band below.
        const int source = index >= layout.count - windows ? index - windows : index;
        // A position at its limit means that the band is not intensity coded. Where the limit is
        // 0, no position passes.
        if ((soundingWindows & ownWindows) == 0 && positions.values[source] < positions.limits[source]) {
            const auto factors = GetIntensityFactors(header, right, positions.values[source]);
            for (int i = band.start; i < band.end; ++i) {
                // The right channel goes first, while the left still holds the shared signal.
                spectra[1].values[i] = spectra[0].values[i] * factors[1];
                spectra[0].values[i] *= factors[0];
            }
        } else if (Uses(header, kMiddleSideStereo)) {
            DecodeMiddleSide(spectra, band.start, band.end);
        }
    }
}

void ProcessStereo(const FrameHeader& header, const Layer3GranuleInfo& right, const Layer3ScaleFactors& positions,
                   Spectrum (&spectra)[2])
{
    if (Uses(header, kIntensityStereo))
        DecodeIntensity(header, right, positions, spectra);
    else if (Uses(header, kMiddleSideStereo))
        DecodeMiddleSide(spectra, 0, kGranuleSize);
    else
        return;
    // Mixing can fill either channel up to the longer count.
    spectra[0].count = spectra[1].count = std::max(spectra[0].count, spectra[1].count);
}

} // namespace

void Layer3Decoder::DecodeLayer3(const FrameHeader& header, BitStream& stream, std::size_t frameEnd, std::int16_t* pcm)
{
    ReadSideInfo(header, stream, sideInfo_);
    // ReadSideInfo worked on a copy of the stream, so its bytes are skipped here. The cap keeps
    // the count of remaining bytes from going below zero in a very short frame.
    stream.position = std::min(stream.position + std::size_t{8} * GetSideInfoBytes(header), frameEnd);
    reservoir_.BeginFrame(stream, (frameEnd - stream.position) / 8, sideInfo_.mainDataBegin);

    for (int granule = 0; granule < header.SamplesPerChannel() / kGranuleSize; ++granule) {
        Spectrum spectra[2];
        for (int channel = 0; channel < header.Channels(); ++channel)
            ReadSpectrum(header, granule, channel, spectra[channel]);
        ProcessStereo(header, sideInfo_.granules[granule][1], scaleFactors_[1], spectra);
        pcm = Synthesize(header, granule, spectra, pcm);
    }
}

void Layer3Decoder::ReadSpectrum(const FrameHeader& header, int granuleIndex, int channel, Spectrum& spectrum)
{
    Layer3GranuleInfo& granule = sideInfo_.granules[granuleIndex][channel];
    // Kept from granule to granule, since the second one of MPEG-1 may reuse the first one's
    // values by scfsi.
    Layer3ScaleFactors& factors = scaleFactors_[channel];
    // The length covers scale factors and Huffman codes together, so the end must be taken before
    // either is read.
    const std::size_t end = reservoir_.position + granule.part23Length;
    if (header.lsf)
        ReadLsfScaleFactors(reservoir_, granule, channel == 1 && Uses(header, kIntensityStereo), factors);
    else
        ReadScaleFactors(reservoir_, granule, granuleIndex == 1 ? sideInfo_.scfsi[channel] : kNothingReused, factors);

    QuantizedSpectrum quantized;
    DecodeHuffman(reservoir_, end, header, granule, quantized);
    Dequantize(quantized, GetBandLayout(header, granule), granule, factors, spectrum);
}

std::int16_t* Layer3Decoder::Synthesize(const FrameHeader& header, int granuleIndex, const Spectrum (&spectra)[2],
                                        std::int16_t* pcm)
{
    SubbandRows samples[2];
    for (int channel = 0; channel < header.Channels(); ++channel) {
        const Layer3GranuleInfo& granule = sideInfo_.granules[granuleIndex][channel];
        hybrids_[channel].Transform(spectra[channel], GetBandLayout(header, granule), granule, samples[channel]);
    }
    for (int row = 0; row < kGranuleSize; row += kSubbands)
        pcm = synthesis_.Synthesize(pcm, {&samples[0][row], &samples[1][row]}, header.Channels());
    return pcm;
}
