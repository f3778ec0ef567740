// How code above the settings acts at once on a change: `SettingWatch volume_{ConfigKey::SoundVol, [this] { ... }};`
#pragma once

#include <functional>
#include <vector>

#include "base/singleton.h"
#include "settings/config_key.h"

/// Calls `action` for as long as the watch lives, each time after a value has been stored, whether or not it differs:
/// - for every key, when it is set through options.h (the options window does that);
/// - also when read from a file, for GamePlayWindowSize, CircleTransRadius, CircleTransPos, ColorOutOfRange,
///   ItemPropsMode, HouseCacheSize, ShadedFonts, the journal keys and the translation server's keys.
/// The files are first read before most watchers exist, so take the initial value from `Settings` yourself.
class SettingWatch {
public:
    SettingWatch(ConfigKey key, std::function<void()> action);
    SettingWatch(const SettingWatch&) = delete;
    SettingWatch& operator=(const SettingWatch&) = delete;
    ~SettingWatch();

private:
    friend void AnnounceSetting(ConfigKey key);

    ConfigKey key_;
    std::function<void()> action_;
};

struct SettingWatches : Singleton<SettingWatches> {
    std::vector<SettingWatch*> watches;
};

void AnnounceSetting(ConfigKey key);
