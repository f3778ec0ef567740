/*
 * Shows a small window above a world object and decides anew at each draw whether it may stay.
 * Draw closes the handle when a key is up or the object is out of view, and otherwise moves it
 * before drawing, so it appears at the object's current place.
 */
#include "client3d/gumps/status/object_handle.h"

#include <algorithm>

#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "world/objects/item.h"

CInterfaceObjectHandle::CInterfaceObjectHandle(Serial object, std::u16string_view definition)
    : CInterfaceObjectGump(object)
{
    description = "Interface Gump : object handle";
    BuildFromInterfaceDef(this, definition, object, BuildFlag::kNoAttach);
    // A mobile's name comes with the server's answer to the handle's request.
    const CItem* shown = GetObject();
    CElement* nameText = FindDescendantById(kNameText);
    if (shown != nullptr && !shown->IsMobile() && nameText != nullptr)
        nameText->SetDisplayText(shown->GetLocalizedName());
    SetContainer(nullptr);
}

void CInterfaceObjectHandle::Draw(const std::optional<Rect>& clip)
{
    InterfaceState& state = Interface();
    // Each handle closes itself at its own draw; clearing the shared flag records that the handles
    // are no longer up.
    if (!state.pointer.ctrl || !state.pointer.shift) {
        state.handlesShown = false;
        CloseElement(this);
        return;
    }
    const CItem* object = GetObject();
    const CGameView3D* view = CGameView3D::Find();
    const ObjectView* picture = object != nullptr ? object->FindView() : nullptr;
    const Rect rect = picture != nullptr ? picture->GetScreenRect() : Rect{};
    const Rect shown = view != nullptr ? Rect::At(view->Scroll(), view->GetViewSize()) : Rect{};
    if (rect.IsEmpty() || !rect.Overlaps(shown)) {
        CloseElement(this);
        return;
    }
    // The picture's rectangle is in the view's scrolled coordinates, so the scroll is taken off
    // and the window's screen position added.
    const Point origin = GetGameWindowScreenPos();
    const Point above = origin + Point{(rect.left + rect.right) / 2, rect.top} - Point{shown.left, shown.top};
    Point at{above.x - width / 2, above.y - height};
    // Keeps the handle inside the view: with the origin at 100, a view 800 wide and a handle 120
    // wide, x stays within 100 to 780. The inner max covers a handle wider than the view, where
    // clamp would get an upper bound below its lower one.
    at.x = std::clamp(at.x, origin.x, std::max(origin.x, origin.x + shown.Width() - width));
    at.y = std::clamp(at.y, origin.y, std::max(origin.y, origin.y + shown.Height() - height));
    if (at.x != x || at.y != y)
        MoveBy(at.x - x, at.y - y);
    CInterfaceGump::Draw(clip);
}

void RegisterObjectHandles(InterfaceRegistry& registry)
{
    registry.makeObjectHandle = [](Serial object, std::u16string_view definition) -> CElement* {
        return new CInterfaceObjectHandle(object, definition);
    };
}
