// Our decoder may take at most 1.5 times as long as FFmpeg's, on ten seconds of 128 kbit/s stereo layer III.
#include <benchmark/benchmark.h>

#include "audio/mpeg/mpeg_decoder.h"
#include "audio_support/reference_decoder.h"

namespace {

const Bytes& Clip()
{
    static const Bytes kClip = EncodeMp3(MakeBusySound(44100, 2, 10), 128);
    return kClip;
}

void MpegDecode(benchmark::State& state)
{
    MpegDecoder decoder;
    if (!decoder.Open(Clip()))
        state.SkipWithError("the clip does not open");
    std::uint8_t pcm[4096];
    for (auto _ : state) {
        for (decoder.Rewind(); !decoder.IsPastEnd();)
            benchmark::DoNotOptimize(decoder.Read(pcm));
    }
}
BENCHMARK(MpegDecode)->Unit(benchmark::kMillisecond);

void MpegDecodeFfmpeg(benchmark::State& state)
{
    ReferenceDecoder decoder(3);
    const Bytes& clip = Clip();
    for (auto _ : state)
        decoder.Decode(clip, nullptr);
}
BENCHMARK(MpegDecodeFfmpeg)->Unit(benchmark::kMillisecond);

} // namespace
