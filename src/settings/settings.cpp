/*
 * Hands out the program's one `Settings` object as a reference or pointer to one of its base
 * parts. The conversion from derived to base needs the complete `Settings`, so these bodies cannot
 * move into the part headers, which see only their own part.
 */
#include "settings/settings.h"

AccountSettings& AccountSettings::Get()
{
    return Settings::Get();
}

ServerSettings& ServerSettings::Get()
{
    return Settings::Get();
}

SoundSettings& SoundSettings::Get()
{
    return Settings::Get();
}

DisplaySettings& DisplaySettings::Get()
{
    return Settings::Get();
}

WorldViewSettings& WorldViewSettings::Get()
{
    return Settings::Get();
}

PlaySettings& PlaySettings::Get()
{
    return Settings::Get();
}

WindowSettings& WindowSettings::Get()
{
    return Settings::Get();
}

HelpSettings& HelpSettings::Get()
{
    return Settings::Get();
}

// The conversion to the base keeps a null pointer null, so a caller can test the result.
HelpSettings* HelpSettings::Find()
{
    return Settings::Find();
}

SpeechSettings& SpeechSettings::Get()
{
    return Settings::Get();
}

ChatSettings& ChatSettings::Get()
{
    return Settings::Get();
}

TranslationSettings& TranslationSettings::Get()
{
    return Settings::Get();
}

GameWindowPlacement& GameWindowPlacement::Get()
{
    return Settings::Get();
}

GameWindowPlacement* GameWindowPlacement::Find()
{
    return Settings::Find();
}

Render3DSettings& Render3DSettings::Get()
{
    return Settings::Get();
}

SettingsInUse& SettingsInUse::Get()
{
    return Settings::Get();
}
