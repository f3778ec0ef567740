// Speech, overhead text and the journal.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <string>

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct SpeechSettings {
    /// The one program-wide copy, which `Settings` holds.
    static SpeechSettings& Get();

    bool unicodeSpeech = false;
    int spamLimit = 30;
    int barkFontNumber = 3;
    int barkTimeModifier = 100;
    bool scaleBarkTimes = true;
    bool shadedFonts = false;
    int partyMessageColor = 144; ///< A hue; the one in use is `partyMessageHue`.
    int guildChatColor = 63;     ///< A hue.
    int allianceChatColor = 89;  ///< A hue.
    bool ignoreGuildChat = false;
    bool ignoreAllianceChat = false;
    bool obscenityFilter = true;
    bool filterPwOn = false;
    std::string filterPassword;
    bool saveJournal = false;
    std::string journalSaveFile;
    bool journalSaveUnicode = false;
};
