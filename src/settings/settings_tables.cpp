/*
 * Finds a key's entry by name or by enum value with a linear search; the first match wins, and the
 * pointer leads into the schema's own table.
 */
#include "settings/settings_tables.h"

#include "base/text.h"

const ConfigKeyEntry* FindConfigKey(std::string_view name)
{
    for (const ConfigKeyEntry& entry : SettingsTables::Get().keys) {
        if (EqualsNoCase(entry.name, name))
            return &entry;
    }
    return nullptr;
}

const ConfigKeyEntry* FindConfigKey(ConfigKey key)
{
    for (const ConfigKeyEntry& entry : SettingsTables::Get().keys) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}
