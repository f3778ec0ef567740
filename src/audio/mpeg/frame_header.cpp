/*
 * Splits a 32-bit frame header into its fields and works out from them the sample rate, the
 * bitrate and the length of the whole frame.
 */
#include "audio/mpeg/frame_header.h"

namespace {

constexpr int kSampleRates[] = {44100, 48000, 32000, 22050, 24000, 16000};

/// By version and layer. The zeros are the free format and the forbidden index.
constexpr int kBitrates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};

} // namespace

int FrameHeader::SamplesPerChannel() const
{
    if (layer == 1)
        return 384;
    return layer == 3 && lsf ? 576 : 1152;
}

std::optional<FrameHeader> ParseHeader(std::uint32_t word)
{
    const auto field = [word](int lowestBit, int width) {
        return static_cast<int>(word >> lowestBit & ((1U << width) - 1));
    };
    const int layerCode = field(17, 2);
    const int rateCode = field(10, 2);
    // Layer code 0 would give layer 4, and rate code 3 a wrong or missing table entry, so both
    // must be refused before the lookups below.
    if (field(20, 12) != 0xFFF || layerCode == 0 || rateCode == 3)
        return std::nullopt;

    FrameHeader header;
    header.layer = 4 - layerCode;
    header.lsf = field(19, 1) == 0;
    header.hasCrc = field(16, 1) == 0;
    header.bitrate = kBitrates[header.lsf][header.layer - 1][field(12, 4)];
    header.rateIndex = rateCode + (header.lsf ? 3 : 0);
    header.sampleRate = kSampleRates[header.rateIndex];
    header.mode = static_cast<FrameHeader::Mode>(field(6, 2));
    header.modeExtension = field(4, 2);
    if (header.bitrate == 0)
        return std::nullopt;

    const int slotBytes = header.layer == 1 ? 4 : 1;
    // The length is counted in whole slots, rounded down, and the padding bit adds one. For layer
    // III at 128 kbit/s and 44100 Hz, 1152 / 8 * 128000 / 44100 gives 417, so 418 bytes with
    // padding.
    const int slots = header.SamplesPerChannel() / (8 * slotBytes) * header.bitrate * 1000 / header.sampleRate;
    header.frameBytes = (slots + field(9, 1)) * slotBytes;
    return header;
}
