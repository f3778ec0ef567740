/*
 * Turns mouse events over an item window into actions on the item that `ObjectAtPoint` reports
 * there. A press remembers the item's serial in `pressed_`, and a drag that goes far enough picks
 * that item up. Without a pressed item the window itself moves. In target mode a release picks the
 * target instead, and clicks and drags do nothing to items.
 */
#include "client2d/windows/game/items/item_window.h"

#include <utility>

#include "client2d/ui/controls/button.h"
#include "client2d/ui/cursor.h"
#include "world/items/container_rules.h"
#include "world/object_actions.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/world_actions.h"

namespace {

constexpr ButtonArts kMinimizeArts{.up = 2020, .down = 2022, .over = 2021};

} // namespace

CItem* CItemWindow::ItemAt(Point at)
{
    const Serial item = IsMinimized() ? 0 : ObjectAtPoint(at);
    return item != 0 ? FindObjectBySerial(item) : nullptr;
}

void CItemWindow::AddMinimizeButton(Point at, GumpArtId icon)
{
    minimizedArt = icon;
    Add<CButtonGump>(at, kMinimizeArts, [this] { Minimize(); });
}

void CItemWindow::OnLButtonDown(Point at)
{
    const CItem* item = ItemAt(at);
    // The figure on a paperdoll is a handle like the rest of the window.
    pressed_ = item != nullptr && item->GetSerial() != owner ? item->GetSerial() : 0;
    // This comes before the base sees the press, so a drag that starts on an item does not move
    // the window.
    movable = pressed_ == 0;
    CWindowGump::OnLButtonDown(at);
}

void CItemWindow::OnLButtonUp(Point at)
{
    CItem* target = IsTargetMode() && clicks_.IsPressed() ? ItemAt(at) : nullptr;
    // The target takes the click, which must not also ask for a name a moment later.
    if (target != nullptr)
        clicks_.Cancel();
    pressed_ = 0;
    CWindowGump::OnLButtonUp(at);
    if (target != nullptr)
        TargetWorldObject(*target);
}

void CItemWindow::OnMouseDrag(Point at)
{
    CWindowGump::OnMouseDrag(at);
    if (pressed_ == 0 || IsTargetMode() || !clicks_.HasLeftPressPoint(at))
        return;
    // Clearing `pressed_` lets one press start one pick up at most, however many drag events
    // follow. The item is looked up again because it may be gone since the press.
    CItem* item = FindObjectBySerial(std::exchange(pressed_, 0));
    // What is dragged takes the mouse, and the release will go there.
    clicks_.Cancel();
    clicks_.Release();
    if (item != nullptr && LetsTake(*item))
        PickUpFromWindow(*item);
}

void CItemWindow::OnMouseOver(Point at)
{
    SetCursorType(IsTargetMode() ? kTargetCursor : kPointerCursor);
    const CItem* item = ItemAt(at);
    Hover(item != nullptr && item->GetSerial() != owner ? item->GetSerial() : 0);
}

void CItemWindow::OnMouseLeave()
{
    Hover(0);
    CWindowGump::OnMouseLeave();
}

void CItemWindow::Hover(Serial item)
{
    // The mouse reports many moves over one item, and only a change should redraw the window and
    // restart the wait for properties.
    if (std::exchange(hovered_, item) == item)
        return;
    Redraw();
    BeginItemPropsHover(item);
}

void CItemWindow::OnClick(Point at)
{
    if (!IsTargetMode())
        OnWorldObjectClick(ItemAt(at));
}

void CItemWindow::OnDoubleClick(Point at)
{
    // A minimized window has no item at any point, so a double click on it ends in `Restore`.
    if (CItem* item = ItemAt(at); item != nullptr && item->GetSerial() != owner)
        Use(*item);
    else
        Restore();
}

void CItemWindow::Use(CItem& item)
{
    UseObject(item);
}
