// Diagnostics that the player sees only with `RuntimeDebugMsg` on.
#pragma once

#include "data/journal.h"
#include "settings/settings.h"

inline void ShowVerboseMessage(std::string_view text)
{
    constexpr HueId kHue = 33;
    if (Settings::Get().runtimeDebugMsg)
        ShowSystemMessage(kHue, kSystemFont, text);
}
