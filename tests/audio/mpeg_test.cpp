/*
 * Checks the MPEG audio decoder for Layers I, II and III against a reference decoder, and its
 * synthesis filter against a slow model. Streams come from real encoders where these can make
 * them, and otherwise from FrameWriter, which lays handwritten fields over noise. Most decoding
 * tests end in ExpectLikeReference, which lines up the two outputs and bounds their difference.
 * The others cover reopening, looping, refused headers, damage and random headers, where the
 * decoder is compared with itself or only has to reach the end.
 */
#include <gtest/gtest.h>
#include <twolame.h>

#include <cmath>
#include <numbers>

#include "audio/mpeg/mpeg_decoder.h"
#include "audio/mpeg/synthesis_window.h"
#include "audio_support/reference_decoder.h"
#include "base/text.h"
#include "platform/random.h"

namespace {

// Encodes interleaved samples, whose count per channel is what the encoder wants. The buffer
// starts as large as the PCM, and shrinks to the number of bytes that the encoder reports.
Bytes EncodeLayer2(const RawSound& sound, int bitrate, TWOLAME_MPEG_mode mode, bool crc)
{
    twolame_options* encoder = twolame_init();
    twolame_set_in_samplerate(encoder, sound.rate);
    twolame_set_num_channels(encoder, sound.channels);
    twolame_set_mode(encoder, mode);
    twolame_set_bitrate(encoder, bitrate);
    twolame_set_error_protection(encoder, crc);
    twolame_set_verbosity(encoder, 0);
    EXPECT_EQ(twolame_init_params(encoder), 0);
    Bytes file(sound.samples.size() * 2);
    file.resize(twolame_encode_buffer_interleaved(encoder, sound.samples.data(),
                                                  static_cast<int>(sound.samples.size()) / sound.channels, file.data(),
                                                  static_cast<int>(file.size())));
    twolame_close(&encoder);
    return file;
}

/// For what no encoder at hand makes: frames whose fields are written by hand and whose data is noise.
struct FrameWriter {
    // Writes the value with its highest bit first, over the bits already there, and returns the
    // writer so that fields can be chained. At position 12, a width of 4 fills the low half of
    // byte 1.
    FrameWriter& Put(std::uint32_t value, int width)
    {
        for (int bit = width - 1; bit >= 0; --bit, ++position) {
            std::uint8_t& byte = stream[position / 8];
            byte = (byte & ~(0x80 >> position % 8)) | (value >> bit & 1) << (7 - position % 8);
        }
        return *this;
    }

    // Appends a whole frame of noise and writes the header over its start. The position is left
    // just behind the header, so the next Put begins the frame's fields, and whatever is not
    // written stays noise. The header must be one that ParseHeader accepts.
    void Begin(std::uint32_t header, std::uint8_t noiseMask = 0xFF)
    {
        position = 8 * stream.size();
        for (int i = 0; i < ParseHeader(header)->frameBytes; ++i)
            stream.push_back(random.Next() >> 4 & noiseMask);
        Put(header, 32);
    }

