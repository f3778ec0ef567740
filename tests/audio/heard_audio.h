// Sound and music on a mixer without a device, and an ear on its output.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "audio/audio_module.h"
#include "audio/listener.h"
#include "audio/music/music_player.h"
#include "net/session_state.h"
#include "platform/clock.h"
#include "sample_data/formats/media_files.h"
#include "seam/program_traits.h"
#include "settings/settings_module.h"
#include "support/pixels/small_font_data.h"

struct FakeListener : AudioListener {
    bool IsPresent() const override { return true; }
    TilePos Position() const override { return position; }
    int Facet() const override { return facet; }
    int DistanceTo(TilePos to) const override
    {
        return std::max(std::abs(to.x - position.x), std::abs(to.y - position.y));
    }
    bool IsInWarMode() const override { return warMode; }

    TilePos position{100, 100};
    int facet = 0;
    bool warMode = false;
};

constexpr double kToneLevel = 10'000;

inline RawSound MakeTone(double pitch, int rate, int channels, double seconds)
{
    RawSound sound{rate, channels};
    for (int i = 0; i < seconds * rate; ++i) {
        const double sample = kToneLevel * std::sin(2 * std::numbers::pi * pitch * i / rate);
        sound.samples.insert(sound.samples.end(), channels, static_cast<std::int16_t>(sample));
    }
    return sound;
}

struct Recording {
    enum Side { Left, Right };

    /// The amplitude of one pitch.
    double Level(double pitch, Side side = Left) const
    {
        std::complex<double> sum;
        for (std::size_t i = side; i < stereo.size(); i += 2)
            sum += std::polar(1.0, std::numbers::pi * pitch * i / Mixer::kRate) * static_cast<double>(stereo[i]);
        return 4 * std::abs(sum) / stereo.size();
    }

    /// Against the level at which `MakeTone` made it.
    double Decibels(double pitch, Side side = Left) const
    {
        return 20 * std::log10(Level(pitch, side) / kToneLevel + 1e-9);
    }
    bool IsSilent() const { return std::ranges::count(stereo, 0) == std::ssize(stereo); }

    std::vector<std::int16_t> stereo;
};

/// Write the files first, then call `Start`.
struct HeardAudio : SmallFontData, testing::Test {
    void Start() { audio.Start(mixer); }

    /// Lets the time pass in steps of 20 ms, each with one pass of the main loop, and gives what was played.
    Recording Listen(Ticks duration)
    {
        constexpr Ticks kStep = 20;
        constexpr std::size_t kStepSamples = 2 * Mixer::kRate * kStep / 1000;
        Recording heard{std::vector<std::int16_t>(duration / kStep * kStepSamples)};
        for (std::size_t done = 0; done < heard.stereo.size(); done += kStepSamples) {
            PumpAudio();
            // The music thread keeps real time, which is far too slow for us.
            audio.music.digital->UpdateStreams();
            mixer->Mix(std::span(heard.stereo).subspan(done, kStepSamples));
            clock.Advance(kStep);
        }
        return heard;
    }

    ManualClock clock;
    ProgramTraits traits;
    SettingsModule settings;
    SessionState session;
    FakeListener listener;
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    AudioModule audio;
};
