/*
 * Runs the bulletin board window, its message lines, and the window in which one message is read
 * or written. The board's Tick asks for summaries of the messages in its container, and
 * AddMessageLine lists them in the order that board_ keeps. Clicking a line requests the message,
 * while the post button and a reply both go through OpenComposer. The message window draws its
 * body itself from page 1 of body_, so a change to text, scroll position or size must be followed
 * by RedrawBody.
 */
#include "client3d/windows/game/documents/board_gumps.h"

#include <algorithm>

#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/slider.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/documents/book_gump.h"
#include "client3d/windows/options/layout_buttons.h"
#include "net/requests/window_requests.h"
#include "pixels/gump_art.h"
#include "pixels/html/html_writer.h"
#include "pixels/unicode_font.h"
#include "pixels/unicode_text.h"
#include "world/objects/container.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GumpArtId kHeadArt = 2080;
constexpr GumpArtId kEdgeArt = 2081;
constexpr GumpArtId kFootArt = 2083;
constexpr GumpArtId kRuleArt = 2101;
constexpr GumpArtId kGripArt = 2703;
constexpr GumpArtId kCornerGripArt = 1209;
constexpr GumpArtId kCornerGripPressedArt = 1210;
constexpr GumpArtId kScrollArt = 9780;

constexpr Point kMessagePlace{100, 100};
constexpr int kMessageHeight = 300;
constexpr int kLeastHeight = 200;
constexpr int kBodyLeft = 30;
constexpr int kBodyTop = 100;
constexpr int kBodyRight = 245;
constexpr int kBodyBottomMargin = 30;
// The body's rectangle runs from 30 to 245, 215 wide; wrapping at 213 leaves two pixels free at
// the right.
constexpr int kBodyWidth = 213;
constexpr int kRuleLeft = 60;
constexpr int kRuleTop = 90;
constexpr int kBackgroundLeft = 16;
constexpr int kCursorDrop = 4;
constexpr Pixel kBodyText = 0xC981;
constexpr Pixel kCursorColour = 0x8421;

constexpr int kCaptionLeft = 30;
constexpr int kValueLeft = 85;
constexpr int kRows[] = {40, 56, 72};
constexpr Size kCaptionSize{75, 18};
constexpr Size kValueSize{150, 18};
constexpr Size kSubjectSize{160, 18};
// Limits the subject both when the player types it and when a reply brings one along.
constexpr int kSubjectLength = 40;
constexpr Size kButtonSize{60, 22};
constexpr int kButtonRise = 29;
constexpr int kScrollInset = 40;
constexpr int kScrollTop = 35;
constexpr int kScrollWidth = 25;
// The slider counts downwards: at this value the first line is on top, and lower values show later
// lines.
constexpr int kScrollMaximum = 100;

/// What others wrote is shown as it stands: markup in it would make links.
CUnicodeString Escaped(std::u16string_view text)
{
    return EscapeAngles(text);
}

int MeasureBodyLine()
{
    // At least 1, because the line height is used as a divisor.
    return std::max(MeasureUnicodeLine(u"Aq").height, 1);
}

// Wrapping measures text with the same function that RedrawBody uses to place the cursor, so the
// two agree on widths.
PageShape MakeBodyShape()
{
    return {.width = kBodyWidth, .lines = kMaxPostedLines, .measure = [](std::u16string_view text) {
                return GetUnicodeTextWidth(text);
            }};
}

const std::array<CUnicodeString, 3> kCoolLooks{u"cool1", u"cool2", u"cool3"};

} // namespace

// --- The board ---

CInterfaceBulletinBoardGump::CInterfaceBulletinBoardGump(Serial board) : serial_(board), board_(board)
{
    description = "interface : bulletinboard gump";
    id = BoardId::kBoard;
    BuildFromInterfaceDef(this, u"bulletinboard", board, BuildFlag::kNoAttach);
    SetContainer(nullptr);
    // Tick looks for new messages again and again, so the gump goes on the update list.
    UpdateList::Add(this);
}

// Goes over the whole container each time, but asks once for each message: inserting a serial that
// is already in asked_ reports false. A message that turns up later is asked for by the next Tick,
// and a missing container is simply tried again.
void CInterfaceBulletinBoardGump::Tick()
{
    const CContainer* board = FindContainer(serial_);
    if (board == nullptr)
        return;
    // Oldest first, so that a thread's start is listed before its replies.
    const std::vector<CItem*>& messages = board->GetContents();
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
        if (asked_.insert((*message)->GetSerial()).second)
            board_.RequestSummary((*message)->GetSerial());
}

