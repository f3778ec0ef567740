// The walk over the registered elements of one id that a text area makes each time it draws, among many elements
// registered under other ids: with a thousand windows open, its cost must not grow with them.
#include <benchmark/benchmark.h>

#include "client3d/ui/interface_manager.h"
#include "support3d/interface_fixture.h"

namespace {

constexpr int kWanted = 7;
constexpr int kWantedCount = 5;
constexpr int kOtherIds = 50;

void RegisteredLookup(benchmark::State& state)
{
    InterfaceFixture fixture;
    const auto add = [](int id) {
        auto* element = new CElement();
        element->id = id;
        element->SetContainer(nullptr);
        ElementRefList::Add(element, 0);
    };
    for (int n = 0; n < state.range(0); ++n) {
        add(kWanted + 1 + n % kOtherIds);
        if (n % (state.range(0) / kWantedCount) == 0)
            add(kWanted);
    }

    for (auto _ : state) {
        int found = 0;
        for (CElement* e = FindRegisteredElementById(nullptr, kWanted); e != nullptr;
             e = FindRegisteredElementById(e, kWanted))
            ++found;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(RegisteredLookup)->Arg(100)->Arg(10000);

} // namespace
