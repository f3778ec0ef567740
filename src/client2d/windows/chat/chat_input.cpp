/*
 * Puts a one-line text log inside a tiled border and passes what is entered to the owner's `send`.
 * The owner's layout calls `TakeFootOf` first and shares out the rectangle that it returns.
 */
#include "client2d/windows/chat/chat_input.h"

#include "client2d/ui/controls/list_control.h"
#include "settings/chat_settings.h"

CChatInput::CChatInput(std::function<void(const CUnicodeString&)> send)
    : line_(Add<CTextLogControl>(
          {}, Size{},
          TextLogOptions{.wrap = true, .lineLimit = 1, .background = ChatSettings::Get().chatColorInputBackground}))
{
    line_.AddLine({.colour = static_cast<Pixel>(ChatSettings::Get().chatColorInput)});
    line_.onTextEntered = [send = std::move(send)](const CUnicodeString& text) {
        if (!text.empty())
            send(text);
        return true;
    };
}

Rect CChatInput::TakeFootOf(const Rect& area)
{
    constexpr int kGap = 4;
    const auto [side, edge] = GetBorderThickness();
    SetSize({area.Width(), CTextLogControl::kLineHeight + 2 * edge});
    MoveTo({area.left, area.bottom - Height()});
    line_.SetBounds({side, edge}, {Width() - 2 * side, CTextLogControl::kLineHeight});
    // With a height of 20 in an area that ends at 200, the line starts at 180 and the rest ends at
    // 176.
    return {area.left, area.top, area.right, Position().y - kGap};
}

void CChatInput::BeginLine(CUnicodeString text)
{
    line_.SetText(std::move(text));
    line_.Focus();
}

void CChatInput::OnLButtonDown(Point)
{
    Window().BringToFront();
    line_.Focus();
}

void CChatInput::Paint(Surface canvas)
{
    DrawTiledBorder(canvas);
}
