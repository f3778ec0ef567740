/*
 * Puts a scrolling text log and its scroll bar inside a tiled border, and builds a pop-up menu on
 * that frame. Once attached, the log and the bar keep each other up to date, so the frame just
 * places them. The menu adds its labels first, because its size is worked out from them, and
 * passes a clicked line on to `onChosen`.
 */
#include "client2d/ui/controls/list_control.h"

#include "pixels/gump_background.h"
#include "settings/chat_settings.h"

namespace {

constexpr int kMostVisibleLabels = 11;

int ArrowHeight()
{
    return GetGumpArtSize(kScrollDownArts.up).height;
}

} // namespace

Size GetBorderThickness()
{
    return {GetGumpArtSize(kVerticalBorderArt).width, GetGumpArtSize(kHorizontalBorderArt).height};
}

void DrawTiledBorder(Surface canvas)
{
    const auto [left, top, right, bottom] = canvas.Clip();
    const auto [side, edge] = GetBorderThickness();
    TileGumpArtRect(canvas, {left, top, right, top + edge}, kHorizontalBorderArt);
    TileGumpArtRect(canvas, {left, bottom - edge, right, bottom}, kHorizontalBorderArt);
    // The sides fit between the top and bottom strips, which own the corners.
    TileGumpArtRect(canvas, {left, top + edge, left + side, bottom - edge}, kVerticalBorderArt);
    TileGumpArtRect(canvas, {right - side, top + edge, right, bottom - edge}, kVerticalBorderArt);
}

CBorderedLog::CBorderedLog(Point at, TextLogOptions options)
    : CControl(at), log_(Add<CTextLogControl>({}, Size{}, options)), bar_(Add<CScrollBarControl>())
{
    log_.AttachScrollBar(bar_);
}

void CBorderedLog::Resize(Size size)
{
    const auto [side, edge] = GetBorderThickness();
    const int barWidth = CScrollBarControl::BarWidth();
    SetSize(size);
    bar_.SetBounds({side, edge}, size.height - 2 * edge);
    log_.SetBounds({side + barWidth, edge}, {size.width - 2 * side - barWidth, size.height - 2 * edge});
    // `SetBounds` has just scrolled the log to its end; a resized one starts at its first line
    // instead.
    log_.SetScrollOffset(0);
}

void CBorderedLog::ShowNewestIn(const Rect& bounds)
{
    MoveTo(bounds.Origin());
    Resize(bounds.GetSize());
    log_.SetScrollOffset(log_.Excess());
}

CListControl::CListControl(Point at, std::span<const CUnicodeString> labels, int background)
    : CBorderedLog(at, {.listMode = true, .background = background})
{
    int widest = 0;
    for (const CUnicodeString& label : labels) {
        Log().AddLine({label, static_cast<Pixel>(ChatSettings::Get().chatColorMenuOption)});
        // `GetTextWidth` measures the newest line, so it has to follow each `AddLine`.
        widest = std::max(widest, Log().GetTextWidth());
    }
    Log().onLineClicked = [this](const CUnicodeString& label) { Notify(onChosen, label); };

    const auto [side, edge] = GetBorderThickness();
    const int rows = std::min(static_cast<int>(labels.size()), kMostVisibleLabels);
    // Even a single row leaves room for both arrows and the thumb. With 20 labels the rows ask for
    // 11 * 18 = 198 pixels, and the rest is scrolled to.
    const int shortestBar = GetGumpArtSize(kScrollThumbArt).height + 2 * ArrowHeight();
    Resize({widest + 2 * side + CScrollBarControl::BarWidth(),
            2 * edge + std::max(rows * CTextLogControl::kLineHeight, shortestBar)});
}

void CListControl::FitToParent()
{
    if (Parent() == nullptr)
        return;
    const Size fitted{std::min(Width(), Parent()->Width()),
                      std::min(Height(), Parent()->Height() - ArrowHeight() - GetBorderThickness().height)};
    // An unchanged size is left alone, since `Resize` would scroll the menu back to the top.
    if (fitted != GetSize())
        Resize(fitted);
}
