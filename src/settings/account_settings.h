// The account and the character that the player logs in with. The passwords are held decoded.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <algorithm>
#include <string>

#include "settings/setting_values.h"

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct AccountSettings {
    /// The one program-wide copy, which `Settings` holds.
    static AccountSettings& Get();

    std::string acctId;
    std::string acctLastName;
    std::string acctPassword;
    std::string playerName = "KR Player";
    std::string password;
    bool rememberAcctPw = false;
    bool globalQueue = false;
    bool autoLogIn = false;
    int nextLoginKey = 0;
    int defaultChar = 0;
    int lastServerId = 0;
    int clientLogin = 0;
    bool clientFirstLaunch = true;

    /// `defaultChar` as an index that is safe to use.
    int CharacterSlot() const { return std::clamp(defaultChar, 0, kCharacterSlots - 1); }
};
