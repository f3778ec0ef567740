// A raindrop and a snowflake.
#include "sample_data/gumps/kit.h"

namespace {

void AddWeatherGumps(SampleData& data)
{
    // The drop's ends and the flake's radius of 1.9 keep both shapes just inside their pictures'
    // edges.
    data.AddGumps({
        {6000, Painting({10, 10}).Fill(LineOutline({9, 1}, {1, 9}, 1.5f), Rgb(0x9DB8E0))},
        {6001, Painting({4, 4}).Fill(DiscOutline({2, 2}, 1.9f), Rgb(0xF4F8FF))},
    });
}

const SampleContent kContent(AddWeatherGumps);

} // namespace
