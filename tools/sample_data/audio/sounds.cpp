// Sound effects, each made of a few layers of tone and noise.
#include <cmath>
#include <numbers>

#include "sample_data/catalog.h"
#include "sample_data/formats/records.h"
#include "sample_data/sample_data.h"

namespace {

constexpr float kRate = kSoundRecordRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// A tone, or noise without much above a frequency, that glides from one frequency to another. Times are in seconds.
struct Layer {
    // Tone is a plain sine. Voice bends the sine's phase with itself, which adds overtones.
    enum Kind { Tone, Voice, Noise };

    Kind kind;
    float from;
    float to;
    float length;
    float level;
    float start = 0;
    // Has to be above 0 and below the length, because the envelope divides by it and by the
    // difference.
    float rise = 0.003F; ///< After that it dies away.
};

void AddLayer(const Layer& layer, std::uint32_t seed, std::vector<float>& mix)
{
    const auto first = static_cast<std::size_t>(layer.start * kRate);
    const auto count = static_cast<std::size_t>(layer.length * kRate);
    mix.resize(std::max(mix.size(), first + count));
    float phase = 0;
    float smooth[2] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float step = kTurn * std::lerp(layer.from, layer.to, time / layer.length) / kRate;
        // The phase is summed sample by sample, so a gliding frequency causes no jumps. Taking off
        // whole turns keeps it small enough for float precision.
        phase += step - (phase > kTurn ? kTurn : 0);
        float value = 0;
        if (layer.kind == Layer::Noise) {
            // The unsigned product wraps at 32 bits, giving a repeatable series that is then
            // scaled to the range -1 to 1.
            seed = seed * 1664525 + 1013904223;
            // The share stays between 0 and 1 for any positive frequency, so the two smoothing
            // stages in a row cannot run away. A lower frequency gives a smaller share and duller
            // noise.
            const float share = step / (1 + step);
            smooth[0] += share * (static_cast<float>(seed) / 0x80000000 - 1 - smooth[0]);
            smooth[1] += share * (smooth[0] - smooth[1]);
            // Makes up for the loudness that stronger smoothing takes away.
            value = smooth[1] / std::sqrt(share);
        } else {
            value = std::sin(phase + (layer.kind == Layer::Voice ? 2.2F * std::sin(phase) : 0));
        }
        // This is 1 at the end of the rise and 0 at the end of the layer. With a length of 4 and a
        // rise of 1.3, it is 0.5 at 2.65 s, and squared the volume is a quarter.
        const float left = (layer.length - time) / (layer.length - layer.rise);
        mix[first + i] += value * layer.level * std::min(time / layer.rise, left * left);
    }
}

void Add(SampleData& data, int id, std::string_view name, std::initializer_list<Layer> layers)
{
    std::vector<float> mix;
    // Seeding from the id makes the same sound on every run, while the added step gives the layers
    // of one sound different noise.
    std::uint32_t seed = id;
    for (const Layer& layer : layers)
        AddLayer(layer, seed += 7919, mix);
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    // Overlapping layers can add up to more than 1, which would not fit into 16 bits.
    for (const float value : mix)
        samples.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * INT16_MAX));
    data.AddSound(id, name, samples);
}

void AddSounds(SampleData& data)
{
    using enum Layer::Kind;
    for (int i = 0; i < 2; ++i) {
        const float pitch = i == 0 ? 1 : 0.85F;
        Add(data, 297 + i, "hoof",
            {{Tone, 520 * pitch, 380, 0.05F, 0.5F}, {Tone, 430 * pitch, 300, 0.06F, 0.4F, 0.08F}});
        Add(data, SampleSound::kFootstep + i, "footstep",
            {{Noise, 700 * pitch, 250, 0.09F, 0.8F}, {Tone, 110 * pitch, 60, 0.06F, 0.4F}});
    }
    for (int i = 0; i < 5; ++i) {
        const float pitch = 1 + 0.06F * static_cast<float>(i);
        // The fields go by position, so a start of 0 has to be written out wherever a rise
        // follows.
        Add(data, 331 + i, "woman's cry", {{Voice, 390 * pitch, 260, 0.28F, 0.4F, 0, 0.03F}});
        Add(data, 340 + i, "man's cry", {{Voice, 170 * pitch, 105, 0.28F, 0.45F, 0, 0.03F}});
    }
    // The glides are 180 to 520, 300 to 420 and 420 to 320, so the third wind falls while the
    // others rise.
    for (int i = 0; i < 3; ++i)
        Add(data, 20 + i, "wind", {{Noise, 180.0F + 120 * i, 520.0F - 100 * i, 2.5F, 0.5F, 0, 1}});
    Add(data, 40, "thunder", {{Noise, 160, 50, 3, 1, 0, 0.25F}, {Noise, 110, 45, 2, 0.7F, 0.8F, 0.2F}});
    Add(data, 41, "lightning", {{Noise, 5000, 400, 0.35F, 0.9F}, {Noise, 260, 50, 2.2F, 1, 0.05F, 0.05F}});
    Add(data, 581, "desolation", {{Voice, 73, 55, 2.5F, 0.3F, 0, 0.6F}, {Noise, 400, 120, 2.5F, 0.3F, 0, 0.8F}});
    // The second layer swells for 3.9 of its 4 seconds and fills in while the first one fades.
    Add(data, SampleSound::kSurf, "surf", {{Noise, 1500, 500, 4, 0.9F, 0, 1.3F}, {Noise, 300, 300, 4, 0.4F, 0, 3.9F}});

    Add(data, 44, "chest closes", {{Tone, 130, 70, 0.16F, 0.6F}, {Noise, 900, 200, 0.12F, 0.6F}});
    Add(data, 45, "chest opens", {{Voice, 60, 150, 0.35F, 0.2F, 0, 0.15F}, {Noise, 2500, 900, 0.04F, 0.4F}});
    Add(data, 46, "drawer closes", {{Noise, 500, 700, 0.18F, 0.3F, 0, 0.12F}, {Tone, 180, 110, 0.08F, 0.5F, 0.16F}});
    Add(data, 47, "drawer opens", {{Noise, 700, 400, 0.28F, 0.35F, 0, 0.08F}});
    Add(data, 72, "bag opens", {{Noise, 900, 2200, 0.22F, 0.35F, 0, 0.07F}});
    Add(data, 79, "basket opens", {{Noise, 3000, 1500, 0.08F, 0.3F}, {Noise, 2600, 1200, 0.12F, 0.3F, 0.07F}});
    Add(data, 88, "bag closes", {{Noise, 1800, 500, 0.18F, 0.35F, 0, 0.04F}});
    Add(data, 81, "refusal", {{Voice, 140, 130, 0.09F, 0.3F}, {Voice, 110, 100, 0.16F, 0.3F, 0.1F}});
    Add(data, 85, "page", {{Noise, 2500, 6000, 0.25F, 0.25F, 0, 0.12F}});
    Add(data, SampleSound::kHit, "hit", {{Noise, 2400, 300, 0.12F, 0.7F}, {Tone, 150, 70, 0.12F, 0.5F}});
    Add(data, SampleSound::kSpell, "spell",
        {{Tone, 660, 1320, 0.5F, 0.25F, 0, 0.1F}, {Tone, 990, 1980, 0.5F, 0.2F, 0.1F, 0.1F}});
}

const SampleContent kContent(AddSounds);

} // namespace
