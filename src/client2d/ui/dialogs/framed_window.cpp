/*
 * Lays out a fixed-width prompt from top to bottom in its constructor: the message, one or two
 * input rows, then the buttons, with the height following from where the last row ends. The
 * confirm button and a text entry in either input both go through `Confirm`, which only sets a
 * flag and closes. `OnClose` then picks the callback by that flag, so closing in any other way
 * counts as cancelling.
 */
#include "client2d/ui/dialogs/framed_window.h"

#include "client2d/ui/controls/list_control.h"
#include "pixels/gump_background.h"
#include "settings/chat_settings.h"

namespace {

constexpr int kWidth = 200;
constexpr int kRowHeight = CTextLogControl::kLineHeight;
constexpr ButtonArts kCancelArts{2708, 2709};
constexpr ButtonArts kConfirmArts{2714, 2715};
constexpr Pixel kMessageColour = 0x7C1F;
constexpr Pixel kLabelColour = 0x7FE0;

} // namespace

CFramedWindow::CFramedWindow(CUnicodeString message, CUnicodeString firstLabel,
                             std::optional<CUnicodeString> secondLabel)
{
    const auto [side, edge] = GetBorderThickness();
    int y = edge;
    // Notes where the separator goes and moves `y` past it. With an edge of 4, a row of 16 at y =
    // 4 puts the separator at 20 and the next row at 24.
    const auto endRow = [this, &y, gap = edge](int height) {
        separators_.push_back(y + height);
        y += height + gap;
    };

    CTextLogControl& text = AddText({side, y}, std::move(message), kMessageColour);
    text.SetBounds(text.Position(), {text.Width(), text.GetLineHeight()});
    endRow(text.Height());
    first_ = &AddInput(y, std::move(firstLabel));
    endRow(kRowHeight);
    if (secondLabel) {
        second_ = &AddInput(y, std::move(*secondLabel));
        endRow(kRowHeight);
    }

    auto& cancel = Add<CButtonGump>({}, kCancelArts, [this] { Close(); });
    auto& confirm = Add<CButtonGump>({}, kConfirmArts, [this] { Confirm(); });
    cancel.MoveTo({kWidth - side - cancel.Width(), y});
    confirm.MoveTo({cancel.Position().x - confirm.Width(), y});
    SetSize({kWidth, y + cancel.Height() + edge});
}

/// One row, from `at` to the right border.
CTextLogControl& CFramedWindow::AddText(Point at, CUnicodeString text, Pixel colour)
{
    auto& log = Add<CTextLogControl>(
        at, Size{kWidth - GetBorderThickness().width - at.x, kRowHeight},
        TextLogOptions{.wrap = true, .lineLimit = 1, .background = ChatSettings::Get().chatColorDialogBackground});
    log.AddLine({std::move(text), colour});
    return log;
}

CTextLogControl& CFramedWindow::AddInput(int y, CUnicodeString label)
{
    constexpr int kLabelGap = 4;
    CTextLogControl& caption = AddText({GetBorderThickness().width, y}, std::move(label), kLabelColour);
    // Shrinks the caption from the full row to its text, because the input starts at its right end
    // and takes what is left.
    caption.SetBounds(caption.Position(), {caption.GetTextWidth() + kLabelGap, kRowHeight});
    CTextLogControl& input = AddText({caption.Position().x + caption.Width(), y}, {}, kWhite);
    input.onTextEntered = [this](const CUnicodeString&) {
        Confirm();
        return false;
    };
    return input;
}

void CFramedWindow::Paint(Surface canvas)
{
    for (const int y : separators_)
        TileGumpArtRect(canvas, {0, y, Width(), y + GetBorderThickness().height}, kHorizontalBorderArt);
    DrawTiledBorder(canvas);
}

void CFramedWindow::OnOpened()
{
    Centre();
    first_->Focus();
}

void CFramedWindow::OnLButtonDown(Point)
{
    BringToFront();
}

// A release at or above the bottom of the first input focuses that one, anything lower the second.
// With a single input, every release focuses it.
void CFramedWindow::OnLButtonUp(Point at)
{
    (second_ == nullptr || at.y <= first_->Position().y + first_->Height() ? first_ : second_)->Focus();
}

void CFramedWindow::Confirm()
{
    // Must be set before `Close`, which runs `OnClose` at once.
    confirmed_ = true;
    Close();
}

void CFramedWindow::OnClose()
{
    if (confirmed_)
        Notify(onConfirmed, first_->GetText(), second_ != nullptr ? second_->GetText() : CUnicodeString());
    else
        Notify(onCancelled);
}
