/*
 * Lists the messages of a bulletin board, shows one of them, and sends a new one. A click on a
 * list row only requests the message, which is later shown in a window of its own. The button
 * there, like the one on the board, opens the writing sheet with a heading made for a reply or for
 * a new post. The message window and the sheet share AddHeading, which lays out the captions and
 * returns the scrolling list that holds the body. Changes to the board only mark its list stale,
 * and Update rebuilds it.
 */
#include "client2d/windows/game/documents/board_gumps.h"

#include <utility>

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/game/documents/writing_area.h"
#include "net/requests/window_requests.h"

namespace {

constexpr Point kBoardPlace{20, 40};
constexpr int kBoardWidth = 420;
constexpr int kListedLines = 10;
constexpr int kReplyIndent = 18;

constexpr Point kMessagePlace{100, 100};
constexpr Point kPostPlace{220, 70};
constexpr int kMessageWidth = 284;
constexpr int kBodyWidth = 213;
constexpr int kShownBodyLines = 9;
constexpr int kValueIndent = 60;
constexpr int kLineHeight = 18;
constexpr int kRowHeight = 20;
constexpr int kSubjectRow = 2 * kRowHeight;
// Three rows of 20 and a gap of 8, so the body begins 68 below the heading's top.
constexpr int kHeadingDepth = 3 * kRowHeight + 8;
constexpr GumpFont kCaptionFont = GumpFont::Unicode(3, kInkColour);

void AddValue(CGump& window, Point at, CUnicodeString text)
{
    // The heading's left inset is kept free on the right too, and a value too long for the rest is
    // cut instead of running over the edge.
    window.Add<CLabelGump>(at + Point{kValueIndent, 0}, std::move(text), kInkFont,
                           LabelLayout{.width = window.Width() - 2 * at.x - kValueIndent, .cut = true});
}

/// All but the subject itself. Gives the list for the body, below it.
CRowListGump& AddHeading(CGump& window, Point at, const BoardHeading& heading)
{
    window.Add<CLabelGump>(at, "Author:", kCaptionFont);
    window.Add<CLabelGump>(at + Point{0, kRowHeight}, "Time:", kCaptionFont);
    window.Add<CLabelGump>(at + Point{0, kSubjectRow}, "Subject:", kCaptionFont);
    AddValue(window, at, heading.poster);
    AddValue(window, at + Point{0, kRowHeight}, heading.time);
    return window.Add<CRowListGump>(at + Point{0, kHeadingDepth},
                                    Size{window.Width() - 2 * at.x, kShownBodyLines * kLineHeight});
}

int BottomOf(const CGump& child)
{
    return child.Position().y + child.Height();
}

} // namespace

CBulletinBoardGump::CBulletinBoardGump(Serial board, CUnicodeString name)
    : CParchmentWindow(kBoardPlace, kBoardWidth, std::move(name)), board_(board),
      list_(&Add<CRowListGump>({kMargin, ContentTop()}, Size{ContentWidth(), kListedLines * kRowHeight}))
{
    owner = board;
    // A post begun here replies to nothing, hence the 0. The button captures the serial by value
    // and does not need this window.
    EndAt(BottomOf(*list_), {{kNewMessageArts, [board] { OpenGump<CBBPostGump>(board, 0, MakePostHeading()); }}});
}

void CBulletinBoardGump::AddSummary(const BoardSummary& summary)
{
    board_.AddMessageLine(summary);
    listStale_ = true;
}

void CBulletinBoardGump::RemoveSummary(Serial message)
{
    board_.RemoveMessageLine(message);
    listStale_ = true;
}

void CBulletinBoardGump::Update()
{
    CParchmentWindow::Update();
    // The flag is cleared as it is read, so many summaries that arrive between two updates cost
    // one rebuild.
    if (std::exchange(listStale_, false))
        FillList();
}

