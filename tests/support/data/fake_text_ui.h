// Records what the core tells the interface about system messages and the journal.
#pragma once

#include <algorithm>

#include "data/journal.h"
#include "seam/text_ui.h"

// Takes calls for both interfaces and appends each to a list in order of arrival, so that a test
// can look at them afterwards. The lists keep growing until the test clears them.
struct FakeTextUi : TextUi, JournalPlaceUi {
    struct Message {
        HueId hue = 0;
        int font = 0;
        std::string text;
    };

    void ShowSystemText(HueId hue, SpeechFont font, std::string_view text) override
    {
        messages.push_back({hue, static_cast<int>(font), std::string(text)});
    }
    // Converted to UTF-8, so that wide and narrow messages share one list and one way of
    // comparing.
    void ShowWideSystemText(HueId hue, SpeechFont font, std::u16string_view text) override
    {
        messages.push_back({hue, static_cast<int>(font), UniStrToUtf8(text)});
    }
    void JournalLineDropping(const JournalEntry& oldest) override { dropped.push_back(oldest); }
    void JournalLineAdded(const JournalEntry& newest) override { added.push_back(newest); }

    // The whole text must match; a part of a message does not count.
    bool HasShown(std::string_view text) const { return std::ranges::count(messages, text, &Message::text) != 0; }
    std::string LastMessage() const { return messages.empty() ? "" : messages.back().text; }

    std::vector<Message> messages;
    std::vector<JournalEntry> dropped;
    std::vector<JournalEntry> added;
};
