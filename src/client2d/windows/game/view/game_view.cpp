/*
 * Turns mouse events over the world into clicks, drags, targeting and walking. A left press stays
 * pending in `left_` until it proves to be a double click, a drag or a single click; `OnIdle`
 * polls it, and a move, a leave or a press elsewhere settles it early. The right button walks
 * towards the cursor while held, and its double click finds a path. Target mode takes the release
 * for itself, and a house painting tool acts on the press and along the drag instead.
 */
#include "client2d/windows/game/view/game_view.h"

#include "client2d/ui/cursor.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/view/picking.h"
#include "client2d/windows/window_kinds.h"
#include "net/session_state.h"
#include "settings/game_window.h"
#include "world/housing/design_tools.h"
#include "world/housing/multi_placement.h"
#include "world/objects/environment.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"
#include "world/world_actions.h"

#include "world/combat/target_cycling.h"
#include <utility>

namespace {

/// The item that the press found, though it may have moved since; else whatever is at the point.
CDrawable* FindPressedObject(Point at)
{
    // Serial 0 means that the mouse was over no object. An item that is gone by now also falls
    // back to picking at the point.
    const Serial pressed = GetHoverObjectSerial();
    CItem* item = pressed != 0 ? FindObjectBySerial(pressed) : nullptr;
    return item != nullptr ? item : PickObjectAtPoint(at);
}

bool IsPaintingHouse()
{
    return IsTargetMode() && DesignTools::Get().Paints();
}

// Null clears both highlights and the properties. At most one highlight is set at a time, and the
// player's own figure gets neither.
void Hover(CItem* object)
{
    Highlights& highlights = Environment::Get().highlights;
    const bool isMobile = object != nullptr && object->IsMobile();
    highlights.mobileUnderMouse = isMobile && !object->IsPlayer() ? object->GetSerial() : 0;
    highlights.itemUnderMouse = object != nullptr && !isMobile && object->IsMovable() ? object->GetSerial() : 0;
    BeginItemPropsHover(object != nullptr && ShowsItemProps(*object) ? object->GetSerial() : 0);
}

void OnDoubleClickAt(Point at)
{
    // The object may be null or no item; only an item becomes a target, but the double click is
    // passed on in either case.
    CDrawable* object = PickObjectAtPoint(at);
    if (const CItem* item = AsItem(object))
        TargetDoubleClickedObject(*item);
    OnWorldObjectDoubleClick(object);
}

} // namespace

CGameViewGump::CGameViewGump()
{
    permanent = true;
    kind = WindowKind::GameView;
    keptBelowMenuBar = false;
    hitShape = HitShape::Rectangle;
    closable = false;
    visible = false;
}

void CGameViewGump::Update()
{
    visible = IsInWorld();
    // Place and size are set only when they differ from the game window's.
    if (ScreenRect() == GetGameWindowRect())
        return;
    MoveTo(GetGameWindowOffset());
    SetSize(GetGameWindowSize());
}

Serial CGameViewGump::ObjectAtPoint(Point at)
{
    // Whatever is drawn there but is no item has no serial to give, so it yields 0.
    const CItem* object = AsItem(PickObjectAtPoint(at));
    return object != nullptr ? object->GetSerial() : 0;
}

void CGameViewGump::OnLButtonDown(Point at)
{
    KillGumpFocus();
    CMultiPlacement::Get().Cancel();
    // A second press somewhere else makes no double click.
    if (left_.HasLeftPressPoint(at))
        ResolvePendingPress();
    // Has to follow the lines above: settling the earlier press still reads its point.
    left_.Press(at);
    // Remembered so that a drag event at this same point does not use the painting tool a second
    // time.
    lastDragPoint_ = at;
    if (IsPaintingHouse())
        DesignTools::Get().OnTarget(nullptr);
}

void CGameViewGump::OnLButtonUp(Point at)
{
    // Released in every mode, or the tracker would go on reporting the button as held.
    const bool doubleClick = left_.Release();
    if (IsTargetMode()) {
        // The target takes the click, which must not also ask for a name a moment later.
        left_.Cancel();
        // A painting tool was used by the press and along the drag; once more would send its piece twice.
        if (!IsPaintingHouse())
            OnWorldObjectClick(FindPressedObject(at));
    } else if (doubleClick) {
        OnDoubleClickAt(at);
    }
}

void CGameViewGump::OnRButtonDown(Point at)
{
    // Two right presses at different places must not count as a double click.
    if (right_.HasLeftPressPoint(at))
        right_.Cancel();
    right_.Press(at);
    owesStep_ = true;
}

void CGameViewGump::OnRButtonUp(Point at)
{
    if (!right_.Release())
        return;
    if (const CDrawable* goal = PickObjectAtPoint(at))
        PathfindTo(goal->Position());
    // On the way along a found path, the owed step towards the cursor would interfere. Without a
    // path it is still taken.
    if (!PathWalker::Get().path.empty())
        owesStep_ = false;
}

void CGameViewGump::OnMouseOver(Point at)
{
    SetCursorType(IsTargetMode() ? kTargetCursor : kGameCursor);
    Hover(AsItem(PickObjectAtPoint(at)));
    CMultiPlacement::Get().cursorOverView = true;
    DesignTools::Get().ApplyToolAtCursor();
}

void CGameViewGump::OnMouseLeave()
{
    Hover(nullptr);
    CMultiPlacement::Get().cursorOverView = false;
    // A click that was waiting for a second press takes effect now; if the button is still down, a
    // drag begins.
    ResolvePendingPress();
}

void CGameViewGump::OnMouseDrag(Point at)
{
    // `exchange` stands first so that the point is updated on every event. A painting tool is thus
    // used once for each new point, not again while the mouse rests.
    if (std::exchange(lastDragPoint_, at) != at && left_.IsPressed() && IsPaintingHouse())
        DesignTools::Get().OnTarget(nullptr);
    if (right_.IsPending() && right_.HasLeftPressPoint(at))
        right_.Cancel();
    // `StartDrag` ends the pending state, so one press starts at most one drag.
    if (left_.IsPressed() && left_.IsPending() && left_.HasLeftPressPoint(at))
        StartDrag();
}

void CGameViewGump::OnIdle()
{
    // The flag is read first and cleared even while the button is held, so it never adds a second
    // step. A click that begins and ends between two idle calls finds `IsPressed` false but still
    // walks once.
    if (std::exchange(owesStep_, false) || right_.IsPressed()) {
        if (const std::optional<int> octant = GetDirectionToCursor(true))
            WalkTowards(*octant);
    }
    right_.Poll();
    // Only the change from pending to not pending means that the wait ran out during this poll.
    const bool wasPending = left_.IsPending();
    left_.Poll();
    if (wasPending && !left_.IsPending())
        ResolveSinglePress();
}

void CGameViewGump::ResolvePendingPress()
{
    if (!left_.IsPending())
        return;
    left_.Cancel();
    ResolveSinglePress();
}

void CGameViewGump::ResolveSinglePress()
{
    // Both callers rely on `Cancel` or `Poll` leaving the held state and the press point intact,
    // as these decide between drag and click here.
    if (left_.IsPressed())
        StartDrag();
    else
        OnWorldObjectClick(PickObjectAtPoint(left_.PressPoint()));
}

void CGameViewGump::StartDrag()
{
    // Cancelled first, so that the press can't also end as a single click.
    left_.Cancel();
    if (!IsPaintingHouse())
        BeginDragObject(FindPressedObject(left_.PressPoint()));
    // What is dragged takes the mouse, and the release will go there.
    if (GumpManager::Get().capture != this)
        left_.Release();
}
