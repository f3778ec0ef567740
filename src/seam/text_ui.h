// What the core tells the interface about system messages and the journal.
#pragma once

#include <string_view>

#include "base/ids.h"
#include "base/singleton.h"

struct JournalEntry;

class TextUi : public Singleton<TextUi> {
public:
    virtual ~TextUi() = default;

    /// Shows an overhead text that belongs to no object, and hands it to `AddSystemMessage` unless its font is 8.
    /// A program may show or keep nothing of a font that it does not have.
    virtual void ShowSystemText(HueId hue, SpeechFont font, std::string_view text) = 0;
    /// The same for wide text, which is always shown.
    virtual void ShowWideSystemText(HueId hue, SpeechFont font, std::u16string_view text) = 0;

    /// The journal's views rewrap, place their thumbs and redraw.
    virtual void JournalLineAdded(const JournalEntry& newest) = 0;
};

/// What a program hears whose journal views hold their place by pointing into the journal's own entries. A program
/// whose views keep copies of the lines owns none, and is then told nothing of this.
class JournalPlaceUi : public Singleton<JournalPlaceUi> {
public:
    virtual ~JournalPlaceUi() = default;

    /// The journal is full and this entry is about to go: a view that starts at it moves on to the next.
    virtual void JournalLineDropping(const JournalEntry& oldest) = 0;
};
