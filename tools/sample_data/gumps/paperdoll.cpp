// The frames and buttons of the paperdolls, and the profile.
#include <cmath>

#include "sample_data/gumps/kit.h"

namespace {

// Stepping by three from here, the eleven labels start at 2200, 2203 and so on up to 2230.
constexpr GumpArtId kFirstButton = 2200;

/// A lit niche for the figure, and under it the plate for the title.
Painting PaintPaperdollFrame(Size size)
{
    Painting frame = PaintPanel(size);
    // The niche has fixed coordinates: its right edge at 192 leaves the 204-wide frame the same
    // margin of 12 as on the left.
    const Outline niche = BoxOutline({12, 12, 192, 258}, 8);
    frame.Shade([&niche](Spot spot) {
        // The light is centred across the niche but above its middle, and falls off until the
        // floor of 0.3 takes over at a distance of about 0.93.
        const float away = std::hypot((spot.x - 102) / 130, (spot.y - 120) / 190);
        return niche(spot) < 0 ? Rgb(0x6A7C9E) * std::max(1 - 0.75f * away, 0.3f) : Rgba();
    });
    frame.Stroke(niche, 1.5f, kBrass);
    return frame.Draw({12, 263}, PaintPanel({size.width - 24, 42}, Finish::Field));
}

Painting PaintProfile()
{
    Painting scroll = PaintScroll({320, 316});
    for (const int y : {56, 228})
        scroll.Fill(Rect{30, y, 290, y + 1}, kLeather);
    return scroll;
}

void AddPaperdollGumps(SampleData& data)
{
    data.AddGumps({
        {10, PaintPaperdollFrame({280, 318})},
        {11, PaintPaperdollFrame({204, 344})},
        {2024, PaintIcon({44, 44}, "♟", kSapphire)},
        {2025, PaintProfile()},
    });

    constexpr std::pair<const char*, Rgba> kButtons[] = {
        {"Help", kSapphire},   {"Options", kSapphire}, {"Log out", kLeather},  {"Journal", kSapphire},
        {"Skills", kSapphire}, {"Quests", kSapphire},  {"Guild", kSapphire},   {"Peace", kEmerald},
        {"War", kRuby},        {"Status", kSapphire},  {"Profile", kSapphire},
    };
    GumpArtId art = kFirstButton;
    // The ids follow from the order of the labels: "Peace" is at index 7 and starts at 2221.
    // Inserting a label before it would shift it and the rest.
    for (const auto& [label, colour] : kButtons) {
        data.AddGumps({{art, PaintButtons({68, 22}, label, colour)}});
        art += 3;
    }
}

const SampleContent kContent(AddPaperdollGumps);

} // namespace
