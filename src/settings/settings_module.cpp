#include "settings/settings_module.h"

#include "data/journal.h"
#include "data/speech_keywords.h"
#include "settings/character_data.h"
#include "settings/config_file.h"

namespace {

void ConfigureJournalLog()
{
    Journal::Get().logOptions = {Settings::Get().journalSaveFile, Settings::Get().journalSaveUnicode};
}

} // namespace

SettingsModule::SettingsModule()
    : journalFile(ConfigKey::JournalSaveFile, ConfigureJournalLog),
      journalUnicode(ConfigKey::JournalSaveUnicode, ConfigureJournalLog)
{
}

void InitGameGlobals()
{
    LoadConfigFile(kConfigFileName, true);
    const std::string serverFile = Settings::Get().loginServerFile;
    LoadConfigFile(serverFile.empty() ? "login.cfg" : serverFile, false);
    LoadCharacterData();
    LoadSpeechKeywords();
}
