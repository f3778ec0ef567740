// Rain and snow: particles that fall across the game view, with thunder, lightning and wind.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

constexpr GumpArtId kRainArt = 6000;
constexpr GumpArtId kSnowArt = 6001;

/// The values are the protocol's.
enum class WeatherType { Rain = 0, Storm = 1, Snow = 2, StormBrewing = 3, Unchanged = 254, None = 255 };

struct WeatherParticle {
    GumpArtId art = kRainArt;
    Point position; ///< In pixels of the game view.
    int drift = 0;  ///< To the left.
    int fall = 0;
    int ticksLeft = 0;
};

struct Weather : Singleton<Weather> {
    struct Gust {
        bool active = false;
        int wind = 0;
        int step = 0;
        int maximum = 0;
        int duration = 0;
        int age = 0;
    };

    WeatherType state = WeatherType::None; ///< Rain, snow or none.
    std::vector<WeatherParticle> particles;
    int targetCount = 0;
    int ticksSinceEasing = 0;
    int ticksSinceEvent = 0;
    Gust gust;
};

void SetWeather(WeatherType type, int count);
/// One step of the tick's logic group.
void UpdateWeather();
/// Moves the particles along with a scrolling view.
void ShiftWeather(Point by);
void StopWeather();