    Bytes stream;
    std::size_t position = 0;
    RandomGenerator random;
};

void ExpectLikeReference(ByteSpan stream)
{
    // Samples per channel that the reference puts out before the sound begins, for Layers I, II
    // and III. Our decoder leaves them out, so they are cut from the reference: for Layer III in
    // stereo, 2210 values.
    constexpr int kDelays[] = {545, 481, 1105};
    const FrameHeader header = ParseHeader(BitStream{stream}.GetBits(32)).value();
    std::vector<std::int16_t> reference;
    ReferenceDecoder(header.layer).Decode(stream, &reference);
    const auto expected = std::span(reference).subspan(kDelays[header.layer - 1] * header.Channels());
    const Bytes pcm = DecodeMpegStream(stream).value();
    // Our output may be longer than the reference, but not shorter, or the reader below would run
    // past its end.
    ASSERT_GE(pcm.size() / 2, expected.size());

    ByteReader ours(pcm);
    double signal = 0;
    double error = 0;
    int worst = 0;
    for (const int sample : expected) {
        const int difference = std::abs(ours.I16() - sample);
        // Each square is divided by the count at once, so both sums end as mean squares.
        signal += std::pow(sample, 2) / expected.size();
        error += std::pow(difference, 2) / expected.size();
        worst = std::max(worst, difference);
    }
    // Guards against a hollow pass, in which two nearly silent outputs agree.
    EXPECT_GT(std::sqrt(signal), 1000);
    // Layer III is judged by its root mean square error, so single samples may differ more. In the
    // other layers no sample may be off by more than 2.
    if (header.layer == 3)
        EXPECT_LE(std::sqrt(error), 16);
    else
        EXPECT_LE(worst, 2);
}

TEST(Mpeg, Layer3AgreesWithTheReference)
{
    // The first three rates belong to MPEG-1 and the last three to MPEG-2. Cases without a fourth
    // value are not joint.
    const struct {
        int rate, channels, bitrate;
        bool joint;
    } kCases[] = {{44100, 2, 128, true}, {48000, 2, 320, false}, {32000, 1, 64},
                  {22050, 2, 64, true},  {24000, 1, 32},         {16000, 2, 48, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rate);
        ExpectLikeReference(EncodeMp3(MakeBusySound(c.rate, c.channels, 0.7), c.bitrate, c.joint));
    }
}

TEST(Mpeg, Layer2AgreesWithTheReferenceInEveryAllocationTable)
{
    // Layer II picks its allocation table by the sampling rate and the bitrate per channel, and
    // the MPEG-2 rates have a table of their own. These pairs are chosen to reach them, so
    // changing a bitrate can lose a table.
    const struct {
        int rate, bitrate;
        TWOLAME_MPEG_mode mode;
        bool crc;
    } kCases[] = {{48000, 384, TWOLAME_STEREO, true}, {44100, 192, TWOLAME_JOINT_STEREO},
                  {44100, 96, TWOLAME_JOINT_STEREO},  {32000, 48, TWOLAME_MONO},
                  {22050, 64, TWOLAME_JOINT_STEREO},  {24000, 144, TWOLAME_MONO}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bitrate);
        const RawSound sound = MakeBusySound(c.rate, c.mode == TWOLAME_MONO ? 1 : 2, 0.5);
        ExpectLikeReference(EncodeLayer2(sound, c.bitrate, c.mode, c.crc));
    }
}

TEST(Mpeg, Layer1AgreesWithTheReferenceInJointStereo)
{
    // The subband from which both channels share their allocation; it must match the mode
    // extension in the header below.
    constexpr int kBound = 8;
    FrameWriter out;
    for (int frame = 0; frame < 10; ++frame) {
        out.Begin(0xFFFFE850);
        // Below the bound each channel has its own field, above it one serves both: 2 * 8 + 24 =
        // 40 fields. The values run from 1 to 7. As none is 0, every subband has a scale factor in
        // both channels, which is why the next loop writes two full sets.
        for (int field = 0; field < kSubbands + kBound; ++field)
            out.Put(1 + (field + frame) % 7, 4);
        for (int factor = 0; factor < 2 * kSubbands; ++factor)
            out.Put(14 + out.random.Next() % 20, 6);
    }
    ExpectLikeReference(out.stream);
}

