#include "settings/settings_module.h"

#include "data/journal.h"
#include "data/speech_keywords.h"
#include "pixels/text_options.h"
#include "settings/character_data.h"
#include "settings/config_file.h"

namespace {

void ConfigureJournalLog()
{
    Journal::Get().logOptions = {Settings::Get().journalSaveFile, Settings::Get().journalSaveUnicode};
}

void ConfigureFonts()
{
    if (TextOptions* options = TextOptions::Find())
        options->shadedFonts = Settings::Get().shadedFonts;
}

} // namespace

SettingsModule::SettingsModule(const SettingsSchema& schema)
    : tables(schema), journalFile(ConfigKey::JournalSaveFile, ConfigureJournalLog),
      journalUnicode(ConfigKey::JournalSaveUnicode, ConfigureJournalLog),
      shadedFonts(ConfigKey::ShadedFonts, ConfigureFonts)
{
}

void InitGameGlobals()
{
    LoadConfigFile(kConfigFileName, true);
    LoadConfigFile(GetLoginServerFileName(), false);
    LoadCharacterData();
    LoadSpeechKeywords();
}

std::string GetLoginServerFileName()
{
    const std::string& file = Settings::Get().loginServerFile;
    return file.empty() ? "login.cfg" : file;
}
