// An open bulletin board: the list of its messages, thread by thread, and the asking for them.
#pragma once

#include "base/ids.h"
#include "world/documents/page_editor.h"

constexpr std::size_t kMaxShownMessageLines = 80;
constexpr int kMaxPostedLines = 79;
constexpr int kMaxPostedSubjectLength = 40;

struct BoardHeading {
    std::u16string poster;
    std::u16string subject;
    std::u16string time;
};

struct BoardSummary {
    Serial message = 0;
    Serial parent = 0; ///< 0 starts a thread.
    BoardHeading heading;

    /// As the board lists it.
    std::u16string Line() const { return heading.poster + u" - " + heading.subject + u" [" + heading.time + u"]"; }
};

struct BoardMessage {
    Serial board = 0;
    Serial message = 0;
    BoardHeading heading;
    TextLines lines;
};

class BulletinBoard {
public:
    explicit BulletinBoard(Serial serial) : serial_(serial) {}

    const std::vector<BoardSummary>& Summaries() const { return summaries_; }
    /// A reply goes to the end of its parent's thread. A message that is listed already keeps its place.
    void AddMessageLine(const BoardSummary& summary);
    void RemoveMessageLine(Serial message);
    /// What a reply to the message answers: its parent, or itself when it has none.
    Serial GetReplyTarget(Serial message) const;

    void RequestSummary(Serial message) const;
    /// Does nothing until the request before it has been answered.
    void RequestMessage(Serial message);
    void OnAnswered() { awaitsAnswer_ = false; }

private:
    Serial serial_;
    std::vector<BoardSummary> summaries_;
    bool awaitsAnswer_ = false;
};

/// For a new post by the player.
BoardHeading MakePostHeading(std::u16string subject = {});
BoardHeading MakeReplyHeading(const BoardHeading& answered);
