/*
 * Leads from the splash picture to the intro video or the login, and settles the font and view
 * settings on the way. `ShowSplash` hands `ShowIntroOrLogin` to the splash gump as its follow-up.
 * That function opens the next screen first and adjusts the settings afterwards, in an order that
 * matters on a first launch.
 */
#include "client2d/shell/first_screens.h"

#include "base/ids.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/intro/video_gump.h"
#include "client2d/windows/login/splash_gump.h"
#include "data/enabled_features.h"
#include "data/language.h"
#include "seam/login_ui.h"
#include "settings/account_settings.h"
#include "settings/chat_settings.h"
#include "settings/config_file.h"
#include "settings/display_settings.h"
#include "settings/help_settings.h"
#include "settings/options.h"
#include "settings/settings_in_use.h"
#include "settings/speech_settings.h"

namespace {

constexpr Ticks kSplashTime = 5000;
constexpr GumpArtId kPlainSplashArt = 271;
constexpr GumpArtId kJapaneseSplashArt = 274;

struct EditionSplash {
    std::uint32_t feature;
    GumpArtId art;
};

/// The newest edition first.
constexpr EditionSplash kEditionSplashes[] = {{0x200, 279}, {0x100, 277}, {0x80, 273}, {0x40, 272}};

/// Korean and Japanese have no font above this one.
constexpr int kLastEastAsianFont = 2;

GumpArtId ChooseSplashArt()
{
    // Japanese has its own picture, whatever edition is enabled.
    if (GetLanguageIndex() == LanguageIndex::Japanese)
        return kJapaneseSplashArt;
    // The first row whose feature is enabled wins: with 0x100 and 0x40 both on the picture is 277,
    // with none of the four it is 271.
    const auto* edition = std::ranges::find_if(kEditionSplashes, HasClientFeature, &EditionSplash::feature);
    return edition != std::end(kEditionSplashes) ? edition->art : kPlainSplashArt;
}

void ApplyFirstLaunchSettings()
{
    // Memory is set first, because the writes below take their font numbers from it.
    ChatSettings::Get().chatFontNumber = GetFontOptionDefault("ChatFontNumber");
    SpeechSettings::Get().barkFontNumber = GetFontOptionDefault("BarkFontNumber");
    HelpSettings::Get().popupHelpTextFont = GetFontOptionDefault("PopupHelpTextFont");
    HelpSettings::Get().toolTipFont = GetFontOptionDefault("ToolTipFont");
    WriteConfigValue(ConfigKey::ChatFontNumber, std::to_string(ChatSettings::Get().chatFontNumber), true);
    WriteConfigValue(ConfigKey::BarkFontNumber, std::to_string(SpeechSettings::Get().barkFontNumber), true);
    WriteConfigValue(ConfigKey::GamePlayWindowSize, "800x600", true);
    // The options are saved from memory, which would otherwise undo the line above.
    DisplaySettings::Get().gamePlayWindowSize = "800x600";
}

void ReplaceMissingFont(ConfigKey key, std::string_view option)
{
    const std::optional<std::string> stored = ReadConfigValue(key);
    // A key that is not stored stays that way. For an East Asian language a stored 5 is replaced
    // by the default, while a stored 2 is kept.
    if (stored && IsEastAsianLanguage() && std::atoi(stored->c_str()) > kLastEastAsianFont)
        WriteConfigValue(key, std::to_string(GetFontOptionDefault(option)));
}

} // namespace

void ShowSplash()
{
    // A second call while the splash is open does not open another one.
    if (FindGump<CSplashGump>() == nullptr)
        OpenGump<CSplashGump>(ChooseSplashArt(), kSplashTime, ShowIntroOrLogin);
}

void ShowIntroOrLogin()
{
    // A first launch plays the video even when the intro is switched off.
    if (DisplaySettings::Get().showIntroAnim || AccountSettings::Get().clientFirstLaunch)
        OpenGump<CVideoGump>();
    else
        LoginUi::Get().OpenLoginGump();

    DetectUserLanguage(GetLanguageCode());
    SettingsInUse::Get().speechHue = SettingsInUse::kDefaultSpeechHue;
    if (AccountSettings::Get().clientFirstLaunch)
        ApplyFirstLaunchSettings();
    ReplaceMissingFont(ConfigKey::ChatFontNumber, "ChatFontNumber");
    ReplaceMissingFont(ConfigKey::BarkFontNumber, "BarkFontNumber");
    // Written last, so the stored flag changes only after the first-launch values have been
    // written.
    if (AccountSettings::Get().clientFirstLaunch)
        WriteConfigValue(ConfigKey::ClientFirstLaunch, "no");
}
