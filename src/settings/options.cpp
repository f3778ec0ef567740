/*
 * Reads, changes and saves options by name: a name is looked up in one of the program's tables,
 * and the row found gives the pointer to member that reaches into `Settings` or a fresh set of
 * defaults. Setters for table rows store the value and then announce its key. A restart-only
 * option instead leaves `Settings` alone and puts its value in `PendingOptions`, from where it is
 * written to the option block. The tables are fetched from `SettingsTables` at each call, so they
 * must be in place before the first one.
 */
#include "settings/options.h"

#include <cstdio>

#include "base/text.h"
#include "data/language.h"
#include "platform/random.h"
#include "settings/config_text.h"
#include "settings/setting_watch.h"
#include "settings/settings.h"
#include "settings/settings_tables.h"

namespace {

constexpr std::string_view kBlockSeparator = ";------------------------------";
constexpr int kRandomSpeechHues = 1000;

template <class T>
using OptionTable = std::span<const OptionEntry<T>>;

const OptionTables& Tables()
{
    return SettingsTables::Get().options;
}

// Built anew on each call, so the fonts follow the language in force. For an East Asian language 0
// counts as the default, and a font left at 0 is not written to the file.
SettingValues Defaults()
{
    SettingValues defaults;
    if (IsEastAsianLanguage())
        defaults.chatFontNumber = defaults.barkFontNumber = 0;
    return defaults;
}

// Takes the first row whose name begins with the one given, minding case; a name longer than the
// row's does not match. In `client`, "Popup" finds PopupHelpEnabled among the on/off options. An
// empty name matches the first row. The pointer leads into the table's own storage, so it outlasts
// the span passed here.
template <class T>
const OptionEntry<T>* Find(OptionTable<T> table, std::string_view name)
{
    for (const OptionEntry<T>& row : table) {
        if (row.name.starts_with(name))
            return &row;
    }
    return nullptr;
}

template <class T>
T ValueOf(OptionTable<T> table, std::string_view name, const SettingValues& values)
{
    const OptionEntry<T>* row = Find(table, name);
    return row ? values.*row->field : T{};
}

template <class T>
void Store(OptionTable<T> table, std::string_view name, const T& value)
{
    if (const OptionEntry<T>* row = Find(table, name)) {
        // Stored before it is announced, so that a watcher reading `Settings` finds the new value.
        // The announcement goes out even when the value is the same as before.
        Settings::Get().*row->field = value;
        AnnounceSetting(row->key);
    }
}

// In `client`, "Sound8Bit$" finds a row here and "Sound8Bit" does not.
const OptionEntry<bool>* FindRestartOnly(std::string_view name)
{
    return name.ends_with('$') ? Find(Tables().restartOnly, name.substr(0, name.size() - 1)) : nullptr;
}

// A waiting value wins over the one in use, so the caller sees the last choice made even though it
// has not taken effect.
bool EffectiveValue(const OptionEntry<bool>& row)
{
    const auto& pending = PendingOptions::Get().values;
    const auto found = pending.find(row.key);
    return found != pending.end() ? found->second : Settings::Get().*row.field;
}

/// A colour option outside the table.
struct CharacterHue {
    std::string_view name;
    int Settings::*inUse;
    std::array<std::uint16_t, kCharacterSlots> Settings::*slots;
};

const CharacterHue* FindCharacterHue(std::string_view name)
{
    static constexpr CharacterHue kHues[] = {{"%SpeechHue", &Settings::speechHue, &Settings::slotSpeechHues},
                                             {"%EmoteHue", &Settings::emoteHue, &Settings::slotEmoteHues}};
    const auto found = std::find_if(std::begin(kHues), std::end(kHues), [&](auto& hue) { return hue.name == name; });
    return found != std::end(kHues) ? found : nullptr;
}

// These three have ordinary rows under the name without '%', so "%GuildChatColor" becomes
// "GuildChatColor". Other names pass unchanged.
std::string_view ColorRowName(std::string_view name)
{
    const bool isAlias = name == "%PartyMessageColor" || name == "%GuildChatColor" || name == "%AllianceChatColor";
    return isAlias ? name.substr(1) : name;
}

void AppendOptionLine(std::string& block, std::string_view name, std::string_view value)
{
    block.append(name).append("=").append(value).append("\r\n");
}

} // namespace

