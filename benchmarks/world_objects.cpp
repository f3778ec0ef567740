#include <benchmark/benchmark.h>

#include <random>

#include "support/core/test_world.h"

namespace {

void FindBySerial(benchmark::State& state)
{
    // More look-ups than a branch predictor can learn, of serials as scattered as those of an old server.
    constexpr std::size_t kLookUps = 1 << 16;
    TestWorld fixture;
    std::mt19937 random(1);
    std::vector<Serial> live(state.range(0));
    for (Serial& serial : live)
        serial = CreateItem(kItemSerialBit | random() % 4'000'000, 1).GetSerial();
    std::vector<Serial> wanted(kLookUps);
    for (Serial& serial : wanted)
        serial = live[random() % live.size()];

    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindObjectBySerial(wanted[next++ % kLookUps]));
}
BENCHMARK(FindBySerial)->Arg(100)->Arg(10000);

} // namespace
