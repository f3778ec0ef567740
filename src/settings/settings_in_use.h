// What goes with the settings while the program runs without being a key of kr.cfg: the shard chosen at login, the
// hues in use and those kept for each character slot, how the item properties are shown, and the state of reading.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/setting_values.h"

struct SettingsInUse {
    /// The one program-wide copy, which `Settings` holds.
    static SettingsInUse& Get();

    static constexpr int kDefaultSpeechHue = 52;
    static constexpr int kDefaultEmoteHue = 549;

    /// The shard chosen at login. With `acctId` and `playerName` it names the character's folder.
    std::string shardName;
    /// The player chose not to have the password remembered: it is neither read from nor written to a file.
    bool forgetPassword = false;

    bool firstReadDone = false;
    bool gdiFullScreenSeen = false; ///< From then on `PageFlip` no longer decides it.
    std::size_t hostRotation = 0;   ///< Which of a host's addresses the next lookup takes.

    ItemPropsDisplay itemPropsDisplay = ItemPropsDisplay::FollowMouse;
    bool popupHelpShown = false;
    bool popupHelpDecided = false; ///< By the settings file; otherwise it follows the language.

    // The hues in use, and those that chardata.mul keeps for each character slot.
    int speechHue = kDefaultSpeechHue;
    int emoteHue = 995;
    int partyMessageHue = 144;
    std::array<std::uint16_t, kCharacterSlots> slotSpeechHues = FilledSlots(kDefaultSpeechHue);
    std::array<std::uint16_t, kCharacterSlots> slotEmoteHues = FilledSlots(kDefaultEmoteHue);

private:
    static constexpr std::array<std::uint16_t, kCharacterSlots> FilledSlots(int hue)
    {
        std::array<std::uint16_t, kCharacterSlots> slots{};
        slots.fill(static_cast<std::uint16_t>(hue));
        return slots;
    }
};
