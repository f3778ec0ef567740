// Words in the 3D interface: a simple one-colour text, the rich text area that is also every entry field, the
// rollover pane that lines are appended to, and the field that captures one key.
//
// An editable text area keeps its text as lines split at line feeds; '<' and '>' typed or pasted are stored as
// "&lt" and "&gt" and count as one character for the caret, Backspace and Delete. Its caret and selection are
// (column, line) pairs; -1 is none.
#pragma once

#include <memory>

#include "client3d/ui/element.h"
#include "pixels/html/html_text.h"

namespace TextFlag {
constexpr std::uint32_t kEditable = 0x1;
constexpr std::uint32_t kNumeric = 0x2;
constexpr std::uint32_t kPassword = 0x4;
constexpr std::uint32_t kNoScrollBar = 0x8;
constexpr std::uint32_t kPlainText = 0x10;
constexpr std::uint32_t kSingleLine = 0x20;
constexpr std::uint32_t kCentred = 0x40;
constexpr std::uint32_t kNameOnly = 0x80;
constexpr std::uint32_t kNoSpaces = 0x100;
constexpr std::uint32_t kRightAligned = 0x200;
constexpr std::uint32_t kHitAnywhere = 0x400;
constexpr std::uint32_t kEnterSubmits = 0x800;
} // namespace TextFlag

/// Virtual-key codes that text fields read, as `CElement::kSpecialKey` plus the code.
namespace TextKey {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kEnd = CElement::kSpecialKey + 0x23;
constexpr int kHome = CElement::kSpecialKey + 0x24;
constexpr int kLeft = CElement::kSpecialKey + 0x25;
constexpr int kUp = CElement::kSpecialKey + 0x26;
constexpr int kRight = CElement::kSpecialKey + 0x27;
constexpr int kDown = CElement::kSpecialKey + 0x28;
constexpr int kInsert = CElement::kSpecialKey + 0x2D;
constexpr int kDelete = CElement::kSpecialKey + 0x2E;
} // namespace TextKey

class CTextElement : public CElement {
public:
    CTextElement(int elementId, int atX, int atY, int w, int h, int colour, std::uint32_t flags);

    CUnicodeString GetText() const override { return text; }
    int GetTextLength() const override { return static_cast<int>(text.size()); }
    int GetMin() const override { return min; }
    int GetValue() const override { return UniStrToIntAfterSpaces(text); }
    int GetMax() const override { return max; }
    void SetMin(int m) override;
    void SetMax(int m) override;
    void SetValue(int v) override;
    void SetValueClamped(int v) override;
    void SetRange(int newMin, int v, int newMax) override;
    void SetValueFromText(std::u16string_view t) override;
    std::optional<CElementValue> CreateValue() const override;
    std::string FormatValueMessage() const override { return Format("set:%d:%d:%d", min, value, max); }
    void Draw(const std::optional<Rect>& clip) override;
    /// Parses the text, cuts it to min..max, and shows and broadcasts the cut number when that changed it.
    void ClampAndBroadcast();

    virtual void SetTextFlags(std::uint32_t flags)
    {
        textFlags = flags;
        MarkForRender();
    }
    virtual void SetFont(int slot) = 0;
    virtual void Render() = 0;

    void SetColor(int newColour)
    {
        colour = static_cast<Pixel>(newColour | 0x8000);
        MarkForRender();
    }
    void SetOutlineColor(int outline)
    {
        outlineColour = outline == 0 ? Pixel{0} : static_cast<Pixel>(outline | 0x8000);
        MarkForRender();
    }
    void SetStyle(std::uint32_t bits)
    {
        style = bits;
        MarkForRender();
    }
    std::uint32_t GetStyle() const { return style; }
    void MarkForRender();

    std::uint32_t textFlags = 0;
    bool rendered = false;
    Pixel colour = 0x8000;
    std::uint32_t style = 0;
    int font = 1;
    Pixel outlineColour = 0;

protected:
    void ApplyOutline();
};

class CSimpleText : public CTextElement {
public:
    CSimpleText(int elementId, int atX, int atY, int w, int h, int colour, std::uint32_t flags);
    void SetDisplayText(std::u16string_view t) override;
    void Refresh() override { MarkForRender(); }
    void SetValueFromText(std::u16string_view t) override;
    bool HitTest(int /*px*/, int /*py*/, bool /*force*/) override { return false; }
    CElement* FindDeepestAt(int, int, const CElement*, bool, bool) override { return nullptr; }
    void SetFont(int slot) override;
    void SetRotation(int quarterTurns);
    void Render() override;

    int rotation = 0;
};

struct TextPosition {
    int column = -1;
    int line = -1;
    bool operator==(const TextPosition&) const = default;
    bool IsValid() const { return column >= 0 && line >= 0; }
};

class CTextArea : public CTextElement {
public:
    static constexpr int kDefaultMaxLength = 900;
    static constexpr int kMaxLineLength = 30000;
    static constexpr int kMaxSingleLine = 100;
    static constexpr int kLineStep = 18;

    CTextArea(int elementId, int atX, int atY, int w, int h, int colour, std::uint32_t flags);