void CBulletinBoardGump::FillList()
{
    list_->ClearRows();
    for (const BoardSummary& summary : board_.Summaries()) {
        // Replies are indented by one step however deep they are: an answer to an answer also
        // starts at 18.
        const int indent = summary.parent != 0 ? kReplyIndent : 0;
        CRowGump& row = list_->AddRow(kRowHeight);
        row.Add<CLabelGump>({indent, 1}, summary.Line(), summary.parent != 0 ? kInkFont : kCaptionFont,
                            LabelLayout{.width = list_->RowWidth() - indent, .cut = true});
        // The serial is copied, because the summary belongs to the board and may be removed while
        // the row still exists.
        row.onClick = [this, message = summary.message] { board_.RequestMessage(message); };
    }
}

CBBMsgGump::CBBMsgGump(const BoardMessage& message, Serial replyTarget)
    : CParchmentWindow(kMessagePlace, kMessageWidth, u"Message")
{
    owner = message.message;
    CRowListGump& body = AddHeading(*this, {kMargin, ContentTop()}, message.heading);
    AddValue(*this, {kMargin, ContentTop() + kSubjectRow}, message.heading.subject);
    for (const std::u16string& line : message.lines) {
        // An empty line still takes 18, so blank lines keep their place in the text; a line that
        // wraps to a height of 54 gets a row of 54.
        const int height = std::max(kInkFont.MeasureWrapped(line, body.RowWidth()).height, kLineHeight);
        body.AddRow(height).Add<CLabelGump>({}, line, kInkFont, LabelLayout{.width = body.RowWidth()});
    }
    // Everything is captured by value, since the message is only a reference that need not outlive
    // the constructor.
    const auto reply = [board = message.board, replyTarget, heading = message.heading] {
        OpenGump<CBBPostGump>(board, replyTarget, MakeReplyHeading(heading));
    };
    EndAt(BottomOf(body), {{kReplyArts, reply}});
}

CBBPostGump::CBBPostGump(Serial board, Serial repliesTo, const BoardHeading& heading)
    : CParchmentWindow(kPostPlace, kMessageWidth, u"New message"),
      text_(MakePageShape(kInkFont, kBodyWidth, kMaxPostedLines), 1)
{
    scroller_ = &AddHeading(*this, {kMargin, ContentTop()}, heading);
    subject_ = &Add<CFramedInputControl>({kMargin + kValueIndent, ContentTop() + kSubjectRow - 2},
                                         Size{ContentWidth() - kValueIndent, kRowHeight + 2},
                                         InputOptions{.maximum = kMaxPostedSubjectLength, .font = kInkFont});
    subject_->SetText(heading.subject);

    // The whole sheet is a single row, tall enough for the most lines that can be posted, and the
    // scroller shows nine lines of it at a time.
    body_ = &scroller_->AddRow(kMaxPostedLines * kLineHeight).Add<CWritingArea>({}, text_, kInkFont, kLineHeight);
    body_->writable = true;
    body_->onCursorMoved = [this] { ScrollToCursor(); };

    // The subject and the text are read when the button is pressed, not now. The packet has to be
    // built before Close, as both belong to this window.
    const auto post = [=, this] {
        SendPacket(BuildBulletinPostPacket(board, repliesTo, subject_->WideText(), text_.Page(1)));
        Close();
    };
    EndAt(BottomOf(*scroller_), {{kPostArts, post}, {kCancelButtonArts, [this] { Close(); }}});
}

void CBBPostGump::OnOpened()
{
    subject_->Focus();
}

void CBBPostGump::OnEnter()
{
    // Enter in the subject goes on to the body and does not post; only the button sends.
    SetGumpFocus(*body_);
}

void CBBPostGump::OnTab()
{
    if (subject_->HasFocus())
        SetGumpFocus(*body_);
    else
        subject_->Focus();
}

void CBBPostGump::ScrollToCursor()
{
    const int top = text_.Cursor().line * kLineHeight;
    scroller_->ScrollTo(std::clamp(scroller_->ScrollOffset(), top + kLineHeight - scroller_->Height(), top));
}
