/*
 * Finishes the shared start-up: every module member is built before the constructor's body runs,
 * so the macros, filter lists, language and feature mask load last.
 */
#include "session/game_core.h"

#include "session/macros/macro_file.h"
#include "settings/config_file.h"
#include "settings/filter_lists.h"

GameCore::GameCore(std::string_view dataFolder, DataModule::StoreFactory openStore, const SettingsSchema& schema)
    : data(dataFolder, std::move(openStore)), settings(schema)
{
    InitGameGlobals();
    LoadMacros();
    LoadIgnoreLists();
    InitLocalization(ReadConfigValue(ConfigKey::UserLanguageCodeString).value_or(""));
    InitLanguageTranslation();
    LoadClientFeatureMask();
}
