// What the player says. A line that the flood control holds back is queued, with a warning.
#pragma once

#include <vector>

#include "base/ids.h"
#include "base/text.h"
#include "chat/speech_type.h"

/// The hue that the player has chosen for speech of this type.
HueId GetSpeechHue(SpeechType type);

/// An empty text says nothing.
void SayAscii(std::string_view text, SpeechType type = kNormalSpeech);
void SayUnicode(std::u16string_view text, SpeechType type = kNormalSpeech);
/// As `UnicodeSpeech` asks, unless only wide speech can carry the line.
void Say(std::u16string_view text, SpeechType type = kNormalSpeech);

/// The ids of the keywords in the text, ascending. A '*' at either end of a keyword lets other text stand there.
std::vector<std::uint16_t> FindSpeechKeywords(std::u16string_view text);
