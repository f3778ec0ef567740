// Flood control: speech beyond `SpamLimit` characters a second waits here for its turn.
#pragma once

#include <deque>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

struct SpeechQueueEntry {
    bool wide = true; ///< Otherwise the line is sent as 8-bit text.
    CUnicodeString text;
    int mode = 0;
    HueId hue = 0;
};

struct SpeechQueue : Singleton<SpeechQueue> {
    std::deque<SpeechQueueEntry> entries; ///< Oldest first.
    int spokenAmount = 0;
    Ticks lastDecayTime = 0;
    int decayRemainder = 0; ///< Thousandths of a character that have decayed already.
};

bool CanSpeakNow();
void CountSpokenText(int characters);

/// Sends the line now, whatever the limit, and counts it.
void SendSpeech(const SpeechQueueEntry& line);

void QueueAsciiSpeech(std::string_view text, int mode, HueId hue);
void QueueUnicodeSpeech(std::u16string_view text, int mode, HueId hue);
/// Tells the player how long the queued lines will take.
void ShowSpamWarning();

// Once per logic tick, in this order.
void DecaySpokenAmount();
void ProcessSpeechQueue();