/// The left channel has only quadruples, and the right one only scale factors: they are its intensity positions.
Bytes MakeIntensityStream(bool lsf, bool isShort, bool mixed, int gain)
{
    // The header turns intensity stereo on, and bit 5 adds mid/side stereo in every other frame,
    // so both combinations are met.
    FrameWriter out;
    for (std::uint32_t frame = 0; frame < 6; ++frame) {
        // The two decoders part ways at MPEG-2's all-ones positions, which the mask keeps out.
        out.Begin((lsf ? 0xFFF3E050 : 0xFFFBE050) | frame % 2 << 5, lsf ? 0x55 : 0xFF);
        // The fields ahead of the granules, written as zeros: no frame borrows data from the one
        // before it, and no scale factors are shared between granules.
        out.Put(0, lsf ? 10 : 20);
        // MPEG-1 has two granules of two channels, MPEG-2 only one; the odd parts belong to the
        // right channel.
        for (int part = 0; part < (lsf ? 2 : 4); ++part) {
            const bool right = part % 2 == 1;
            // Long blocks have 21 factors, short ones 12 * 3 = 36. Mixed blocks have 9 * 3 = 27
            // short ones after 8 long in MPEG-1, or after 6 long in MPEG-2.
            const int factors = !isShort ? 21 : !mixed ? 36 : lsf ? 33 : 35;
            // The code that gives each scale factor 3 bits. In MPEG-2 its lowest bit also picks
            // the intensity scale, which changes every two frames.
            const int threeBitsEach = lsf ? 2 * (3 * 36 + 3 * 6 + 3) + frame / 2 % 2 : 13;
            // The right part is exactly as long as its factors, 63 bits for a long block, so no
            // spectrum is left in it. The left one has 700 bits, no factors and no big values,
            // hence only quadruples.
            out.Put(right ? 3 * factors : 700, 12).Put(0, 9).Put(gain, 8).Put(right ? threeBitsEach : 0, lsf ? 9 : 4);
            // A 4 in the three bits means short blocks, and 5 mixed ones. The final 1 picks the
            // quadruple table whose codes all have four bits, so noise can be read as codes.
            out.Put(isShort, 1).Put(isShort ? 4 + mixed : 0, 3).Put(0, lsf ? 20 : 21).Put(1, 1);
        }
    }
    return out.stream;
}

TEST(Mpeg, IntensityStereoAgreesWithTheReferenceInEveryBlockShape)
{
    for (const bool lsf : {false, true}) {
        // Shape 0 has long blocks, 1 short and 2 mixed.
        for (int shape = 0; shape < 3; ++shape) {
            SCOPED_TRACE(Format("lsf %d, shape %d", lsf, shape));
            ExpectLikeReference(MakeIntensityStream(lsf, shape > 0, shape == 2, 186));
        }
    }
}

TEST(Mpeg, AnOverloadedStreamClipsInsteadOfWrapping)
{
    // The gain counts in quarter powers of two, so 204 instead of 186 is 2^(18/4), about 23 times
    // the amplitude.
    ExpectLikeReference(MakeIntensityStream(false, false, false, 204));
}

TEST(Mpeg, OpeningAgainStartsAfreshAndReadsMaySplitSamples)
{
    const Bytes first = EncodeMp3(MakeBusySound(22050, 1, 0.5), 32);
    const Bytes second = EncodeMp3(MakeBusySound(44100, 2, 0.3), 128);
    Bytes pcm(40'000);
    MpegDecoder decoder;
    ASSERT_TRUE(decoder.Open(first));
    // An odd number of bytes stops inside a sample and inside a frame. Opening the second stream
    // must drop both remainders.
    decoder.Read(std::span(pcm).first(9999));

    ASSERT_TRUE(decoder.Open(second));
    // Every other read of 777 bytes begins in the middle of a 16-bit sample. The second sound
    // makes about 52,900 bytes, so these 40,000 do not reach its end.
    for (std::size_t done = 0; done < pcm.size();)
        done += decoder.Read(std::span(pcm).subspan(done, std::min<std::size_t>(777, pcm.size() - done)));
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), DecodeMpegStream(second)->begin()));
}

