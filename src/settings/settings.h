// Every setting's value. Read them where you need them: `Settings::Get().alwaysRun`, or through the part that holds
// them, which compiles faster: `PlaySettings::Get().alwaysRun` (play_settings.h).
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
struct Settings : SettingValues, GameWindowPlacement, Singleton<Settings> {
    using Singleton<Settings>::Get;

    static constexpr int kDefaultSpeechHue = 52;
    static constexpr int kDefaultEmoteHue = 549;

    /// These four start apart from the default that a reset gives them.
    Settings()
    {
        assumePlayAsGhost = true;
        translationServer = true;
        currentStatusGump = false;
        partyMessageColor = 368;
        slotSpeechHues.fill(kDefaultSpeechHue);
        slotEmoteHues.fill(kDefaultEmoteHue);
    }

    bool HasEditServer() const { return editServer.ip != 0; }
    /// `defaultChar` as an index that is safe to use.
    int CharacterSlot() const { return std::clamp(defaultChar, 0, kCharacterSlots - 1); }

    /// The shard chosen at login. With `acctId` and `playerName` it names the character's folder.
    std::string shardName;
    /// The player chose not to have the password remembered: it is neither read from nor written to a file.
    bool forgetPassword = false;

    bool firstReadDone = false;
    bool gdiFullScreenSeen = false; ///< From then on `PageFlip` no longer decides it.
    std::size_t hostRotation = 0;   ///< Which of a host's addresses the next lookup takes.

    ItemPropsDisplay itemPropsDisplay = ItemPropsDisplay::FollowMouse;
    bool popupHelpShown = false;
    bool popupHelpDecided = false; ///< By the settings file; otherwise it follows the language.

    // The hues in use, and those that chardata.mul keeps for each character slot.
    int speechHue = kDefaultSpeechHue;
    int emoteHue = 995;
    int partyMessageHue = 144;
    std::array<std::uint16_t, kCharacterSlots> slotSpeechHues{};
    std::array<std::uint16_t, kCharacterSlots> slotEmoteHues{};
};
