// Owns the state of settings/. Making one reads no file: a test gets the defaults.
#pragma once

#include "settings/setting_watch.h"
#include "settings/settings.h"

struct SettingsModule {
    Settings settings;
    SettingWatches watches;
};

/// The start-up step: reads kr.cfg, the login server list, the character data and the speech keywords.
void InitGameGlobals();
