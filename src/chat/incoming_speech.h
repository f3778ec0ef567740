// Decides where a text from the server is shown: over its speaker, as a system message, or not at all.
#pragma once

#include "base/ids.h"
#include "base/text.h"

/// What every speech packet says about its text.
struct SpeechHeader {
    Serial serial = 0;
    GraphicId graphic = 0;
    int type = 0; ///< A `SpeechType`, or whatever else the server sent.
    HueId hue = 0;
    int font = 0;
};

// Over the speaker when that exists, and else as a system message. Both obey the ignore list and the word filter.
void ShowAsciiSpeech(const SpeechHeader& header, const std::string& name, std::string_view text);
/// Also knows guild, alliance and staff speech.
void RouteUnicodeSpeech(const SpeechHeader& header, const std::string& name, std::u16string_view text);

/// The text as the player wants to see what others write.
CUnicodeString FilterObscenities(std::u16string_view text);