bool IsOnOffOption(std::string_view name)
{
    return Find(Tables().onOff, name) || FindRestartOnly(name);
}

bool GetOnOffOption(std::string_view name)
{
    const OptionEntry<bool>* row = FindRestartOnly(name);
    return row ? EffectiveValue(*row) : ValueOf(Tables().onOff, name, Settings::Get());
}

bool GetOnOffOptionDefault(std::string_view name)
{
    const OptionEntry<bool>* row = FindRestartOnly(name);
    return row ? Defaults().*row->field : ValueOf(Tables().onOff, name, Defaults());
}

void SetOnOffOption(std::string_view name, bool value)
{
    if (const OptionEntry<bool>* row = FindRestartOnly(name)) {
        PendingOptions& pending = PendingOptions::Get();
        // The comparison has to come before the store below, which would make both sides equal.
        // The flag is only raised here: going from off to on and back to off leaves it set.
        pending.restartNeeded |= value != EffectiveValue(*row);
        pending.values[row->key] = value;
        return;
    }
    if (name == "PopupHelpEnabled")
        Settings::Get().popupHelpShown = false;
    Store(Tables().onOff, name, value);
}

bool IsColorOption(std::string_view name)
{
    return FindCharacterHue(name) || Find(Tables().colors, ColorRowName(name));
}

int GetColorOption(std::string_view name)
{
    const CharacterHue* hue = FindCharacterHue(name);
    return hue ? Settings::Get().*hue->inUse : ValueOf(Tables().colors, ColorRowName(name), Settings::Get());
}

int GetColorOptionDefault(std::string_view name)
{
    return FindCharacterHue(name) ? 1 + RandomInt(kRandomSpeechHues) : ValueOf(Tables().colors, name, Defaults());
}

void SetColorOption(std::string_view name, int value)
{
    Settings& settings = Settings::Get();
    if (const CharacterHue* hue = FindCharacterHue(name)) {
        // The hue in use and the entry for `CharacterSlot()` change together; that index must be
        // below `kCharacterSlots`, and the entry keeps only 16 bits. These hues have no table row
        // and thus no key to announce.
        settings.*hue->inUse = value;
        (settings.*hue->slots)[settings.CharacterSlot()] = static_cast<std::uint16_t>(value);
        return;
    }
    // This name sets two values: the hue here and, through its alias, the PartyMessageColor row.
    if (name == "%PartyMessageColor")
        settings.partyMessageHue = value;
    Store(Tables().colors, ColorRowName(name), value);
}

int GetIntOption(std::string_view name)
{
    return ValueOf(Tables().numbers, name, Settings::Get());
}

int GetIntOptionDefault(std::string_view name)
{
    return ValueOf(Tables().numbers, name, Defaults());
}

void SetIntOption(std::string_view name, int value)
{
    Store(Tables().numbers, name, value);
}

int GetFontOption(std::string_view name)
{
    return ValueOf(Tables().fonts, name, Settings::Get());
}

int GetFontOptionDefault(std::string_view name)
{
    return ValueOf(Tables().fonts, name, Defaults());
}

void SetFontOption(std::string_view name, int value)
{
    Store(Tables().fonts, name, value);
}

int GetBuffIconOption(std::string_view name)
{
    return ValueOf(Tables().buffIcons, name, Settings::Get());
}

void SetBuffIconOption(std::string_view name, int value)
{
    Store(Tables().buffIcons, name, value);
}

std::string GetTextOption(std::string_view name)
{
    return ValueOf(Tables().texts, name, Settings::Get());
}

std::string GetTextOptionDefault(std::string_view name)
{
    return ValueOf(Tables().texts, name, Defaults());
}

void SetTextOption(std::string_view name, std::string_view value)
{
    Settings& settings = Settings::Get();
    // The values derived from a text are set before `Store`, so a watcher finds them already in
    // step with it.
    if (name == "GamePlayWindowSize")
        settings.gameWindowSize = GameWindowSizeOf(value);
    if (name == "ItemPropsMode")
        settings.itemPropsDisplay = ItemPropsDisplayOf(value).value_or(settings.itemPropsDisplay);

    // Its watcher leaves full screen and enters it again, which is too much for a value that stays.
    if (name != "FullScreenRes" || !EqualsNoCase(value, settings.fullScreenRes))
        Store(Tables().texts, name, std::string(value));

    // An 800x600 game window does not fit a 640x480 screen, so the screen is enlarged, whichever
    // of the two was just set. The nested call stores "800x600", which makes this condition false,
    // so the recursion ends after one step.
    if (settings.fullScreenRes == "640x480" && settings.gamePlayWindowSize == "800x600")
        SetTextOption("FullScreenRes", "800x600");
}

