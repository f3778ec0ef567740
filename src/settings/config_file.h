// Reads kr.cfg and login.cfg into `Settings`, and rewrites single keys in them.
// Once a shard and a character are chosen, the character's own copy of kr.cfg comes first (see player_files.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/config_key.h"

constexpr const char* kConfigFileName = "kr.cfg";

/// Applies every known key; false when no file opens. Per character, the name is not used: the character's copy is
/// read, or else kr.cfg.
bool LoadConfigFile(const std::string& name, bool perCharacter);
void ParseConfigValue(ConfigKey key, std::string_view value, bool perCharacter);

/// Changes the file only, not `Settings`: the character's copy when its folder exists, else kr.cfg. Every other byte of
/// the file stays. The blank line is written only before a key that is new to the file.
void WriteConfigValue(ConfigKey key, std::string_view value, bool blankLineBefore = false);
/// The same on kr.cfg alone.
void WriteGlobalConfigValue(ConfigKey key, std::string_view value);

/// The key's last value in the character's copy, or else in kr.cfg, up to its first space.
std::optional<std::string> ReadConfigValue(ConfigKey key);

/// Rewrites the block of options at the end of kr.cfg, when there is such a file.
void SaveGlobalOptions();
/// The same, then the character data, then the character's copy when there is one.
void SaveOptions();

/// The text of a settings file without its account and character passwords.
std::string WithoutLoginSecrets(std::string_view text);

/// The form in which the file holds `Password`, `AcctPassword` and `FilterPassword`. It hides nothing from a reader.
std::string EncodeStoredPassword(std::string_view password);
std::string DecodeStoredPassword(std::string_view stored);
