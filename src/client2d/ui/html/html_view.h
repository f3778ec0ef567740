// The control that shows a rich text, with a background, a scroll bar and links, or lets the player edit a plain one.
#pragma once

#include "client2d/ui/controls/scroll_bar.h"
#include "pixels/html/html_text.h"

/// What all views share.
struct HtmlViews : Singleton<HtmlViews> {
    CUnicodeString clipboard;
    Size lastSize{300, 170};    ///< After a view was resized by hand.
    Point lastPosition{10, 10}; ///< After one was moved.
    std::function<void(const CUnicodeString& href)> followHelpLink;
    GumpAction onAnyPress; ///< Before a press on any view is handled.
};

class CHtmlView : public CControl {
public:
    /// `viewFlags` are `HtmlFlag`s. Without `ReadOnly` the view is an editor, which wants `PlainText`.
    CHtmlView(Point at, Size size, unsigned viewFlags);

    void SetBounds(Point at, Size size);
    void SetText(std::u16string_view text, Pixel colour = kOpaqueBlack);
    /// Of the text that was last set.
    void SetLinkColour(Pixel colour) { document_.SetLinkColour(colour); }
    /// What an editor holds now.
    const CUnicodeString& GetText() const { return document_.Document().runs.front().text; }
    int ScrollPosition() const { return scroll_; }

    /// Puts the caret at the start and takes the keyboard.
    void BeginEditing();
    void InsertText(std::u16string_view text);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnMouseWheel(Point at, int notches) override;
    void OnChar(char16_t code) override;
    void OnFocusLost() override;

    // Call `Redraw` after changing `highlighted`.
    bool highlighted = false;
    bool placeholder = true; ///< An editor's text is a hint, and goes with the first click.
    bool tabToParent = false;
    bool movable = false;
    bool resizable = false; ///< By dragging with Shift.
    GumpAction onClick;     ///< With `HtmlFlag::Clickable`.
    GumpAction onEdited;
    /// Only a staff view sets this: elsewhere a link must not be able to send a command.
    std::function<void(const CUnicodeString& command)> onInternalLink;

protected:
    void Paint(Surface canvas) override;

private:
    enum class Drag { None, Moving, Resizing };

    bool Has(unsigned anyFlag) const { return (flags_ & anyFlag) != 0; }
    bool IsEditable() const { return !Has(HtmlFlag::ReadOnly); }
    /// The window must not hear of such a drag, or it would move the text along with the mouse.
    bool DragSelects() const { return IsEditable() && TextRect().Contains(pressedAt_); }
    int TextLength() const { return static_cast<int>(GetText().size()); }
    GumpArtId BackgroundArt(int piece) const;
    int InnerWidth() const;
    Rect TextRect() const;
    void PaintBackground(Surface canvas) const;

    int ScrollRange();
    void ScrollTo(int position);
    void ScrollToCaret();
    void Follow(const LinkAction& link);
    void ResizeByDrag(Point at);

    void DropPlaceholder();
    void PointAt(Point at, bool extend);
    void MoveCaret(char16_t key, bool extend);
    std::optional<int> IndexAfterKey(char16_t key, int from) const;
    void Edit(char16_t code, bool shift);
    void DeleteSelection(bool cut);
    void DeleteCharAtCaret();

    unsigned flags_;
    CHtmlText document_;
    CScrollBarControl* scrollBar_ = nullptr;
    int scroll_ = 0;
    int scrollRange_ = 0; ///< As of the last painting.
    HtmlSelection selection_;
    Drag drag_ = Drag::None;
    Point pressedAt_;
};