    bool Matches(const CElement* other) const override;
    bool ForwardsValueTo(const CElement* /*child*/) const override { return true; }
    void SetDisplayText(std::u16string_view t) override { SetText(t); }
    void SetValue(int v) override;
    void Refresh() override { MarkForRender(); }
    void SetRange(int newMin, int v, int newMax) override;
    void SetValueFromText(std::u16string_view t) override;
    void OnLeftDown(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool OnKey(int code) override { return OnChar(code); }
    void OnFocusGained() override { MarkForRender(); }
    void OnFocusLost() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    std::optional<CElementValue> CreateValue() const override;
    bool AcceptsEvent(ElementEvent event) const override
    {
        return event == ElementEvent::kReference || event == ElementEvent::kLeftDrag;
    }
    bool HitTest(int px, int py, bool force) override;
    void SetFont(int slot) override;
    void Render() override;

    virtual bool OnChar(int code);
    /// The default keyboard focus takes only an editable field.
    bool CanTakeDefaultFocus() const { return (textFlags & TextFlag::kEditable) != 0; }

    void SetText(std::u16string_view t);
    void SetScrollOffset(int pixels);
    void ScrollToTop() { SetScrollOffset(0); }
    void MoveCursorToEnd();
    void SetLinkColor(int linkColour);
    void SetMaxLength(int length) { maxLength = length; }

    const std::vector<CUnicodeString>& Lines() const { return lines_; }
    TextPosition Caret() const { return caret_; }
    TextPosition SelectionEnd() const { return selection_; }
    void SetCaret(TextPosition caret, TextPosition selectionEnd);
    /// What a player typed, with '<' and '>' as they look.
    CUnicodeString PlainText() const;
    /// The serialised text the length test counts: with the document header unless the text is plain.
    CUnicodeString SerialisedText() const;
    const CUnicodeString& Clipboard() const { return clipboard_; }

    /// Shown in place of the first `leadLength` characters of the first line, which the caret never goes before.
    CUnicodeString leadText;
    int leadLength = 0;
    Pixel linkColour;
    int leftInset = 0;
    int topInset = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    /// The height of the whole text as the last render laid it out.
    int laidOutHeight = 0;
    int scrollOffset = 0;
    int maxScroll = 1;
    int maxLength = kDefaultMaxLength;
    WeakHandle<CElement> scrollBar;

protected:
    bool IsEditable() const { return (textFlags & TextFlag::kEditable) != 0; }
    void TextChanged();
    /// The document as drawn: what `Render` and the caret lookups use.
    CHtmlText MakeDocument() const;
    Rect ContentRect() const;
    void ParseText();
    void KeepCaretInView();

private:
    /// What a key did: whether it was taken, and whether the caret must be kept in view and the text redrawn.
    enum class KeyOutcome { kIgnored, kConsumed, kSettled, kEdited, kRefused };
    bool CancelEditing();
    KeyOutcome ApplyKey(int code, bool shift);
    KeyOutcome DeleteBackwards();
    KeyOutcome BreakLineOrSubmit();
    KeyOutcome MoveCaret(int code, bool shift);
    void MoveSelectionLine(int step);
    KeyOutcome PasteClipboard(bool shift);
    KeyOutcome TypeCharacter(int code);
    bool InsertAtCaret(std::u16string_view insert);
    bool DeleteSelection(bool cut);
    void DeleteAtCaret();
    bool HasSelection() const { return caret_ != selection_ && caret_.IsValid() && selection_.IsValid(); }
    TextPosition StepLeft(TextPosition at) const;
    TextPosition StepRight(TextPosition at) const;
    int DisplayIndex(TextPosition at) const;
    int LeadShownLength(std::size_t line) const;
    std::size_t LeadStoredLength(std::size_t line) const;
    TextPosition FromDisplayIndex(int index) const;
    std::optional<TextPosition> PositionAt(Point local) const;
    bool IsCharAllowed(char16_t c) const;
    bool HasRoomFor(int count) const;
    void FollowLink(Point local);
    /// While a target cursor is up, a press on a window that shows a world object picks that object.
    bool TargetShownObject();
    void ShowSelectionReversed(CHtmlText& document, const Rect& content);
    void MakeScrollBarIfNeeded(int documentHeight);

    std::vector<CUnicodeString> lines_{CUnicodeString()};
    TextPosition caret_;
    TextPosition selection_;
    CUnicodeString clipboard_;
};

class CRolloverTextArea : public CTextArea {
public:
    CRolloverTextArea(int elementId, int atX, int atY, int w, int h, int colour, int capacityChars,
                      std::uint32_t flags);
    void SetDisplayText(std::u16string_view t) override;
    void Render() override;
    /// False when the text alone is too long for the pane; nothing is appended then.
    bool AppendText(std::u16string_view line, bool addBreak, bool raw);
    void AppendColorTag(HueId hue);

    int capacity = 0;
    CUnicodeString buffer;
    bool atBottom = true;
};

class CKeyTextArea : public CTextArea {
public:
    CKeyTextArea(int elementId, int atX, int atY, int w, int h, int colour, std::uint32_t flags);
    bool OnKey(int code) override;

    std::uint16_t virtualKey = 0;
    std::uint32_t keyData = 0;
};

/// Key names shown by key fields, from the one key table of the platform.
CUnicodeString GetKeyName(int code);
