/*
 * Keeps the picture of the held item under the cursor and turns the release of the left button
 * into a drop. Each `Update` moves the picture and takes the mouse capture again, unless a modal
 * window is open. On release the window beneath is looked up, and its kind decides how the drop is
 * planned. Right button presses go on to the game view, which is remembered until the release.
 */
#include "client2d/windows/game/items/drag_gump.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/view/picking.h"
#include "client2d/windows/game/items/item_window.h"
#include "client2d/windows/window_kinds.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

ItemPicture GetHeldItemPicture()
{
    const HeldItem& held = ObjectActions::Get().held;
    return ItemPicture::Of(held.graphic, held.hue, held.amount, held.increment);
}

CGump* FindWindowAt(Point screen)
{
    CGump* gump = GumpAtPoint(screen, nullptr, BarkHits::EquipmentInfo);
    return gump != nullptr ? &gump->Window() : nullptr;
}

} // namespace

CDragGump::CDragGump() : picture_(GetHeldItemPicture()), grip_(picture_.VisibleRect().Center())
{
    SetSize(picture_.GetSize());
    // The picture lies right under the cursor, so it must not answer hit tests itself, or
    // `FindWindowAt` would find it instead of the window below.
    hitShape = HitShape::None;
    closable = false;
    holdsCapture = true;
}

void CDragGump::Update()
{
    MoveTo(GetCursorPosition() - grip_);
    BringToFront(true);
    // A question must be answered first.
    if (GetModalGump() == nullptr)
        SetMouseCaptureGump(this);
    else if (GumpManager::Get().capture == this)
        SetMouseCaptureGump(nullptr);
}

void CDragGump::OnLButtonUp(Point at)
{
    DropHeldItem(PlanDropAt(LocalToScreen(at)));
}

DropPlan CDragGump::PlanDropAt(Point screen) const
{
    CGump* window = FindWindowAt(screen);
    if (window == nullptr)
        return std::nullopt;
    const Point at = window->ScreenToLocal(screen);
    // The picture's corner is the mouse less the grip: with the mouse at (100, 80) in the window
    // and a grip of (20, 15), the picture starts at (80, 65).
    if (auto* items = window->As<CItemWindow>(); items != nullptr && items->AcceptsDrop())
        return items->PlanDrop(at, Rect::At(at - grip_, GetSize()));
    if (window->AcceptsDrop()) {
        CDrawable* picked = PickObjectAtPoint(at);
        return picked != nullptr ? PlanDropInWorld(*picked) : std::nullopt;
    }
    // Any other window stands for its object, as a health bar does for a mobile.
    const CItem* shown = window->owner != 0 ? FindObjectBySerial(window->owner) : nullptr;
    return shown != nullptr ? PlanDropOnObject(*shown) : std::nullopt;
}

void CDragGump::OnRButtonDown(Point at)
{
    const Point screen = LocalToScreen(at);
    CGump* window = FindWindowAt(screen);
    if (window == nullptr || window->kind != WindowKind::GameView)
        return;
    walkingView_ = window;
    window->OnRButtonDown(window->ScreenToLocal(screen));
}

void CDragGump::OnRButtonUp(Point)
{
    // The handle is emptied before the call, so one press gets one release even though `OnClose`
    // comes through here too.
    if (CGump* view = std::exchange(walkingView_, {}).Get())
        view->OnRButtonUp(view->ScreenToLocal(GetCursorPosition()));
}
