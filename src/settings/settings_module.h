// Owns the state of settings/. Making one reads no file: a test gets the defaults.
#pragma once

#include "settings/filter_lists.h"
#include "settings/options.h"
#include "settings/setting_watch.h"
#include "settings/settings.h"
#include "settings/settings_tables.h"

struct SettingsModule {
    SettingsModule() : SettingsModule(SettingsSchema()) {}
    explicit SettingsModule(const SettingsSchema& schema);

    Settings settings;
    SettingsTables tables;
    SettingWatches watches;
    PendingOptions pendingOptions;
    IgnoreList ignoreList;

    // The journal and the fonts lie below the settings and cannot read them.
    SettingWatch journalFile;
    SettingWatch journalUnicode;
    SettingWatch shadedFonts;
};

/// The start-up step: reads kr.cfg, the login server list, the character data and the speech keywords.
void InitGameGlobals();

/// The file that names the login servers: `LoginServerFile` when it is set, else "login.cfg".
std::string GetLoginServerFileName();