void CInterfaceBulletinBoardGump::OnClosing()
{
    // The messages go with the window. As asked_ is a member, a board opened later starts by
    // asking anew.
    if (CContainer* board = FindContainer(serial_))
        board->DeleteContents();
    CInterfaceGump::OnClosing();
}

CBaseList* CInterfaceBulletinBoardGump::List() const
{
    return list_.Get();
}

void CInterfaceBulletinBoardGump::OnChildAdded(CElement* child)
{
    if (TakeChild(list_, child, BoardId::kList, "list"))
        return;
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceBulletinBoardGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && sender->id == BoardId::kPost && message.kind == CElementValue::kSubmitted) {
        // A replyTo of 0 starts a new thread, here with an empty subject.
        OpenComposer(0, {});
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CInterfaceBulletinBoardGump::AddMessageLine(const BoardSummary& summary)
{
    CBaseList* list = List();
    if (list == nullptr)
        return;
    // A summary that comes a second time replaces its old line; the count goes down by one here
    // and up again below.
    RemoveMessageLine(summary.message);
    board_.AddMessageLine(summary);
    const auto& listed = board_.Summaries();
    const auto place = std::ranges::find(listed, summary.message, &BoardSummary::message);
    ++messageCount_;
    list->InsertItem(MakeBoardLine(summary), static_cast<int>(place - listed.begin()));
}

// Takes the message out of both the visible list and board_, which must stay in step for the index
// in AddMessageLine to fit. The count drops only for a line that was found.
void CInterfaceBulletinBoardGump::RemoveMessageLine(Serial message)
{
    CBaseList* list = List();
    if (list == nullptr)
        return;
    for (CElement* item : list->Items())
        if (const auto* line = item->As<CInterfaceBBLineGump>(); line != nullptr && line->summary.message == message) {
            list->RemoveItem(item, true);
            --messageCount_;
        }
    board_.RemoveMessageLine(message);
}

void CInterfaceBulletinBoardGump::OpenComposer(Serial replyTo, std::u16string_view subject)
{
    // With the board's object gone there is nothing to post to, so no window opens.
    if (FindObjectBySerial(serial_) == nullptr)
        return;
    // When composing, the window's target is the board; when reading, it is the message itself, as
    // the reply code in Notify relies on.
    OpenOnDesktop<CInterfaceBBMessageGump>(serial_, replyTo, MakePostHeading(std::u16string(subject)), true);
}

CInterfaceBulletinBoardGump* FindBoardWindow(Serial board)
{
    for (CElement* e = FindTopLevelGumpById(nullptr, {BoardId::kBoard}); e != nullptr;
         e = FindTopLevelGumpById(e, {BoardId::kBoard}))
        if (auto* shown = e->As<CInterfaceBulletinBoardGump>(); shown != nullptr && shown->BoardSerial() == board)
            return shown;
    return nullptr;
}

// --- A line ---

CInterfaceBBLineGump::CInterfaceBBLineGump(const BoardSummary& line)
    : CCategoryLine(u"", static_cast<int>(line.message), u""), summary(line)
{
    description = "interface : bb line gump";
    id = BoardId::kLine;
    // A summary with a parent is a reply and gets the plain line; one without starts a thread and
    // gets the header line.
    BuildFromInterfaceDef(this, summary.parent != 0 ? u"bbline" : u"bbheaderline", summary.message,
                          BuildFlag::kNoAttach);
}

// Fills the text elements it knows from the summary, and returns without calling the base class
// for them. Whatever is left, the toggle included, goes on to CCategoryLine.
void CInterfaceBBLineGump::OnChildAdded(CElement* child)
{
    if (child->Is<CTextElement>()) {
        const BoardHeading& shown = summary.heading;
        switch (child->id) {
        case ElementId::kLabelText:
            child->SetDisplayText(Escaped(summary.Line()));
            return;
        case BoardId::kAuthor:
            child->SetDisplayText(Escaped(shown.poster));
            return;
        case BoardId::kTime:
            child->SetDisplayText(Escaped(shown.time));
            return;
        case BoardId::kSubject:
            child->SetDisplayText(Escaped(shown.subject));
            return;
        default:
            break;
        }
    }
    if (child->id == kToggleId) {
        child->SetDetached(true);
    }
    CCategoryLine::OnChildAdded(child);
}

// Where the base class finds no hit, the line's whole rectangle still counts, so a click between
// the texts works. Force overrides the input lock but not invisibility.
bool CInterfaceBBLineGump::HitTest(int px, int py, bool force)
{
    if (CCategoryLine::HitTest(px, py, force))
        return true;
    return visible && (force || !inputLocked) && px >= 0 && py >= 0 && px < width && py < height;
}

std::unique_ptr<CInterfaceBBLineGump> MakeBoardLine(const BoardSummary& summary)
{
    if (summary.parent == 0)
        return std::make_unique<CInterfaceBBThreadLineGump>(summary);
    return std::make_unique<CInterfaceBBLineGump>(summary);
}

void CInterfaceBBLineGump::OnLeftClick(int /*px*/, int /*py*/)
{
    // The line lies somewhere below the board window, so the board is sought up the chain of
    // parents; outside of one a click does nothing.
    for (CElement* e = Parent(); e != nullptr; e = e->Parent())
        if (auto* shown = e->As<CInterfaceBulletinBoardGump>()) {
            shown->Board().RequestMessage(summary.message);
            return;
        }
}

// --- A message ---

CInterfaceBBMessageGump::CInterfaceBBMessageGump(Serial targetSerial, Serial answers, const BoardHeading& shown,
                                                 bool compose)
    : target(targetSerial), replyTo(answers), composing(compose), heading(shown), body_(MakeBodyShape(), 1),
      lineHeight_(MeasureBodyLine())
{
    description = "bulletin board : msg gump";
    name = u"hackerific";
    id = BoardId::kMessage;
    x = kMessagePlace.x;
    y = kMessagePlace.y;
    width = GetGumpArtSize(kHeadArt).width;
    height = kMessageHeight;
    props.minHeight = kLeastHeight;
    // The buffer is made once width and height are set, and before RedrawBody draws into it.
    CreateBuffer();

    const auto label = [this](int elementId, Point at, Size size, std::u16string_view words) {
        auto area = std::make_unique<CTextArea>(elementId, at.x, at.y, size.width, size.height, kBodyText,
                                                TextFlag::kSingleLine);
        area->SetText(words);
        return Adopt(std::move(area));
    };
    label(0, {kCaptionLeft, kRows[0]}, kCaptionSize, u"Author:");
    label(BoardId::kAuthor, {kValueLeft, kRows[0]}, kValueSize, Escaped(heading.poster));
    label(0, {kCaptionLeft, kRows[1]}, kCaptionSize, u"Time:");
    label(BoardId::kTime, {kValueLeft, kRows[1]}, kValueSize, Escaped(heading.time));
    label(0, {kCaptionLeft, kRows[2]}, kCaptionSize, u"Subject:");
    // The composed subject is kept raw, as the field becomes plain text below and Subject posts
    // its contents. A subject that is only read is escaped like the other labels.
    CTextArea* subject = label(BoardId::kSubject, {kValueLeft, kRows[2]}, kSubjectSize,
                               composing ? CUnicodeString(heading.subject) : Escaped(heading.subject));
    subject_ = subject;
    if (composing) {
        subject->SetTextFlags(TextFlag::kEditable | TextFlag::kPlainText);
        subject->SetMaxLength(kSubjectLength);
        // A subject of 45 characters keeps its first 40; a shorter or empty one stays whole.
        subject->SetText(heading.subject.substr(0, kSubjectLength));
        subject->MoveCursorToEnd();
        // Typing starts in the subject; a click into the body moves the focus to the window
        // itself.
        SetKeyboardFocus(subject);
    }
    MakeControls();
    SetContainer(nullptr);
    RedrawBody();
}

// Places the controls by the current width and height, so ResizeTo calls it again. The earlier
// ones are closed first, or they would remain at their old places.
void CInterfaceBBMessageGump::MakeControls()
{
    for (const WeakHandle<CElement>& control : controls_)
        CloseElement(control.Get());
    controls_.clear();
    // Adopt puts the control into the window; controls_ keeps weak handles for the next closing.
    const auto add = [this](std::unique_ptr<CElement> control) { controls_.emplace_back(Adopt(std::move(control))); };
    const Size grip = GetGumpArtSize(kGripArt);
    add(std::make_unique<CDragButton>(ElementId::kResizeGrip, width - grip.width - 10, height - grip.height - 1,
                                      kGripArt, kGripArt, kGripArt, 0, 0, PostSubmitToParent, u""));
    const Size corner = GetGumpArtSize(kCornerGripArt);
    add(std::make_unique<CDragButton>(ElementId::kResizeGrip, width - corner.width - 13, height - corner.height - 4,
                                      kCornerGripArt, kCornerGripPressedArt, kCornerGripPressedArt, 0, 0,
                                      PostSubmitToParent, u""));
    add(std::make_unique<CInterfaceButton>(composing ? BoardId::kPostButton : BoardId::kReplyButton, kBodyLeft,
                                           height - kButtonRise, kButtonSize.width, kButtonSize.height, kCoolLooks,
                                           PostSubmitToParent, composing ? u"Post" : u"Reply"));
    // The bar has the same id as the window, which is why Notify also checks that the sender is a
    // slider.
    auto bar =
        std::make_unique<CVSlider>(BoardId::kMessage, width - kScrollInset, kScrollTop, kScrollWidth, height - 70,
                                   kScrollArt, kScrollArt + 1, kScrollArt + 2, kScrollArt + 3, PostValueToParent);
    bar->SetRange(0, kScrollMaximum, kScrollMaximum);
    add(std::move(bar));
}

Rect CInterfaceBBMessageGump::BodyRect() const
{
    // The bottom follows the window's height: at 300 the body runs from 100 to 270, at the least
    // height of 200 from 100 to 170.
    return {kBodyLeft, kBodyTop, kBodyRight, height - kBodyBottomMargin};
}

int CInterfaceBBMessageGump::LineCount() const
{
    return static_cast<int>(body_.Page(1).size());
}

// Counts whole lines, as RedrawBody draws them, and never gives less than 1.
int CInterfaceBBMessageGump::VisibleLines() const
{
    return std::max(BodyRect().Height() / lineHeight_, 1);
}

CUnicodeString CInterfaceBBMessageGump::Subject() const
{
    const CTextArea* subject = subject_.Get();
    return subject != nullptr ? subject->PlainText() : CUnicodeString();
}

// Keeps at most kMaxShownMessageLines lines and drops the rest.
void CInterfaceBBMessageGump::SetBody(const TextLines& lines)
{
    TextLines kept(lines.begin(),
                   lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kMaxShownMessageLines)));
    body_.SetPage(1, std::move(kept));
    RedrawBody();
}

