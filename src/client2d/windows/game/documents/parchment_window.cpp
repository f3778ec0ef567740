/*
 * Lays out a sheet in two steps. The constructor knows only the width, so it leaves the height at
 * zero and works out where content may begin; `EndAt` adds the buttons and sets the final height
 * once the content is placed.
 */
#include "client2d/windows/game/documents/parchment_window.h"

#include "client2d/ui/pieces/pictures.h"
#include "pixels/gump_background.h"

namespace {

constexpr int kHeadingTop = 14;
constexpr int kGap = 8;
constexpr int kButtonRowDepth = 40;
constexpr Pixel kRuleColour = Rgb555(20, 15, 8);

} // namespace

CParchmentWindow::CParchmentWindow(Point at, int width, CUnicodeString heading) : CWindowGump(at, Size{width, 0})
{
    const CGump& label = Add<CLabelGump>({kMargin, kHeadingTop}, std::move(heading), kHeadingFont,
                                         LabelLayout{.width = ContentWidth(), .centred = true});
    // A heading 20 high gives 14 + 20 + 16 = 50; `Paint` draws the rule at 42, in the middle of
    // the gap.
    contentTop_ = kHeadingTop + label.Height() + 2 * kGap;
}

void CParchmentWindow::EndAt(int contentBottom, const std::vector<std::pair<ButtonArts, GumpAction>>& buttons)
{
    int right = Width() - kMargin;
    for (const auto& [arts, action] : buttons) {
        // Moves left by the button's width first, since `right` is the edge where the button must
        // end.
        right -= GetGumpArtSize(arts.up).width;
        Add<CButtonGump>({right, contentBottom + kGap}, arts, action);
        right -= kGap;
    }
    SetSize({Width(), contentBottom + kGap + kButtonRowDepth});
}

void CParchmentWindow::Paint(Surface canvas)
{
    DrawGumpArtFrame(canvas, kParchmentFrameArt, FrameDecorations::None);
    canvas.Fill(Rect::At({kMargin, contentTop_ - kGap}, {ContentWidth(), 1}), kRuleColour);
}
