/*
 * Passes settings on to the journal and the fonts and runs the start-up reads. The three watches
 * copy their values over whenever their keys are announced, so the module must exist before
 * `InitGameGlobals` reads the files.
 */
#include "settings/settings_module.h"

#include "data/journal.h"
#include "data/speech_keywords.h"
#include "pixels/text_options.h"
#include "settings/character_data.h"
#include "settings/config_file.h"
#include "settings/server_settings.h"
#include "settings/speech_settings.h"

namespace {

void ConfigureJournalLog()
{
    Journal::Get().logOptions = {SpeechSettings::Get().journalSaveFile, SpeechSettings::Get().journalSaveUnicode};
}

void ConfigureFonts()
{
    if (TextOptions* options = TextOptions::Find())
        options->shadedFonts = SpeechSettings::Get().shadedFonts;
}

} // namespace

// The three watches register in `SettingWatches` here and leave it when destroyed, so `watches`
// must stay declared before them.
SettingsModule::SettingsModule(const SettingsSchema& schema)
    : tables(schema), journalFile(ConfigKey::JournalSaveFile, ConfigureJournalLog),
      journalUnicode(ConfigKey::JournalSaveUnicode, ConfigureJournalLog),
      shadedFonts(ConfigKey::ShadedFonts, ConfigureFonts)
{
}

void InitGameGlobals()
{
    LoadConfigFile(kConfigFileName, true);
    // Comes after kr.cfg, which can set the `loginServerFile` that decides this name.
    LoadConfigFile(GetLoginServerFileName(), false);
    LoadCharacterData();
    LoadSpeechKeywords();
}

std::string GetLoginServerFileName()
{
    const std::string& file = ServerSettings::Get().loginServerFile;
    return file.empty() ? "login.cfg" : file;
}