TEST(Mpeg, RewindingLoopsWithoutASeamAndTheDelayIsSkippedOnce)
{
    const Bytes stream = EncodeMp3(MakeBusySound(44100, 2, 0.5), 128);
    int frames = 0;
    // Counts the frames by stepping from header to header.
    for (std::size_t at = 0; at + 4 <= stream.size(); ++frames)
        at += ParseHeader(BitStream{ByteSpan(stream).subspan(at)}.GetBits(32)).value().frameBytes;
    constexpr std::size_t kFrameBytes = 1152 * 4;
    constexpr std::size_t kDelayBytes = 1105 * 4;
    // The PCM of one pass: every frame gives 4608 bytes, and the decoder's delay of 4420 bytes is
    // missing once.
    const std::size_t firstPass = frames * kFrameBytes - kDelayBytes;

    // A loop decodes like the stream followed by itself.
    Bytes twice = stream;
    twice.insert(twice.end(), stream.begin(), stream.end());
    Bytes expected(firstPass + 3 * kFrameBytes);
    MpegDecoder decoder;
    ASSERT_TRUE(decoder.Open(twice));
    ASSERT_EQ(decoder.Read(expected), expected.size());

    ASSERT_TRUE(decoder.Open(stream));
    // A rewind before the first read must not use up or repeat the skipping of the delay.
    decoder.Rewind();
    Bytes pcm(expected.size());
    // Takes the first pass to its last byte. The decoder must keep its overlap and filter history
    // over the next rewind, or the start of the second pass would differ from the doubled stream.
    decoder.Read(std::span(pcm).first(firstPass));
    decoder.Rewind();
    decoder.Read(std::span(pcm).subspan(firstPass));
    EXPECT_EQ(pcm, expected);
}

/// The fixed-point filter as it is defined, step by step, on a ring of two halves per channel.
class FixedSynthesisModel {
public:
    FixedSynthesisModel()
    {
        double window[544];
        // Reorders the window so that the 16 taps of one output lie side by side. Each is stored
        // twice, 16 places apart, so that a run of 16 can start at any ring offset without
        // wrapping. For i = 70 the places are 194 and 210. The table is symmetric, so the upper
        // half is read as 512 - i.
        for (int i = 0; i < 512; ++i) {
            const int position = 32 * (i % 32) + i / 32;
            if (position < 528)
                window[position] = window[position + 16] =
                    kSynthesisWindow[i <= 256 ? i : 512 - i] * (i / 64 % 2 == 0 ? -0.5 : 0.5);
        }
        for (int p = 0; p < 544; ++p)
            window_[p] = static_cast<std::int16_t>(std::trunc(window[p] / 2));
        for (int i = 0; i < 16; ++i) {
            for (int k = 0; k < 16; ++k) {
                // Adding 0.5 and then truncating is not ordinary rounding for negative values:
                // -100.7 becomes -100, not -101. The exact comparison depends on it.
                even_[i][k] = static_cast<std::int16_t>(
                    std::trunc(16384 * std::cos(i * (2 * k + 1) * std::numbers::pi / 32) + 0.5));
                odd_[i][k] = static_cast<std::int16_t>(
                    std::trunc(16384 * std::cos((2 * i + 1) * (2 * k + 1) * std::numbers::pi / 64) + 0.5));
            }
        }
    }

