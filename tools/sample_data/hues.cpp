// The 3,000 hues: a colour wheel in nine moods, greys, skin, hair and a few metals.
#include <cmath>

#include "sample_data/catalog.h"
#include "sample_data/sample_data.h"

namespace {

constexpr int kHueCount = 3000;
constexpr int kFirstDye = 2;
constexpr int kFirstSpecial = 1150;
constexpr int kShadesPerDye = 5;
constexpr int kHuesPerWheel = 100;
constexpr int kShadesPerTone = 8;

// The order puts the colours of notoriety and of warnings on the numbers that the client uses for them.
constexpr std::uint32_t kWheel[] = {0x4858FF, 0x7858FF, 0xA050FF, 0xD048F8, 0xFF48D0, 0xFF4080, 0xFF3830,
                                    0xFF5030, 0xFF9020, 0xFFC028, 0xFFF038, 0xB8F838, 0x60F048, 0x48F070,
                                    0x40F0A8, 0x40F0E0, 0x48D8FF, 0x60B0FF, 0x5090FF, 0x4870FF};
constexpr std::uint32_t kSkinTones[] = {0xFFD8B8, 0xFFCCA8, 0xF8C498, 0xE8B080, 0xD89C70, 0xB88058, 0x986848, 0x805840};
constexpr std::uint32_t kHairTones[] = {0x8A5A34, 0x504840, 0xF0CC70, 0xD06830, 0xB08850, 0xE0E0E0};
constexpr std::uint32_t kMetals[] = {0xC8E0FF, 0xE0F0FF, 0xF0F0F0, 0xFFFFFF, 0xFFFFFF, 0xFFD860, 0xD89060, 0x90A8B8};

Rgba Dye(int index)
{
    const int mood = index / kHuesPerWheel % 9;
    const Rgba pure = Rgb(kWheel[index % kHuesPerWheel / kShadesPerDye]);
    const Rgba muted = Mix(pure, Grey(0.7f), mood * 0.085f);
    const int shade = index % kShadesPerDye;
    return shade < 3 ? muted * (0.84f + 0.08f * shade) : Mix(muted, Grey(1), 0.22f * (shade - 2));
}

Rgba Tone(std::span<const std::uint32_t> tones, int index)
{
    return Rgb(tones[index / kShadesPerTone % tones.size()]) * (1 - 0.045f * (index % kShadesPerTone));
}

Rgba BrightestColour(int hue)
{
    constexpr int kLastGrey = 1000, kLastSkin = 1064, kCharcoal = 1175, kLastSpecial = 1177;
    constexpr int kDefaultSpeech = 52; // Its shade of the wheel would be too dark to read over the town.
    if (hue == kDefaultSpeech)
        return Rgb(0xFFF478);
    constexpr int kLoginHeading = 847; // And this one too pale to read on parchment.
    if (hue == kLoginHeading)
        return Rgb(0x5A3418);
    if (hue < kFirstDye || hue == kCharcoal)
        return Grey(0.16f);
    if (hue >= SampleHue::kInk && hue <= kLastGrey)
        return Grey(0.14f + 0.76f * std::pow((hue - SampleHue::kInk) / 98.f, 0.4f));
    if (hue > kLastGrey && hue <= kLastSkin)
        return Tone(kSkinTones, std::max(hue - SampleHue::kSkin, 0));
    if (hue >= SampleHue::kHair - 1 && hue < kFirstSpecial)
        return Tone(kHairTones, std::max(hue - SampleHue::kHair, 0));
    if (hue >= kFirstSpecial && hue <= kLastSpecial)
        return Rgb(kMetals[(hue - kFirstSpecial) % std::size(kMetals)]);
    return Dye(hue - kFirstDye);
}

RawHue Ramp(Rgba brightest)
{
    RawHue ramp;
    for (std::size_t level = 0; level < ramp.size(); ++level)
        ramp[level] = ToPixel(brightest * (level / 31.f));
    // The first colour is what swatches show. None of our pictures is dark enough to be drawn with it.
    ramp[0] = ramp[27];
    return ramp;
}

void AddHues(SampleData& data)
{
    std::map<int, RawHue> hues;
    for (int hue = 1; hue <= kHueCount; ++hue)
        hues[hue] = Ramp(BrightestColour(hue));
    data.AddFile("hues.mul", EncodeHues(hues));

    Bytes palette;
    for (int i = 0; i < 256; ++i) {
        for (const int level : {(i >> 5) * 255 / 7, (i >> 2 & 7) * 255 / 7, (i & 3) * 255 / 3})
            palette.push_back(static_cast<std::uint8_t>(level));
    }
    data.AddFile("palette.mul", palette);
}

const SampleContent kContent(AddHues);

} // namespace
