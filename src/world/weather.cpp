/*
 * Runs rain and snow over the game view on the server's word. SetWeather starts or changes the
 * weather and resets the tick counters; UpdateWeather then brings the particle count toward its
 * target, lowers that target when nothing renews it, rolls for thunder and lightning, and moves
 * the particles. They share the one Weather object, whose state is only Rain, Snow or None, since
 * a storm is kept as Rain. Once the state is None, the next update clears the rest through
 * StopWeather.
 */
#include "world/weather.h"

#include <optional>

#include "audio/listener.h"
#include "audio/sound/sound_effects.h"
#include "data/journal.h"
#include "platform/random.h"
#include "seam/world_presenter.h"
#include "settings/world_view_settings.h"

namespace {

constexpr int kMaxParticles = 100;
constexpr int kFirstRainCount = 33;
constexpr int kRainSpeed = 16;
constexpr int kEasingPeriod = 360;
constexpr int kEventPeriod = 90;

constexpr int kFirstWindSound = 20;
constexpr int kSnowSound = 22;
constexpr int kThunderSound = 40;
constexpr int kLightningSound = 41;

void PlayWeatherSound(int sound, std::optional<TilePos> at = std::nullopt)
{
    PlaySoundAt(sound, at.value_or(AudioListener::Get().Position()));
}

TilePos PickStormPosition()
{
    return {22 + RandomInt(30), 103, 0};
}

void PlayThunder()
{
    PlayWeatherSound(kThunderSound, PickStormPosition());
}

void FlashLightning()
{
    const TilePos at = PickStormPosition();
    WorldPresenter::Get().FlashLightning(at);
    PlayWeatherSound(kLightningSound, at);
}

// Places the particle anywhere in the view, not just at its top edge, because it also replaces
// particles in mid-fall. Rain falls at one fixed speed and is short-lived; snow gets random speeds
// and a longer life.
WeatherParticle MakeParticle(GumpArtId art)
{
    const Size view = WorldPresenter::Get().GetViewSize();
    const Point position = {RandomInt(view.width), RandomInt(view.height)};
    if (art == kRainArt)
        return {art, position, kRainSpeed, kRainSpeed, 10 + RandomInt(10)};
    return {art, position, 2 + RandomInt(4), 2 + RandomInt(4), 40 + RandomInt(40)};
}

/// A negative count removes particles.
void AddParticles(Weather& weather, int count, WeatherType type)
{
    for (; count > 0 && std::ssize(weather.particles) < kMaxParticles; --count)
        weather.particles.push_back(MakeParticle(type == WeatherType::Rain ? kRainArt : kSnowArt));
    // If the cap ended the first loop, the count is still positive and nothing is removed here.
    // With 5 particles and a count of -8, the loop stops after 5.
    for (; count < 0 && !weather.particles.empty(); ++count)
        weather.particles.pop_back();
}

// Adds the whole count at once, while later changes of the target in UpdateWeather come in one
// particle at a time.
void BeginFalling(Weather& weather, WeatherType state, int count)
{
    weather.state = state;
    weather.targetCount = count;
    AddParticles(weather, count, state);
}

void StartWeather(Weather& weather, WeatherType type, int count)
{
    const auto announce = [](std::string_view text) { ShowSystemMessage(0, kSystemFont, text); };
    if (type == WeatherType::Rain) {
        announce("It begins to rain.");
        // Plain rain starts with 33 particles whatever count was sent; a storm starts with the
        // count itself.
        BeginFalling(weather, WeatherType::Rain, kFirstRainCount);
    } else if (type == WeatherType::Storm) {
        announce("A fierce storm approaches.");
        PlayThunder();
        // Stored as Rain, which is the state that RunStormEvents asks for.
        BeginFalling(weather, WeatherType::Rain, count);
    } else if (type == WeatherType::Snow) {
        announce("It begins to snow.");
        PlayWeatherSound(kSnowSound);
        BeginFalling(weather, WeatherType::Snow, count);
    } else if (type == WeatherType::StormBrewing) {
        // The state stays None, so no particles fall and the next server message starts weather
        // afresh.
        announce("A storm is brewing.");
        PlayThunder();
    }
}

void ChangeWeather(Weather& weather, WeatherType type, int count)
{
    if (type == WeatherType::None)
        return StopWeather();
    if (type == WeatherType::StormBrewing)
        FlashLightning();
    // The difference may be negative: with 70 particles and a count of 40, 30 go at once.
    AddParticles(weather, count - static_cast<int>(weather.particles.size()), type);
    weather.targetCount = count;
}

/// Weather that the server does not renew dies down.
void EaseOff(Weather& weather)
{
    // Acts on the 361st tick after a reset. Rain that began with a target of 33 and is never
    // renewed takes 17 such steps to reach 0.
    if (++weather.ticksSinceEasing <= kEasingPeriod)
        return;
    weather.ticksSinceEasing = 0;
    weather.targetCount = std::max(weather.targetCount - 2, 0);
    // The particles still on screen are cleared by the next UpdateWeather, which sees None and
    // stops.
    if (weather.targetCount == 0)
        weather.state = WeatherType::None;
}

void RunStormEvents(Weather& weather)
{
    if (++weather.ticksSinceEvent <= kEventPeriod || weather.state != WeatherType::Rain)
        return;
    weather.ticksSinceEvent = 0;
    const int roll = RandomInt(100);
    if (roll < 20)
        FlashLightning();
    else if (roll > 90)
        PlayThunder();
}

/// Runs once for every flake, so a gust is over sooner in thicker snow.
void StepGust(Weather::Gust& gust)
{
    // Age counts flakes moved, not ticks: with 100 flakes, a duration of 15,000 is over in about
    // 150 ticks. With a maximum of 7, the wind goes 2, 4, 6, 7 at every 100th call, and after half
    // the duration falls through 5, 3 and 1 to 0.
    if (!gust.active) {
        if (RandomInt(25'000) != 0)
            return;
        gust = {.active = true, .step = 2, .maximum = RandomInt(10), .duration = 15'000 + RandomInt(500)};
        PlayWeatherSound(kFirstWindSound + RandomInt(3));
    }
    if (++gust.age % 100 == 0)
        gust.wind = std::clamp(gust.wind + gust.step, 0, gust.maximum);
    if (gust.age > gust.duration / 2 && gust.step > 0)
        gust.step = -gust.step;
    if (gust.age > gust.duration)
        gust = {};
}

void MoveParticles(Weather& weather)
{
    const bool snowing = weather.state == WeatherType::Snow;
    const Rect view = Rect::At({}, WorldPresenter::Get().GetViewSize());
    for (WeatherParticle& particle : weather.particles) {
        if (snowing)
            StepGust(weather.gust);
        particle.position += {-particle.drift - weather.gust.wind, particle.fall};
        if (snowing && RandomInt(10) == 0)
            particle.drift += RandomInt(2) - 1;
        // Replaced in place with the same art, so the number of particles stays as AddParticles
        // left it.
        if (--particle.ticksLeft <= 0 || !view.Contains(particle.position))
            particle = MakeParticle(particle.art);
    }
}

} // namespace

void SetWeather(WeatherType type, int count)
{
    if (WorldViewSettings::Get().filterWeather)
        return;
    Weather& weather = Weather::Get();
    // Done even for Unchanged: that message is how the server renews the weather without altering
    // it.
    weather.ticksSinceEasing = 0;
    weather.ticksSinceEvent = 0;
    if (type == WeatherType::Unchanged)
        return;

    count = std::min(count, kMaxParticles);
    if (weather.state == WeatherType::None)
        StartWeather(weather, type, count);
    else
        ChangeWeather(weather, type, count);
    WorldPresenter::Get().OnWeatherChanged();
}

void UpdateWeather()
{
    Weather& weather = Weather::Get();
    if (weather.state == WeatherType::None)
        return StopWeather();

    // At most one particle comes or goes per tick, so an easing step of 2 takes two ticks to show.
    AddParticles(weather, std::clamp(weather.targetCount - static_cast<int>(weather.particles.size()), -1, 1),
                 weather.state);
    EaseOff(weather);
    RunStormEvents(weather);
    MoveParticles(weather);
    WorldPresenter::Get().OnWeatherChanged();
}

void ShiftWeather(Point by)
{
    // Particles shifted out of the view are replaced at the next MoveParticles.
    for (WeatherParticle& particle : Weather::Get().particles)
        particle.position += by;
}

void StopWeather()
{
    Weather& weather = Weather::Get();
    weather.state = WeatherType::None;
    weather.gust = {};
    // UpdateWeather comes here on every tick without weather, and this return spares the presenter
    // a needless notice.
    if (weather.particles.empty())
        return;
    weather.particles.clear();
    WorldPresenter::Get().OnWeatherChanged();
}
