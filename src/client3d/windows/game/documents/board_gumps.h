// A bulletin board: the window that lists its messages thread by thread, a line for each message, and the window
// that shows one message or in which a new one is written. Only one message is asked for at a time.
#pragma once

#include <set>

#include "client3d/windows/game/skills/category_header.h"
#include "client3d/windows/interface_gump.h"
#include "world/documents/bulletin_board.h"
#include "world/documents/page_editor.h"

class CBaseList;
class CTextArea;

namespace BoardId {
constexpr int kBoard = 60010;
constexpr int kList = 151000;
constexpr int kPost = 151002;
constexpr int kLine = 151010;
constexpr int kAuthor = 151004;
constexpr int kTime = 151005;
constexpr int kSubject = 151006;
constexpr int kReplyButton = 151008;
constexpr int kPostButton = 151009;
constexpr int kMessage = 151011;
} // namespace BoardId

class CInterfaceBulletinBoardGump : public CInterfaceGump {
public:
    explicit CInterfaceBulletinBoardGump(Serial board);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    /// The board's messages go with the window, so that the next opening lists them afresh.
    void OnClosing() override;
    /// Asks for the summary of each message that the board holds and has not been asked about.
    void Tick() override;

    void AddMessageLine(const BoardSummary& summary);
    void RemoveMessageLine(Serial message);
    /// A new thread, or a reply to `replyTo`.
    void OpenComposer(Serial replyTo, std::u16string_view subject);

    BulletinBoard& Board() { return board_; }
    Serial BoardSerial() const { return serial_; }
    CBaseList* List() const;
    int MessageCount() const { return messageCount_; }

private:
    Serial serial_;
    BulletinBoard board_;
    WeakHandle<CBaseList> list_;
    int messageCount_ = 0;
    std::set<Serial> asked_;
};

/// A line of the list: a reply. `MakeBoardLine` makes the line that a message needs.
class CInterfaceBBLineGump : public CCategoryLine {
public:
    explicit CInterfaceBBLineGump(const BoardSummary& summary);

    void OnChildAdded(CElement* child) override;
    void OnLeftClick(int px, int py) override;
    /// The whole line takes the click, not only its letters.
    bool HitTest(int px, int py, bool force) override;

    BoardSummary summary;
};

/// The line of a thread's start: it heads the lines of its replies.
class CInterfaceBBThreadLineGump : public CInterfaceBBLineGump, public CategoryHeader {
public:
    using CInterfaceBBLineGump::CInterfaceBBLineGump;

    bool IsExpanded() const override { return Expanded(); }
    void SetExpanded(bool expanded) override { Expand(expanded); }
};

/// A thread's start or a reply, as the summary says.
std::unique_ptr<CInterfaceBBLineGump> MakeBoardLine(const BoardSummary& summary);

/// A message shown for reading, or, in a composer, the sheet that a new one is written on.
class CInterfaceBBMessageGump : public CInterfaceGump {
public:
    /// `target` is the board for a composer and the message otherwise.
    CInterfaceBBMessageGump(Serial target, Serial replyTo, const BoardHeading& heading, bool composing);

    void OnChildAdded(CElement* /*child*/) override {}
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool ResizeTo(int w, int h) override;
    void OnLeftDown(int px, int py) override;
    bool OnKey(int code) override;
    void OnFocusGained() override { RedrawBody(); }
    void OnFocusLost() override { RedrawBody(); }

    void SetBody(const TextLines& lines);
    void RedrawBody();
    void Post();

    const PageEditor& Body() const { return body_; }
    int LineHeight() const { return lineHeight_; }
    CUnicodeString Subject() const;

    Serial target = 0;
    Serial replyTo = 0;
    bool composing = false;
    BoardHeading heading;

private:
    void MakeControls();
    int LineCount() const;
    int VisibleLines() const;
    void ScrollToCursor();
    Rect BodyRect() const;

    PageEditor body_;
    int lineHeight_ = 0;
    int firstVisible_ = 0;
    WeakHandle<CTextArea> subject_;
    std::vector<WeakHandle<CElement>> controls_;
};

CInterfaceBulletinBoardGump* FindBoardWindow(Serial board);
