// Diagnostics that the player sees only with `RuntimeDebugMsg` on.
#pragma once

#include "data/journal.h"
#include "settings/server_settings.h"

inline void ShowVerboseMessage(std::string_view text)
{
    constexpr HueId kHue = 33;
    if (ServerSettings::Get().runtimeDebugMsg)
        ShowSystemMessage(kHue, kSystemFont, text);
}
