/*
 * Either sign is enough: an edit server counts even without the flag.
 */
#include "world/objects/property_lists_in_use.h"

#include "data/enabled_features.h"
#include "settings/server_settings.h"

bool ArePropertyListsInUse()
{
    return HasCharacterListFlag(CharacterListFlag::ObjectProperties) || ServerSettings::Get().HasEditServer();
}
