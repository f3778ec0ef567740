/*
 * Shows an arrow for a target tile, kept within the game view. Draw calls Refresh first, so place,
 * picture and blink are worked out anew on every draw, and the blink runs at the pace of drawing.
 * Clicks are only reported, by button; the arrow goes when ShowPointer is called again.
 */
#include "client3d/windows/game/hud/quest_pointer.h"

#include <algorithm>

#include "client3d/ui/interface_manager.h"
#include "pixels/gump_art.h"
#include "pixels/primitives.h"
#include "world/quest_arrow.h"

namespace {

constexpr int kBlinkPeriod = 13;
constexpr int kBlinkLitAfter = 10;
constexpr HueId kBlinkHue = 34;

} // namespace

CPointer::CPointer(TilePoint tile, int arrowKind) : target(tile), kind(arrowKind)
{
    description = "element : pointer";
    // Every kind has the one set of arrows.
    const Size size = GetGumpArtSize(kArrowArt);
    width = size.width;
    height = size.height;
    CreateBuffer();
    ::DrawGumpArt(Pixels(), {}, kArrowArt, CopyPixelRow());
}

void CPointer::Refresh()
{
    const InterfaceHost& host = Host();
    Point screen = host.TileToScreen(target).value_or(Point{x, y});
    if (const CElement* view = Interface().gameViewElement) {
        const Point origin = view->ScreenPosition();
        const Size viewSize = host.GameViewSize();
        screen += origin;
        // Stays within the view: with the view at 100, 800 wide, and an arrow 40 wide, x lies
        // between 100 and 860.
        screen.x = std::min(std::max(screen.x, origin.x), origin.x + viewSize.width - width);
        screen.y = std::min(std::max(screen.y, origin.y), origin.y + viewSize.height - height);
    }
    MoveBy(screen.x - x, screen.y - y);
    // The counter runs from 0 to 13 and the hue shows at 11, 12 and 13, so for three draws in
    // fourteen.
    if (blinking && ++blinkCounter > kBlinkPeriod)
        blinkCounter = 0;
    const bool lit = blinking && blinkCounter > kBlinkLitAfter;
    // Wiped first, so nothing of the last arrow remains when the art for the target changes.
    Pixels().Fill({0, 0, width, height}, 0);
    ::DrawGumpArt(Pixels(), {}, GetQuestArrowArt(target), lit ? HuePixelRow(kBlinkHue) : CopyPixelRow());
    drawn = false;
    Invalidate();
}

void CPointer::OnLeftClick(int /*px*/, int /*py*/)
{
    SendPointerGumpClick(PointerButton::Left);
}

bool CPointer::OnRightClick(int /*px*/, int /*py*/)
{
    SendPointerGumpClick(PointerButton::Right);
    return true;
}

void CPointer::Draw(const std::optional<Rect>& clip)
{
    Refresh();
    CElement::Draw(clip);
}

void ShowPointer(TilePoint tile, int kind)
{
    for (CElement* e = Interface().topFront; e != nullptr;) {
        // Read before the close, which may take the element out of the chain.
        CElement* next = e->NextSibling();
        if (e->Is<CPointer>())
            CloseElement(e);
        e = next;
    }
    if (kind != 0)
        CElement::Adopt(nullptr, std::make_unique<CPointer>(tile, kind));
}