// Writes the fields directly, without `AnnounceSetting`, so watchers are not told. Values waiting
// in `PendingOptions` stay there.
void ApplyConfigDefaults()
{
    const SettingValues defaults = Defaults();
    const auto reset = [&](auto table) {
        for (const auto& row : table)
            Settings::Get().*row.field = defaults.*row.field;
    };
    reset(Tables().onOff);
    reset(Tables().colors);
    reset(Tables().numbers);
    reset(Tables().fonts);
    reset(Tables().buffIcons);
}

bool IsOptionLine(std::string_view line)
{
    if (line == kBlockSeparator)
        return true;
    const std::string_view key = SplitConfigLine({line}).key;
    const OptionTables& tables = Tables();
    // The empty key is ruled out first because `Find` would match it with a first row.
    // Restart-only rows are searched directly, since the file has their names without the '$' that
    // `IsOnOffOption` asks for.
    return !key.empty() &&
           (IsOnOffOption(key) || IsColorOption(key) || Find(tables.restartOnly, key) || Find(tables.numbers, key) ||
            Find(tables.fonts, key) || Find(tables.buffIcons, key) || Find(tables.texts, key));
}

// On/off and buff icon rows are written in any case, the others only when they differ from the
// default.
std::string FormatOptionBlock()
{
    const Settings& settings = Settings::Get();
    const SettingValues defaults = Defaults();
    const OptionTables& tables = Tables();
    const auto changed = [&](const auto& row) { return settings.*row.field != defaults.*row.field; };

    std::string block = std::string(kBlockSeparator) + "\r\n";
    for (const auto& row : tables.onOff)
        AppendOptionLine(block, row.name, settings.*row.field ? "on" : "off");
    for (const auto& row : tables.restartOnly) {
        // The waiting value counts here, which is how a change gets into the file. If an option is
        // off by default and the player turns it on, its line says "on"; once it is turned off
        // again, the line is left out.
        if (EffectiveValue(row) != defaults.*row.field)
            AppendOptionLine(block, row.name, EffectiveValue(row) ? "on" : "off");
    }
    for (const auto& row : tables.colors) {
        const int value = settings.*row.field;
        if (changed(row))
            AppendOptionLine(block, row.name, row.isHue ? std::to_string(value) : FormatConfigColor(value));
    }
    for (const OptionTable<int> table : {tables.numbers, tables.fonts}) {
        for (const auto& row : table) {
            if (changed(row))
                AppendOptionLine(block, row.name, std::to_string(settings.*row.field));
        }
    }
    for (const auto& row : tables.buffIcons)
        AppendOptionLine(block, row.name, std::to_string(settings.*row.field));
    for (const auto& row : tables.texts) {
        // A line break inside a text would otherwise end the line and start another in the file.
        if (changed(row))
            AppendOptionLine(block, row.name, WithoutControlCharacters(settings.*row.field));
    }
    return block;
}

// The result is one of two constants, so "1024x768" gives the small window. The copy into a
// `std::string` supplies the terminating zero that `sscanf` needs and a view may lack.
Size GameWindowSizeOf(std::string_view text)
{
    Size size;
    std::sscanf(std::string(text).c_str(), "%dx%d", &size.width, &size.height);
    return size == kLargeGameWindow ? kLargeGameWindow : kSmallGameWindow;
}

std::optional<ItemPropsDisplay> ItemPropsDisplayOf(std::string_view text)
{
    // The index doubles as the enum value: "Follow Mouse" is the third name and gives the mode
    // with value 2.
    for (std::size_t mode = 0; mode < std::size(kItemPropsModeNames); ++mode) {
        if (StartsWithNoCase(text, kItemPropsModeNames[mode]))
            return static_cast<ItemPropsDisplay>(mode);
    }
    return std::nullopt;
}
