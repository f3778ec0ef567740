/*
 * Lets the player pick a hue from a grid and see it in a sample below. OK stores the grid's hue in
 * picked_ before it closes the window, while Cancel just closes it, so the answer given in OnClose
 * is empty unless OK was clicked.
 */
#include "client2d/windows/game/questions/hue_gump.h"

#include "client2d/windows/login/creation/hue_control.h"
#include "client2d/windows/window_kinds.h"
#include "data/hues.h"

namespace {

constexpr Point kPlace{100, 100};
constexpr int kWidth = 320;
constexpr Size kSwatchesSize{280, 250};
constexpr Size kSampleSize{100, 22};
constexpr int kSampleGap = 8;

} // namespace

CHueGump::CHueGump(HueId initial, Answer answer)
    : CParchmentWindow(kPlace, kWidth, u"Choose a colour"), answer_(std::move(answer)),
      grid_(Add<CHueControl>({kMargin, ContentTop()}, kSwatchesSize, HuePalette::Cloth))
{
    kind = WindowKind::HuePicker;
    grid_.Choose(initial);
    grid_.hidesOnRelease = false;
    grid_.onChanged = [this] { Redraw(); };
    const auto accept = [this] {
        picked_ = grid_.ChosenHue();
        Close();
    };
    EndAt(ContentTop() + kSwatchesSize.height, {{kOkayButtonArts, accept}, {kCancelButtonArts, [this] { Close(); }}});
}

void CHueGump::Paint(Surface canvas)
{
    CParchmentWindow::Paint(canvas);
    const Rect sample = Rect::At({kMargin, ContentTop() + kSwatchesSize.height + kSampleGap}, kSampleSize);
    canvas.Fill(sample, kInkColour);
    // The sample is filled one pixel smaller on each side, 98 by 20, which leaves the ink below it
    // as a frame.
    canvas.Fill(sample.Grown(-1), GetHue(grid_.ChosenHue()).colours.front());
}
