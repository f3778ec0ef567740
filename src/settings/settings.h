// Every setting's value. Read a value through the part that holds it, `PlaySettings::Get().alwaysRun`
// (play_settings.h), so that changing one part rebuilds only its readers; the settings' own tables need all of them.
// A field is named after its key in kr.cfg. To act when one changes, see setting_watch.h; to store one, config_file.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "settings/account_settings.h"
#include "settings/chat_settings.h"
#include "settings/display_settings.h"
#include "settings/help_settings.h"
#include "settings/play_settings.h"
#include "settings/render3d_settings.h"
#include "settings/server_settings.h"
#include "settings/setting_values.h"
#include "settings/settings_in_use.h"
#include "settings/sound_settings.h"
#include "settings/speech_settings.h"
#include "settings/translation_settings.h"
#include "settings/window_settings.h"
#include "settings/world_view_settings.h"

/// Every part's values. A fresh one holds the defaults.
struct SettingValues : AccountSettings,
                       ServerSettings,
                       SoundSettings,
                       DisplaySettings,
                       WorldViewSettings,
                       PlaySettings,
                       WindowSettings,
                       HelpSettings,
                       SpeechSettings,
                       ChatSettings,
                       TranslationSettings,
                       Render3DSettings {};

/// The values, and what follows from them or goes with them without being a key.
struct Settings : SettingValues, SettingsInUse, GameWindowPlacement, Singleton<Settings> {
    using Singleton<Settings>::Find;
    using Singleton<Settings>::Get;

    /// These four start apart from the default that a reset gives them.
    Settings()
    {
        assumePlayAsGhost = true;
        translationServer = true;
        currentStatusGump = false;
        partyMessageColor = 368;
    }
};