    void Step(std::int16_t* pcm, const std::int16_t (*x)[32], int channels)
    {
        // The ring runs backwards, from 1 to 0 and then to 15.
        ring_ = (ring_ + 15) % 16;
        const bool odd = ring_ % 2 == 1;
        // Always odd: positions 14 and 15 both give 15. It is the slot that out1 writes, and the
        // offset of the window.
        const int o = odd ? ring_ : ring_ + 1;
        for (int c = 0; c < channels; ++c) {
            std::int16_t* halves[2] = {history_[c][0], history_[c][1]};
            // The half that out1 fills in this step. What out0 writes into the other half is read
            // from the next step on.
            const std::int16_t* b = halves[!odd];
            std::int16_t* out0 = odd ? halves[1] + (ring_ + 1) % 16 : halves[0] + ring_;
            std::int16_t* out1 = odd ? halves[0] + ring_ : halves[1] + ring_ + 1;
            std::int16_t transform[32];
            // Splits the 32-point cosine transform in two: sums of mirrored inputs give the even
            // coefficients, differences the odd ones. The inner sums are cut to 16 bits before the
            // multiplication, as the input must stay small enough for that.
            for (int i = 0; i < 16; ++i) {
                std::int32_t sum = 0;
                std::int32_t difference = 0;
                for (int k = 0; k < 16; ++k) {
                    sum += even_[i][k] * static_cast<std::int16_t>(x[c][k] + x[c][31 - k]);
                    difference += odd_[i][k] * static_cast<std::int16_t>(x[c][k] - x[c][31 - k]);
                }
                transform[2 * i] = static_cast<std::int16_t>(sum >> 14);
                transform[2 * i + 1] = static_cast<std::int16_t>(difference >> 14);
            }
            // Coefficient 16 goes into both halves, at index 0 of each.
            for (int j = 0; j <= 16; ++j)
                out0[16 * j] = transform[16 - j];
            for (int j = 0; j < 16; ++j)
                out1[16 * j] = transform[16 + j];

            const auto put = [&](int n, std::int32_t sum) {
                pcm[c + channels * n] = static_cast<std::int16_t>(std::clamp(sum >> 13, -32768, 32767));
            };
            // The first 16 outputs, with alternating signs. Since 16 - o is between 1 and 15, the
            // index stays within one row of 32.
            for (int n = 0; n < 16; ++n) {
                std::int32_t sum = 0;
                for (int k = 0; k < 16; ++k)
                    sum += (k % 2 == 0 ? 1 : -1) * window_[16 - o + 32 * n + k] * b[16 * n + k];
                put(n, sum);
            }
            // The middle output needs only every other tap. The low 16 bits are dropped from each
            // product before it is added, so 70,000 counts as 65,536; masking the finished sum
            // would give another result.
            std::int32_t middle = 0;
            for (int k = 0; k < 16; k += 2)
                middle += window_[528 - o + k] * b[256 + k] & ~0xFFFF;
            put(16, middle);
            // The last 15 outputs use the mirrored half of the window, so the rows are walked
            // backwards and the sum is negated.
            for (int m = 0; m < 15; ++m) {
                const int q = 496 + o - 32 * m;
                std::int32_t sum = window_[q] * b[255 - 16 * m];
                for (int k = 0; k < 15; ++k)
                    sum += window_[q - 1 - k] * b[240 - 16 * m + k];
                put(17 + m, -sum);
            }
        }
    }

private:
    std::int16_t window_[544];
    std::int16_t even_[16][16];
    std::int16_t odd_[16][16];
    std::int16_t history_[2][2][288] = {};
    int ring_ = 1;
};

TEST(Mpeg, TheFixedPointFilterIsExactAndMayRunWithoutOutput)
{
    RandomGenerator random;
    for (const int channels : {2, 1}) {
        SCOPED_TRACE(channels);
        FixedSynthesisModel model;
        FixedSynthesis synthesis;
        FixedSynthesis unheard;
        FloatSynthesis floatSynthesis;
        FloatSynthesis unheardFloat;
        for (int step = 0; step < 200; ++step) {
            std::int16_t fixed[2][32];
            float samples[2][32];
            for (int c = 0; c < 2; ++c) {
                for (int k = 0; k < 32; ++k) {
                    // Loud, and yet within what the filter takes in 16 bits without help.
                    const int range = k % 8 == 0 ? 9000 : 1000;
                    fixed[c][k] = static_cast<std::int16_t>(random.Next() % range - range / 2);
                    // Dividing by a power of two is exact in a float, so the decoder's filter gets
                    // the very values that the model gets.
                    samples[c][k] = fixed[c][k] / 16384.0F;
                }
            }
            std::int16_t expected[64];
            std::int16_t pcm[64];
            model.Step(expected, fixed, channels);
            synthesis.Synthesize(pcm, {samples[0], samples[1]}, channels);
            ASSERT_TRUE(std::equal(pcm, pcm + 32 * channels, expected)) << step;

            std::int16_t floatPcm[64];
            floatSynthesis.Synthesize(floatPcm, samples, channels);
            // For 100 steps the unheard filters run without output. They must still have advanced
            // their history, or the first heard step would not match.
            if (step < 100) {
                EXPECT_EQ(unheard.Synthesize(nullptr, {samples[0], samples[1]}, channels), nullptr);
                EXPECT_EQ(unheardFloat.Synthesize(nullptr, samples, channels), nullptr);
            } else {
                unheard.Synthesize(pcm, {samples[0], samples[1]}, channels);
                ASSERT_TRUE(std::equal(pcm, pcm + 32 * channels, expected));
                unheardFloat.Synthesize(pcm, samples, channels);
                ASSERT_TRUE(std::equal(pcm, pcm + 32 * channels, floatPcm));
            }
        }
    }
}

