// A bulletin board, a message from it, and the sheet on which a new one is written.
#pragma once

#include "client2d/windows/game/documents/parchment_window.h"
#include "world/documents/bulletin_board.h"

class CRowListGump;
class CWritingArea;
class InputControl;

constexpr ButtonArts kNewMessageArts{27110, 27112, 27111};
constexpr ButtonArts kReplyArts{27113, 27115, 27114};
constexpr ButtonArts kPostArts{27116, 27118, 27117};

/// A click on a line asks for that message.
class CBulletinBoardGump : public CParchmentWindow {
public:
    CBulletinBoardGump(Serial board, CUnicodeString name);

    BulletinBoard& Board() { return board_; }
    void AddSummary(const BoardSummary& summary);
    void RemoveSummary(Serial message);

    void Update() override;

private:
    void FillList();

    BulletinBoard board_;
    CRowListGump* list_;
    bool listStale_ = false;
};

class CBBMsgGump : public CParchmentWindow {
public:
    /// A reply to it answers `replyTarget`.
    CBBMsgGump(const BoardMessage& message, Serial replyTarget);
};

/// It has no `owner`, so that a step away from the board does not throw the text away.
class CBBPostGump : public CParchmentWindow {
public:
    CBBPostGump(Serial board, Serial repliesTo, const BoardHeading& heading);

    void OnEnter() override;
    void OnTab() override;

protected:
    void OnOpened() override;

private:
    void ScrollToCursor();

    PageEditor text_;
    InputControl* subject_;
    CRowListGump* scroller_;
    CWritingArea* body_;
};