// Paints from the back to the front: head, sheet, foot, rule, text and cursor. The buffer is
// cleared first, so all of it has to be drawn each time.
void CInterfaceBBMessageGump::RedrawBody()
{
    ClearBuffer();
    DrawGumpArt(kHeadArt, 0, 0, false, 0, 0, 0);
    const int headHeight = GetGumpArtSize(kHeadArt).height;
    // The sheet: its strip tiled down below the head, and its foot at the bottom.
    const Size strip = GetGumpArtSize(kEdgeArt);
    const Size foot = GetGumpArtSize(kFootArt);
    const Rect sheetArea{kBackgroundLeft, headHeight, width, height - foot.height};
    // Art without a height would never move the loop on, so it is left out. The clip cuts the last
    // strip where the foot begins.
    if (strip.height > 0)
        for (int row = sheetArea.top; row < sheetArea.bottom; row += strip.height)
            DrawGumpArtClipped(Pixels(), sheetArea, {kBackgroundLeft, row}, kEdgeArt);
    DrawGumpArtClipped(Pixels(), Pixels().Clip(), {kBackgroundLeft, height - foot.height}, kFootArt);
    const Rect body = BodyRect();
    const Size rule = GetGumpArtSize(kRuleArt);
    // Guards the loop in the same way against a rule without width.
    if (rule.width > 0)
        for (int column = kRuleLeft; column < body.right; column += rule.width)
            DrawGumpArtClipped(Pixels(), {kRuleLeft, kRuleTop, body.right, kRuleTop + rule.height}, {column, kRuleTop},
                               kRuleArt);

    // Clipping to the body keeps the cursor from being drawn outside when its line is scrolled
    // away.
    const Surface sheet = Pixels().Clipped(body);
    const std::span<const std::u16string> lines = body_.Page(1);
    for (int line = firstVisible_; line < LineCount(); ++line) {
        const int top = body.top + (line - firstVisible_) * lineHeight_;
        if (top + lineHeight_ > body.bottom)
            break;
        DrawUnicodeTextEllipsis(sheet, {body.left, top}, lines[static_cast<std::size_t>(line)], kBodyText);
    }
    // The body has the keyboard when the window itself is the focus; while the subject has it, no
    // cursor is drawn here.
    if (composing && Interface().keyboardFocus == this) {
        const TextPlace cursor = body_.Cursor();
        const std::u16string_view before = body_.LineAt(cursor).substr(0, static_cast<std::size_t>(cursor.column));
        DrawUnicodeText(sheet,
                        {body.left + GetUnicodeTextWidth(before),
                         body.top + (cursor.line - firstVisible_) * lineHeight_ + kCursorDrop},
                        u"_", kCursorColour);
    }
    Invalidate();
}

