/*
 * Runs the input line: keys and mouse go to the base text area first, and then the line kind, its
 * prefix and the caret are brought back into agreement with the text. The kind is derived from the
 * text by ReadLineMode and is stored in mode_, leadText and leadLength, which must change
 * together. Enter empties the field and sends the line; Alt with an arrow replaces the text with
 * one from the history.
 */
#include "client3d/windows/chat/input_line.h"

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"

namespace {

constexpr std::uint32_t kLineFlags = TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine;
constexpr int kLineHeight = 20;
constexpr int kLineColour = 0x7FFF;
constexpr int kUpKey = CElement::kSpecialKey + 0x26;
constexpr int kDownKey = CElement::kSpecialKey + 0x28;
constexpr int kBackspace = 8;

bool IsEnter(int code)
{
    return code == 10 || code == 13;
}

void InputGumpKeyword(BuildContext& c, DefScanner& a)
{
    // The tokens are read in a declaration, whose parts run from left to right; as arguments of
    // one call their order would be unspecified.
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    c.Attach(std::make_unique<CInputGump>(c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs)));
}

} // namespace

CInputGump::CInputGump(int atX, int atY, int w, int h)
    : CTextArea(ElementId::kInputLine, atX, atY, w, h, kLineColour, kLineFlags)
{
    description = "element : input gump";
    SetMaxLength(kMaxLength);
}

bool CInputGump::OnKey(int code)
{
    const bool alt = Interface().pointer.alt;
    if (IsEnter(code)) {
        SendLine();
        return true;
    }
    // At the end of the history this returns false and the text area does not see the key.
    if (code == kUpKey && alt)
        return RecallPrevious();
    if (code == kDownKey && alt)
        return RecallNext();
    if (code == kBackspace && (textFlags & TextFlag::kNumeric) != 0)
        return true;
    const bool taken = CTextArea::OnKey(code);
    // The prefix comes first, since the caret is then held to the new leadLength.
    UpdateModePrefix();
    KeepCaretAfterPrefix();
    return taken;
}

void CInputGump::OnLeftDown(int px, int py)
{
    CTextArea::OnLeftDown(px, py);
    KeepCaretAfterPrefix();
}

void CInputGump::OnLeftClick(int px, int py)
{
    CTextArea::OnLeftClick(px, py);
    KeepCaretAfterPrefix();
}

void CInputGump::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    CTextArea::OnLeftDrag(grabX, grabY, dx, dy);
    KeepCaretAfterPrefix();
}

void CInputGump::KeepCaretAfterPrefix()
{
    const auto after = [this](TextPosition at) {
        if (at.IsValid() && at.line == 0 && at.column < leadLength)
            at.column = leadLength;
        return at;
    };
    const TextPosition caret = after(Caret());
    const TextPosition selectionEnd = after(SelectionEnd());
    if (caret != Caret() || selectionEnd != SelectionEnd())
        SetCaret(caret, selectionEnd);
}

void CInputGump::SetDisplayText(std::u16string_view shown)
{
    CTextArea::SetDisplayText(shown);
    UpdateModePrefix();
}

void CInputGump::UpdateModePrefix()
{
    mode_ = ReadLineMode(PlainText());
    leadText = mode_.prefix;
    leadLength = static_cast<int>(mode_.markerLength);
    MarkForRender();
}

void CInputGump::SendLine()
{
    const CUnicodeString line = PlainText();
    // The field is emptied first: the line may close or replace windows, this one among them.
    SetText(u"");
    // A marker length left over from the sent line would push the caret past the start of the
    // empty field.
    mode_ = {};
    leadText.clear();
    leadLength = 0;
    if (!line.empty())
        SendInputLine(line);
}

bool CInputGump::RecallPrevious()
{
    const auto line = InputLine::Get().history.RecallPrevious();
    if (!line)
        return false;
    ShowRecalled(*line);
    return true;
}

bool CInputGump::RecallNext()
{
    const auto line = InputLine::Get().history.RecallNext();
    if (!line)
        return false;
    ShowRecalled(*line);
    return true;
}

void CInputGump::ShowRecalled(const CUnicodeString& line)
{
    // Going through SetDisplayText reads the marker of the recalled line, so its prefix appears as
    // if it had been typed.
    SetDisplayText(line);
    MoveCursorToEnd();
    Refresh();
}

CInputGump* OpenInputLine(Size screen)
{
    // On a screen 768 high the line's top is at 768 - 20 = 748.
    auto* line = CElement::Adopt(
        nullptr, std::make_unique<CInputGump>(0, screen.height - kLineHeight, screen.width, kLineHeight));
    return line;
}

void RegisterInputLine(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"inputgump", InputGumpKeyword);
}
