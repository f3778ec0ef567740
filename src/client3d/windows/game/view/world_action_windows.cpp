/*
 * Answers world actions with windows: a modal question, a name request sent as a single click, and
 * a status bar that is picked up as it opens.
 */
#include "client3d/windows/game/view/world_action_windows.h"

#include <utility>

#include "base/text.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/status/status_gump.h"
#include "client3d/windows/login/message_boxes.h"
#include "world/properties/item_props.h"

namespace {

/// An OK/cancel question that runs its action when the player agrees.
class CConfirmBox : public CInterfaceOkCancelBox {
public:
    CConfirmBox(std::u16string_view question, std::function<void()> onOk)
        : CInterfaceOkCancelBox(question, Agree, CloseBox, u"MessageBoxOkCancel"), action(std::move(onOk))
    {
    }

    std::function<void()> action;

private:
    static void Agree(CElement* box)
    {
        auto* confirm = box->As<CConfirmBox>();
        // The action is moved out first, because closing the box may destroy it together with its
        // members. It runs last, so it can open another box.
        std::function<void()> agreed = confirm != nullptr ? std::move(confirm->action) : nullptr;
        CloseElement(box);
        if (agreed)
            agreed();
    }
    static void CloseBox(CElement* box) { CloseElement(box); }
};

} // namespace

void KretdWorldActions::Confirm(std::string_view question, std::function<void()> action)
{
    auto* box = OpenOnDesktop<CConfirmBox>(Utf8ToUniStr(question), std::move(action));
    box->MakeModal();
}

void KretdWorldActions::RequestObjectName(Serial object)
{
    RecordClickAnchor(object);
    SingleClickObject(object);
}

bool KretdWorldActions::DragStatusWindow(Serial mobile)
{
    CInterfaceStatusGump* bar = OpenStatusGump(mobile);
    if (bar == nullptr)
        return false;
    const Point mouse = GetMousePosition();
    const Point at = bar->ScreenPosition();
    // Centres the bar on the mouse before the drag starts: with the mouse at x 400 and a bar 200
    // wide, its left edge goes to 300.
    bar->MoveBy(mouse.x - bar->width / 2 - at.x, mouse.y - bar->height / 2 - at.y);
    BeginElementDrag(bar);
    return true;
}