// The last two streams are too short for a header: one has a single byte, the other none.
TEST(Mpeg, ABadFirstHeaderIsRefused)
{
    // Free format, forbidden bitrate, reserved rate, reserved layer, and the 11-bit sync word.
    for (const Bytes& stream : {Bytes{0xFF, 0xFB, 0x00, 0}, Bytes{0xFF, 0xFB, 0xF0, 0}, Bytes{0xFF, 0xFB, 0x9C, 0},
                                Bytes{0xFF, 0xF9, 0x90, 0}, Bytes{0xFF, 0xE3, 0x90, 0}, Bytes{0xFF}, Bytes{}})
        EXPECT_FALSE(DecodeMpegStream(stream));
}

TEST(Mpeg, ADamagedFrameSpoilsOnlyItsNeighbours)
{
    const Bytes clean = EncodeMp3(MakeBusySound(48000, 2, 0.7), 128);
    // At 128 kbit/s and 48 kHz a frame is 144 * 128000 / 48000 = 384 bytes without padding. The 36
    // bytes spoilt below are the 4 of the header and the 32 of the stereo side information.
    constexpr int kFrameBytes = 384;
    Bytes damaged = clean;
    // A forbidden header, and lengths that send the reader far beyond the frame's own data.
    std::fill_n(&damaged[3 * kFrameBytes], 36, 0xFF);
    const Bytes expected = DecodeMpegStream(clean).value();
    const Bytes pcm = DecodeMpegStream(damaged).value();
    // The damaged frame must still take up its time, or the sound after it would shift.
    ASSERT_EQ(pcm.size(), expected.size());
    // The damage is in the fourth frame. Its neighbours suffer too, through borrowed data and
    // overlap, but from this point the output must be identical again.
    constexpr int kRecovered = 6 * 1152 * 4;
    EXPECT_TRUE(std::equal(pcm.begin() + kRecovered, pcm.end(), expected.begin() + kRecovered));
}

// This is for the sanitizers: with random fields it reaches every table with every index.
TEST(Mpeg, NoiseWithAnyHeadersDecodesToItsEnd)
{
    FrameWriter out;
    // Headers that ParseHeader rejects are drawn again and not counted, so the stream has exactly
    // 600 frames.
    for (int frames = 0; frames < 600;) {
        const std::uint32_t header = 0xFFF00000 | out.random.Next() >> 4 << 10 | out.random.Next() >> 5;
        if (ParseHeader(header)) {
            out.Begin(header);
            ++frames;
        }
    }
    const FrameHeader first = ParseHeader(BitStream{out.stream}.GetBits(32)).value();
    // Measures the output in frames of the first header's format, with room for 10 frames more or
    // less.
    EXPECT_NEAR(DecodeMpegStream(out.stream)->size() / (2.0 * first.Channels() * first.SamplesPerChannel()), 600, 10);
}

} // namespace
