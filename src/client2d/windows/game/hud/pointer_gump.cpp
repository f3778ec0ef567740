/*
 * Keeps the quest arrow over its tile and makes it blink. Each Update moves the blink on by a
 * frame, picks the art for the tile and places the arrow inside the game window. Clicks are
 * reported with the button used.
 */
#include "client2d/windows/game/hud/pointer_gump.h"

#include "client2d/view/frame/viewport.h"
#include "client2d/windows/game/hud/menu_bar.h"
#include "net/session_state.h"
#include "settings/game_window.h"
#include "world/quest_arrow.h"

namespace {

// In frames.
constexpr int kBlinkPeriod = 14;
// Frames 11 to 13 of each 14 are lit.
constexpr int kFirstLitFrame = 11;
constexpr HueId kLitHue = 34;

} // namespace

CPointerGump::CPointerGump(TilePoint tile) : tile_(tile)
{
    permanent = true;
    hitShape = HitShape::Rectangle;
    closable = visible = false;
}

void CPointerGump::Update()
{
    if (!IsInWorld()) {
        // The arrow becomes visible only in the world, so a visible one here means that the world
        // was left, and a hidden one is still waiting.
        if (visible)
            Close();
        return;
    }
    visible = true;
    frame_ = (frame_ + 1) % kBlinkPeriod;
    SetArt(GetQuestArrowArt(tile_));
    Redraw();
    const Point at = KeepInsideGameWindow(TileToScreen({tile_.x, tile_.y}) - LocalRect().Center(), GetSize());
    // Keeps the arrow's top at 24 or lower, clear of the menu bar.
    MoveTo({at.x, std::max(at.y, CMenubarGump::kHeight)});
}

void CPointerGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, Art(), KeyedHueOp(frame_ >= kFirstLitFrame ? kLitHue : 0));
}

void CPointerGump::OnLButtonUp(Point)
{
    SendPointerGumpClick(PointerButton::Left);
}

void CPointerGump::OnRButtonUp(Point)
{
    SendPointerGumpClick(PointerButton::Right);
}