void CInterfaceBBMessageGump::ScrollToCursor()
{
    const int line = body_.Cursor().line;
    const int shown = VisibleLines();
    if (line < firstVisible_)
        firstVisible_ = line;
    else if (line >= firstVisible_ + shown)
        firstVisible_ = line - shown + 1;
}

// The width is taken as given, while a height of 150 becomes 200. Buffer and controls both depend
// on the size, so they are renewed before the body is drawn.
bool CInterfaceBBMessageGump::ResizeTo(int w, int h)
{
    width = w;
    height = std::max(h, kLeastHeight);
    CreateBuffer();
    MakeControls();
    for (const WeakHandle<CElement>& control : controls_)
        if (CElement* bar = control.Get(); bar != nullptr && bar->Is<CBaseSlider>())
            bar->SetValue(0);
    RedrawBody();
    return true;
}

void CInterfaceBBMessageGump::OnLeftDown(int px, int py)
{
    CInterfaceGump::OnLeftDown(px, py);
    if (!composing || !BodyRect().Contains({px, py}))
        return;
    SetKeyboardFocus(this);
    body_.PlaceCursor(1, firstVisible_ + (py - kBodyTop) / lineHeight_, px - kBodyLeft);
    RedrawBody();
}

// Returns true when the key was used. Editing keys are tried first; other codes are typed only
// from the space up to kSpecialKey, and if the font has a glyph for them.
bool CInterfaceBBMessageGump::OnKey(int code)
{
    if (!composing)
        return false;
    const std::optional<EditKey> key = GetPageEditKey(code);
    // A message has no Delete key.
    if (key == EditKey::Delete)
        return false;
    if (key)
        body_.Press(*key);
    else if (code >= u' ' && code < kSpecialKey && HasUnicodeGlyph(static_cast<char16_t>(code)))
        body_.Type(static_cast<char16_t>(code));
    else
        return false;
    // Comes before the drawing, which starts at the firstVisible_ that is set here.
    ScrollToCursor();
    RedrawBody();
    return true;
}

