// The kinds of speech, as packets number them.
#pragma once

#include <cstdint>

enum SpeechType : std::uint8_t {
    kNormalSpeech = 0,
    kBroadcastSpeech = 1,
    kEmoteSpeech = 2,
    kClientCommand = 5, ///< Typed only: never sent, and not shown when it arrives.
    kLabelSpeech = 6,
    kFocusSpeech = 7,
    kWhisperSpeech = 8,
    kYellSpeech = 9,
    kSpellWords = 10,
    kPartySpeech = 11, ///< Typed only.
    kGesture = 12,     ///< Typed only.
    kGuildSpeech = 13,
    kAllianceSpeech = 14,
    kStaffSpeech = 15,
};
