/*
 * Applies settings files to `Settings` line by line and writes changes back as whole files. Both
 * directions identify a line by looking its key up in the table, whose flags decide which keys are
 * skipped, removed or announced. Single-key writes go through `WriteKey`, option saves through
 * `RewriteOptionBlock`, and both end in `WriteConfigFile`. A per-character write may take its text
 * from one file and put it in another, so login data is filtered on the way.
 */
#include "settings/config_file.h"

#include "base/report.h"
#include "base/text.h"
#include "data/enabled_features.h"
#include "platform/files.h"
#include "settings/character_data.h"
#include "settings/config_text.h"
#include "settings/options.h"
#include "settings/player_files.h"
#include "settings/setting_watch.h"
#include "settings/settings.h"
#include "settings/settings_tables.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kPasswordShift = 41;

const ConfigKeyEntry* KeyOf(const TextLine& line)
{
    // Null for a blank line or an unknown key; callers keep such lines when rewriting and ignore
    // them when reading.
    return FindConfigKey(SplitConfigLine(line).key);
}

std::string WithoutKeys(std::string_view text, unsigned flags)
{
    std::string kept;
    for (const TextLine& line : SplitTextLines(text)) {
        // Kept lines are copied with their full length and own line end, even past the part that
        // the reader looks at.
        if (const ConfigKeyEntry* entry = KeyOf(line); !entry || !(entry->flags & flags))
            kept.append(line.whole).append(line.end);
    }
    return kept;
}

bool WriteConfigFile(const WritablePath& path, std::string_view text)
{
    // The rename would replace even a file that we could not read, and whose other lines `text` therefore lacks.
    if (FileExists(path) && !ReadTextFile(path))
        return false;
    return WritePlayerFile(path, AsBytes(text), FileAccess::OwnerOnly);
}

/// The flags of the keys that a per-character read of this file passes over.
unsigned SkippedKeys(const std::string& path)
{
    if (!IsCharacterChosen())
        return 0;
    if (!EnabledFeatures::Get().serverConfigMode)
        return kNotInCharacterCopy | kOnlyFromServer;
    // With settings kept by a server, the character's copy and the kr.cfg fallback have different
    // flags to skip, so the path tells which of them is being read.
    const auto copy = GetCharacterFilePath(kConfigFileName);
    return copy && path == copy->Text() ? kNotInCharacterCopy | kNotFromServer : kNotInCharacterCopy;
}

/// A new installation starts without the filter, whatever its file says.
void FinishFirstRead()
{
    constexpr int kLoginsOfNewInstallation = 2;
    Settings& settings = Settings::Get();
    // `firstReadDone` limits the change to one read per run, so a later load does not switch the
    // filter off again.
    if (settings.firstReadDone || settings.clientLogin >= kLoginsOfNewInstallation)
        return;
    settings.firstReadDone = true;
    settings.obscenityFilter = false;
    WriteConfigValue(ConfigKey::ObscenityFilter, "off");
}

struct KeyChange {
    // Must not be null: blank and unknown lines also give a null entry, so `WriteKey` would take
    // them all for matches.
    const ConfigKeyEntry* entry;
    std::string_view value;
    bool blankLineBefore = false;
    bool remove = false;
};

void WriteKey(const KeyChange& change, const std::string& source, const WritablePath& target)
{
    std::string old = ReadTextFile(source).value_or("");
    // Text taken from kr.cfg into a character's copy loses its passwords first.
    if (source != target.Text())
        old = WithoutLoginSecrets(old);
    const std::string newLine = change.remove ? ""
                                              : std::string(change.entry->name) + "=" +
                                                    WithoutControlCharacters(change.value) + std::string(kLineEnd);

    // The reader takes the last of a key's lines that has a value, so every one of them has to change.
    std::string text;
    bool found = false;
    for (const TextLine& line : SplitTextLines(old)) {
        const bool matches = KeyOf(line) == change.entry;
        text += matches ? newLine : std::string(line.whole).append(line.end);
        found |= matches;
    }
    if (!found) {
        // A character's copy starts from kr.cfg only when it takes over one of its keys.
        if (source != target.Text())
            text.clear();
        // Ends an unfinished last line; otherwise the new key would become part of that line's
        // value.
        if (!text.empty() && !text.ends_with('\n') && !text.ends_with('\r'))
            text += kLineEnd;
        text.append(change.blankLineBefore ? kLineEnd : "").append(newLine);
    }
    // Nothing to remove means nothing to write, so no file is created or touched.
    if (change.remove && !found)
        return;
    if (!WriteConfigFile(target, text) && found)
        ReportFatal("Cannot open '%s' for write.\n", target.Text().c_str());
}

void RewriteOptionBlock(const WritablePath& path, bool withoutLogin)
{
    // Has to outlive `kept`, whose lines are views into this string.
    const std::string old = ReadTextFile(path).value_or("");
    std::vector<TextLine> kept = SplitTextLines(old);
    // Option lines are dropped wherever they stand, since the whole block is written anew at the
    // end. The lines that stay all get CR LF, unlike in `WriteKey`.
    std::erase_if(kept, [](const TextLine& line) { return IsOptionLine(line.Text()); });
    while (!kept.empty() && kept.back().whole.empty())
        kept.pop_back();

    std::string text;
    for (const TextLine& line : kept)
        text.append(line.whole).append(kLineEnd);
    text += FormatOptionBlock();
    if (!WriteConfigFile(path, withoutLogin ? WithoutKeys(text, kRememberedLogin) : text))
        ReportError("Cannot write the options to %s.", path.Text().c_str());
}

