/*
 * Sets a wrapped, centred text and two buttons over a tiled background, with the buttons at the
 * two ends of the bottom margin. Only the confirm button runs the callback given to the
 * constructor.
 */
#include "client2d/ui/dialogs/text_window.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/pieces/pictures.h"
#include "pixels/gump_background.h"

namespace {

constexpr GumpArtId kBackgroundArt = 4001;
constexpr ButtonArts kConfirmArts{.up = 249, .down = 248, .over = 247};
constexpr ButtonArts kCancelArts{.up = 243, .down = 241, .over = 242};
constexpr Size kSmallest{150, 100};
constexpr int kMargin = 22;

} // namespace

CTextWindow::CTextWindow(Point at, Size size, CUnicodeString text, GumpAction onConfirmed)
    : CGump(at, Size{std::max(size.width, kSmallest.width), std::max(size.height, kSmallest.height)})
{
    hitShape = HitShape::Rectangle;
    // The smallest window, 150 by 100, leaves 106 by 56 for text and buttons.
    const Rect inside = LocalRect().Grown(-kMargin);
    Add<CLabelGump>(inside.Origin(), std::move(text), GumpFont::Unicode(1),
                    LabelLayout{.width = inside.Width(), .centred = true});

    const Size button = GetGumpArtSize(kCancelArts.up);
    const int row = inside.bottom - button.height;
    // Closes first, so the callback finds the question already gone. The button that owns the
    // callback is freed only later.
    Add<CButtonGump>({inside.left, row}, kConfirmArts, [this, onConfirmed = std::move(onConfirmed)] {
        Close();
        Notify(onConfirmed);
    });
    Add<CButtonGump>({inside.right - button.width, row}, kCancelArts, [this] { Close(); });
}

void CTextWindow::Paint(Surface canvas)
{
    TileGumpArt(canvas, kBackgroundArt);
}