void CInterfaceBBMessageGump::Post()
{
    // The lines are a view into body_, so the packet is built before the window closes. They go
    // out as body_ has wrapped them.
    const std::span<const std::u16string> lines = body_.Page(1);
    SendPacket(BuildBulletinPostPacket(target, replyTo, Subject(), lines));
    CloseElement(this);
}

bool CInterfaceBBMessageGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::Notify(sender, message, from);
    if (sender->id == BoardId::kMessage && sender->Is<CBaseSlider>()) {
        const int maximum = std::max(message.max, 1);
        // With 20 lines and a maximum of 100, a value of 75 gives 25 * 20 / 100 = 5 as the first
        // line. A value of 0 would give 20, past the end, and is held at 19.
        if (LineCount() > 0)
            firstVisible_ = std::min((maximum - message.value) * LineCount() / maximum, LineCount() - 1);
        RedrawBody();
        return true;
    }
    if (message.kind != CElementValue::kSubmitted)
        return CInterfaceGump::Notify(sender, message, from);
    if (sender->id == BoardId::kPostButton && composing) {
        Post();
        return true;
    }
    if (sender->id == BoardId::kReplyButton && !composing) {
        // The board is found through the container that holds the message. If the message, its
        // container or the board's window is gone, the click is taken but does nothing.
        const CItem* item = FindObjectBySerial(target);
        const CContainer* holder = item != nullptr ? item->GetParent() : nullptr;
        CInterfaceBulletinBoardGump* board = holder != nullptr ? FindBoardWindow(holder->GetSerial()) : nullptr;
        // A reply to a reply joins the same thread: if message 7 answers 5, the new one answers 5
        // as well. A message with replyTo 0 is answered directly.
        if (board != nullptr)
            board->OpenComposer(replyTo != 0 ? replyTo : target, MakeReplyHeading(heading).subject);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}
