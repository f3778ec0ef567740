// Text from the server: 8-bit speech, and localized messages given by number.
#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "net/packet_reader.h"

/// What every speech packet says about its text.
struct SpeechHeader {
    Serial serial = 0;
    GraphicId graphic = 0;
    int type = 0;
    HueId hue = 0;
    int font = 0;
};

struct LocalizedSpeech {
    SpeechHeader header;
    std::string name;
    std::u16string text; ///< In the player's language.
};

SpeechHeader ReadSpeechHeader(PacketReader& packet);
/// Reads a localized message with or without an affix. Nothing when it is cut or is not to be shown.
std::optional<LocalizedSpeech> ReadLocalizedSpeech(PacketReader& packet);

/// Over the speaker when that exists, and else as a system message.
void ShowAsciiSpeech(const SpeechHeader& header, const std::string& name, std::string text);