std::string ShiftPrintable(std::string_view text, int by)
{
    // The 95 characters from space to tilde form a ring, and others stay as they are. With a shift
    // of 41, 'a' is at 65, and (65 + 41 + 95) % 95 = 11 gives '+'. Back again, (11 - 41 + 95) % 95
    // = 65 gives 'a'. Adding 95 keeps the remainder from going negative.
    constexpr int kPrintable = '~' - ' ' + 1;
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= ' ' && c <= '~')
            c = static_cast<char>(' ' + (c - ' ' + by + kPrintable) % kPrintable);
    }
    return shifted;
}

} // namespace

bool LoadConfigFile(const std::string& name, bool perCharacter)
{
    // Keys missing from the file would otherwise keep the values of an earlier read.
    if (perCharacter && EnabledFeatures::Get().serverConfigMode)
        ApplyConfigDefaults();
    const std::string path = perCharacter ? GetPlayerFileToRead(kConfigFileName) : GetSharedFilePath(name);
    const auto text = ReadTextFile(path);
    if (!text)
        return false;

    const unsigned skipped = perCharacter ? SkippedKeys(path) : 0;
    for (const TextLine& line : SplitTextLines(*text)) {
        const ConfigKeyEntry* entry = KeyOf(line);
        if (entry && !(entry->flags & skipped))
            ParseConfigValue(entry->key, SplitConfigLine(line).value, perCharacter);
    }
    // Comes after the loop, so that switching the filter off overrides the value just read.
    FinishFirstRead();
    return true;
}

void ParseConfigValue(ConfigKey key, std::string_view value, bool perCharacter)
{
    const ConfigKeyEntry* entry = FindConfigKey(key);
    // An empty value leaves the setting as it was instead of clearing it.
    if (!entry || !entry->parse || value.empty() || (perCharacter && (entry->flags & kServerListOnly)))
        return;
    entry->parse(Settings::Get(), value);
    // Announced after parsing, so that listeners find the new value in `Settings`.
    if (entry->flags & kAnnouncedOnRead)
        AnnounceSetting(key);
}

void WriteConfigValue(ConfigKey key, std::string_view value, bool blankLineBefore)
{
    if (const ConfigKeyEntry* entry = FindConfigKey(key)) {
        // Once a character is chosen, or when the password is to be forgotten, a remembered login
        // key is deleted from the file instead of stored.
        const bool remove =
            (entry->flags & kRememberedLogin) && (IsCharacterChosen() || Settings::Get().forgetPassword);
        WriteKey({entry, value, blankLineBefore, remove}, GetPlayerFileToRead(kConfigFileName),
                 GetPlayerFileToWrite(kConfigFileName));
    }
}

void WriteGlobalConfigValue(ConfigKey key, std::string_view value)
{
    if (const ConfigKeyEntry* entry = FindConfigKey(key)) {
        const std::string path = GetSharedFilePath(kConfigFileName);
        // Here a chosen character does not matter: the login stays in kr.cfg unless it is to be
        // forgotten.
        WriteKey({entry, value, false, (entry->flags & kRememberedLogin) && Settings::Get().forgetPassword}, path,
                 OwnPathOf(path));
    }
}

std::optional<std::string> ReadConfigValue(ConfigKey key)
{
    const std::string text = ReadTextFile(GetPlayerFileToRead(kConfigFileName)).value_or("");
    // Later lines replace earlier ones, but a line without a value does not, which matches how
    // `LoadConfigFile` treats repeated keys.
    std::optional<std::string> found;
    for (const TextLine& line : SplitTextLines(text)) {
        const ConfigKeyEntry* entry = KeyOf(line);
        std::string_view value = SplitConfigLine(line).value;
        if (const std::string_view word = TakeToken(value, " "); entry && entry->key == key && !word.empty())
            found = word;
    }
    return found;
}

void SaveGlobalOptions()
{
    if (const std::string path = GetSharedFilePath(kConfigFileName); FileExists(path))
        RewriteOptionBlock(OwnPathOf(path), Settings::Get().forgetPassword);
}

void SaveOptions()
{
    SaveGlobalOptions();
    SaveCharacterData();
    // Only the copy reaches a server that keeps the settings, so there has to be one.
    const auto copy = GetCharacterFilePath(kConfigFileName);
    if (copy && (FileExists(*copy) || EnabledFeatures::Get().serverConfigMode))
        RewriteOptionBlock(*copy, true);
}

std::string WithoutLoginSecrets(std::string_view text)
{
    return WithoutKeys(text, kLoginSecret);
}

std::string EncodeStoredPassword(std::string_view password)
{
    return ShiftPrintable(password, kPasswordShift);
}

std::string DecodeStoredPassword(std::string_view stored)
{
    return ShiftPrintable(stored, -kPasswordShift);
}
