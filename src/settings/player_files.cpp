#include "settings/player_files.h"

#include "data/enabled_features.h"
#include "data/file_manager.h"
#include "data/strings.h"
#include "platform/files.h"
#include "seam/file_traits.h"
#include "settings/settings.h"

namespace {

std::string GetDesktopFolder()
{
    return GetDataFilePath("Desktop");
}

} // namespace

bool IsCharacterChosen()
{
    return !Settings::Get().shardName.empty() && !AccountSettings::Get().playerName.empty();
}

std::string GetCommonFolder()
{
    return JoinPath(GetDesktopFolder(), "common");
}

std::optional<ContainedPath> GetCharacterFilePath(std::string_view name)
{
    if (!IsCharacterChosen())
        return std::nullopt;
    if (EnabledFeatures::Get().serverConfigMode)
        return JoinOutsideNames(GetCommonFolder(), {name});
    const Settings& settings = Settings::Get();
    const std::string character =
        GetFileTraits().sanitizesCharacterFolder ? SanitizeFileName(settings.playerName) : settings.playerName;
    return JoinOutsideNames(GetDesktopFolder(), {settings.acctId, settings.shardName, character, name});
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

ContainedPath GetPlayerFileToWrite(std::string_view name)
{
    const auto own = GetCharacterFilePath(name);
    return own && FolderExists(GetFolderOf(*own)) ? *own : InFolderOf(GetSharedFilePath(name));
}
