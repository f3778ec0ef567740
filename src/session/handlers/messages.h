// Text from the server: speech, localized messages given by number, and prompts.
#pragma once

#include <optional>
#include <string>

#include "chat/incoming_speech.h"
#include "net/packet_reader.h"

struct LocalizedSpeech {
    SpeechHeader header;
    std::string name;
    std::u16string text; ///< In the player's language.
};

SpeechHeader ReadSpeechHeader(PacketReader& packet);
/// Reads a localized message with or without an affix. Nothing when it is cut or is not to be shown.
std::optional<LocalizedSpeech> ReadLocalizedSpeech(PacketReader& packet);
