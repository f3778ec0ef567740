// The keys and options that a program knows. The readers, writers, getters and setters work from these tables alone.
#pragma once

#include <span>
#include <string_view>

#include "settings/config_key.h"
#include "settings/settings.h"

/// Any combination.
enum ConfigKeyFlag : unsigned {
    kAnnouncedOnRead = 1 << 0,    ///< Takes effect at once: reading it tells the watches.
    kNotInCharacterCopy = 1 << 1, ///< Skipped once a character is chosen.
    kServerListOnly = 1 << 2,     ///< Counts only in the file of login servers.
    kNotFromServer = 1 << 3,      ///< Names a path or a server, so a server-kept copy may not set it.
    kOnlyFromServer = 1 << 4,     ///< Once a character is chosen, counts only in server-config mode.
    kRememberedLogin = 1 << 5,    ///< Written only to kr.cfg, and only while the password is to be remembered.
    kLoginSecret = 1 << 6,        ///< Never copied into another file or uploaded.
};

struct ConfigKeyEntry {
    std::string_view name;
    ConfigKey key;
    void (*parse)(Settings& settings, std::string_view value); ///< Null: the key is accepted and has no effect.
    unsigned flags = 0;
};

/// An option's default is its field's value in a fresh `SettingValues`.
template <class T>
struct OptionEntry {
    std::string_view name;
    ConfigKey key;
    T SettingValues::*field;
    bool isHue = false; ///< Colour options only.
};

struct OptionTables {
    std::span<const OptionEntry<bool>> onOff;
    std::span<const OptionEntry<bool>> restartOnly;
    std::span<const OptionEntry<int>> colors;
    std::span<const OptionEntry<int>> numbers;
    std::span<const OptionEntry<int>> fonts;
    std::span<const OptionEntry<int>> buffIcons;
    std::span<const OptionEntry<std::string>> texts;
};

std::span<const ConfigKeyEntry> ClientConfigKeys();
OptionTables ClientOptionTables();

/// The defaults are those of `client`.
struct SettingsSchema {
    std::span<const ConfigKeyEntry> keys = ClientConfigKeys();
    OptionTables options = ClientOptionTables();
};

struct SettingsTables : SettingsSchema, Singleton<SettingsTables> {
    explicit SettingsTables(const SettingsSchema& schema) : SettingsSchema(schema) {}
};

/// Null when the program has no such key. Names are compared without regard to case.
const ConfigKeyEntry* FindConfigKey(std::string_view name);
const ConfigKeyEntry* FindConfigKey(ConfigKey key);
