// The options that the player changes in the options window, by name. A name matches the first row of its table that
// begins with it. An unknown name reads as 0 or empty and is ignored when set. Setters tell the watches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/singleton.h"
#include "settings/config_key.h"
#include "settings/setting_values.h"

/// A restart-only option is addressed with a '$' after its name. Its new value waits here, and reaches the setting
/// through the file at the next start.
struct PendingOptions : Singleton<PendingOptions> {
    std::map<ConfigKey, bool> values;
    bool restartNeeded = false; ///< Raised by every change of such an option; the options window lowers it.
};

bool IsOnOffOption(std::string_view name);
bool GetOnOffOption(std::string_view name);
bool GetOnOffOptionDefault(std::string_view name);
void SetOnOffOption(std::string_view name, bool value);

/// Besides the table's rows: "%SpeechHue", "%EmoteHue", "%PartyMessageColor", "%GuildChatColor", "%AllianceChatColor".
bool IsColorOption(std::string_view name);
int GetColorOption(std::string_view name);
/// A new random hue each time for speech and emotes.
int GetColorOptionDefault(std::string_view name);
void SetColorOption(std::string_view name, int value);

int GetIntOption(std::string_view name);
int GetIntOptionDefault(std::string_view name);
void SetIntOption(std::string_view name, int value);

/// The defaults depend on the language.
int GetFontOption(std::string_view name);
int GetFontOptionDefault(std::string_view name);
void SetFontOption(std::string_view name, int value);

int GetBuffIconOption(std::string_view name);
void SetBuffIconOption(std::string_view name, int value);

std::string GetTextOption(std::string_view name);
std::string GetTextOptionDefault(std::string_view name);
void SetTextOption(std::string_view name, std::string_view value);

/// Resets every option but the restart-only ones and the texts.
void ApplyConfigDefaults();

/// Whether a line of a settings file belongs to the block that `FormatOptionBlock` writes.
bool IsOptionLine(std::string_view line);
std::string FormatOptionBlock();

/// Large for exactly "800x600", else small.
Size GameWindowSizeOf(std::string_view text);

/// In the order of `ItemPropsDisplay`.
constexpr std::string_view kItemPropsModeNames[] = {"At Icon", "Always Up", "Follow Mouse", "Single Click"};
std::optional<ItemPropsDisplay> ItemPropsDisplayOf(std::string_view text);
