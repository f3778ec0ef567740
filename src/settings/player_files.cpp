/*
 * Chooses the path of a player's file. The character's own folder comes first, and where that does
 * not serve, the choice falls back on a shared file in the search paths or the data folder.
 * Reading and writing use different tests, so the same name can give two different paths.
 */
#include "settings/player_files.h"

#include "data/enabled_features.h"
#include "data/file_manager.h"
#include "data/strings.h"
#include "platform/files.h"
#include "seam/file_traits.h"
#include "settings/account_settings.h"
#include "settings/settings_in_use.h"

namespace {

std::string GetDesktopFolder()
{
    return GetDataFilePath("Desktop");
}

} // namespace

bool IsCharacterChosen()
{
    return !SettingsInUse::Get().shardName.empty() && !AccountSettings::Get().playerName.empty();
}

std::string GetCommonFolder()
{
    return JoinPath(GetDesktopFolder(), "common");
}

std::optional<ContainedPath> GetCharacterFilePath(std::string_view name)
{
    // Both names can become folders in the path below, so neither may be empty.
    if (!IsCharacterChosen())
        return std::nullopt;
    if (EnabledFeatures::Get().serverConfigMode)
        return JoinOutsideNames(GetCommonFolder(), {name});
    const std::string character = GetFileTraits().sanitizesCharacterFolder
                                      ? SanitizeFileName(AccountSettings::Get().playerName)
                                      : AccountSettings::Get().playerName;
    return JoinOutsideNames(GetDesktopFolder(),
                            {AccountSettings::Get().acctId, SettingsInUse::Get().shardName, character, name});
}

std::string GetSharedFilePath(std::string_view name)
{
    return FileManager::findInSearchPath(name).value_or(GetDataFilePath(name));
}

std::string GetPlayerFileToRead(std::string_view name)
{
    const auto own = GetCharacterFilePath(name);
    return own && FileExists(*own) ? own->Text() : GetSharedFilePath(name);
}

WritablePath GetPlayerFileToWrite(std::string_view name)
{
    // Tests the folder, not the file, so that the first save goes into the character's folder even
    // while reading still falls back on the shared file.
    if (const auto own = GetCharacterFilePath(name); own && FolderExists(own->Folder()))
        return *own;
    return OwnPathOf(GetSharedFilePath(name));
}
