// Spoken lines that the flood control holds back.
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
};

inline void QueueUnicodeSpeech(std::u16string_view text, int mode, HueId hue)
{
    SpeechQueue::Get().entries.push_back({true, CUnicodeString(text), mode, hue});
}
