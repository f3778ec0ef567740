/*
 * Makes four strips that frame the game view and move it when dragged. Each strip works out its
 * own place from the game window's rectangle in `Update`, so a drag only has to set the game
 * window's offset, and the strips and the view follow by themselves. Dragging any of the four
 * moves the view; none changes its size.
 */
#include "client2d/windows/game/view/game_area_edges.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/window_kinds.h"
#include "net/session_state.h"
#include "pixels/gump_background.h"
#include "settings/display_settings.h"
#include "settings/game_window.h"

namespace {

constexpr GumpArtId kHorizontalEdgeArt = 2700;
constexpr GumpArtId kVerticalEdgeArt = 2701;

} // namespace

// Hidden until the first `Update` finds the world shown and resizing allowed.
CGameAreaEdgeGump::CGameAreaEdgeGump(Side side) : side_(side)
{
    permanent = true;
    kind = WindowKind::GameView;
    keptBelowMenuBar = false;
    hitShape = HitShape::Rectangle;
    closable = false;
    visible = false;
}

// Top and bottom reach over the corners, and the sides fill only the height between them. With a
// view from x = 100 to 900 and sides 10 wide, the top runs from 90 to 910 and the left side from
// 90 to 100.
Rect CGameAreaEdgeGump::GetPlace() const
{
    const Rect view = GetGameWindowRect();
    const int width = GetGumpArtSize(kVerticalEdgeArt).width;
    const int height = GetGumpArtSize(kHorizontalEdgeArt).height;
    switch (side_) {
    case Side::Top:
        return {view.left - width, view.top - height, view.right + width, view.top};
    case Side::Bottom:
        return {view.left - width, view.bottom, view.right + width, view.bottom + height};
    case Side::Left:
        return {view.left - width, view.top, view.left, view.bottom};
    default:
        return {view.right, view.top, view.right + width, view.bottom};
    }
}

void CGameAreaEdgeGump::Update()
{
    visible = IsInWorld() && DisplaySettings::Get().allowWindowResize;
    if (const Rect place = GetPlace(); place != ScreenRect()) {
        MoveTo(place.Origin());
        SetSize(place.GetSize());
    }
}

void CGameAreaEdgeGump::Paint(Surface canvas)
{
    TileGumpArtRect(canvas, LocalRect(),
                    side_ == Side::Top || side_ == Side::Bottom ? kHorizontalEdgeArt : kVerticalEdgeArt);
}

void CGameAreaEdgeGump::OnLButtonDown(Point at)
{
    // Kept in screen coordinates, because the strip itself moves during the drag and its local
    // points move with it.
    grip_ = LocalToScreen(at) - GetGameWindowOffset();
}

void CGameAreaEdgeGump::OnMouseDrag(Point at)
{
    if (!grip_)
        return;
    const Point wanted = LocalToScreen(at) - *grip_;
    const Size screen = GumpManager::Get().screenSize;
    const Size view = GetGameWindowSize();
    // The lower bound is applied last, so it wins when the view is larger than the screen. On a
    // screen 1000 wide a view of 800 stops at x = 200; a view of 1200 would get -200 and is put at
    // 0.
    SetGameWindowOffset({std::max(std::min(wanted.x, screen.width - view.width), 0),
                         std::max(std::min(wanted.y, screen.height - view.height), 0)});
}

void CreateGameAreaEdges()
{
    using enum CGameAreaEdgeGump::Side;
    for (const auto side : {Top, Bottom, Left, Right})
        OpenGump<CGameAreaEdgeGump>(side);
}
