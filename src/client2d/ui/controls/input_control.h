// Text and number fields. Tab, Enter and Escape go to the parent's `OnTab`, `OnEnter` and `OnEscape`.
#pragma once

#include "client2d/ui/click_tracker.h"
#include "client2d/ui/controls/hover_gump.h"
#include "client2d/ui/gump_font.h"

enum class InputMode {
    Text,
    Number,
    Picker, ///< Text; while it is not focusable a press calls `onPicked`.
};

enum class InputFilter { Any, NameCharacters, LettersAndDigits };

/// 0 is no art.
struct InputArts {
    GumpArtId normal = 0;
    GumpArtId disabled = 0;
    GumpArtId empty = 0;
    GumpArtId hover = 0;
    GumpArtId selected = 0;
};

struct InputOptions {
    InputMode mode = InputMode::Text;
    std::uint32_t maximum = 30; ///< Characters, or the largest number.
    GumpFont font = GumpFont::Ascii(1);
    bool focusable = true;
    bool disabled = false;
    bool centred = false;
    bool password = false;
    InputFilter filter = InputFilter::Any;
    bool multiLine = false;
    bool fixedWidth = false; ///< Refuses what does not fit instead of scrolling.
    Point margin{3, 2};      ///< Left and top.
};

class InputControl : public CHoverGump {
public:
    /// On art. A `width` stretches it as a three-piece bar.
    InputControl(Point at, InputArts arts, InputOptions options, int width = 0);
    /// Without a background.
    InputControl(Point at, Size size, InputOptions options);

    const CUnicodeString& WideText() const { return text_; }
    std::string Text() const { return UniStrToAscii(text_); }
    /// These put the caret at the end and tell nobody. `maximum` limits only what is typed.
    void SetText(CUnicodeString text);
    void SetText(std::string_view text) { SetText(UniStrFromAscii(text)); }
    /// The value of a number field; for the others, the id of what their text names.
    std::uint32_t Number() const { return number_; }
    void SetNumber(std::uint32_t number);
    /// Takes an entry of a list as if the player had entered it.
    void Choose(std::uint32_t id, CUnicodeString name);

    const InputOptions& Options() const { return options_; }
    /// For changing them: `field.Edit().disabled = true`.
    InputOptions& Edit();
    void SetSelected(bool selected);
    /// Takes the keyboard, with the caret at the end.
    void Focus();

    void OnChar(char16_t code) override;
    bool OnKeyDown(int virtualKey, int scanCode) override;
    void OnFocusLost() override;
    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseLeave() override;

    GumpAction onChanged;
    GumpAction onPressed;
    GumpAction onPicked;
    GumpAction onDoubleClick;
    /// When set, the field takes raw keys instead of text.
    std::function<void(int virtualKey, int scanCode)> onRawKey;

protected:
    void Paint(Surface canvas) override;
    virtual void PaintBackground(Surface canvas);
    virtual GumpFont ShownFont() const { return options_.font; }

    bool selected_ = false;

private:
    CUnicodeString ShownText() const;
    Rect TextRect() const;
    GumpArtId BackgroundArt() const;
    void PaintCentred(Surface canvas, const CUnicodeString& text) const;
    void PaintCaret(Surface canvas, const CUnicodeString& text) const;
    void EditNumber(char16_t code);
    void EditText(char16_t code);
    void Type(char16_t character);
    bool Accepts(char16_t character) const;
    bool Fits() const;
    void MoveCaret(int caret);
    void PlaceCaret(Point at);

    InputOptions options_;
    InputArts arts_;
    bool stretched_ = false;
    CUnicodeString text_;
    std::uint32_t number_ = 0;
    int caret_ = 0;
    int firstVisible_ = 0;
    ClickTracker clicks_;
};

/// The field of the login screens: in a frame, with hues for hovering and selection and an icon at its right.
class CFramedInputControl : public InputControl {
public:
    CFramedInputControl(Point at, Size size, InputOptions options) : InputControl(at, size, options) {}

    HueId hoverHue = 0;
    HueId selectedHue = 0;
    GumpArtId icon = kNoGumpArt;

protected:
    void Paint(Surface canvas) override;
    void PaintBackground(Surface canvas) override;
    GumpFont ShownFont() const override;
};

/// A field becomes a Unicode one by its font: `{.font = GumpFont::UnicodeHued(1, 902)}`.
using UnicodeInputControl = InputControl;
