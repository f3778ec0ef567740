/*
 * Asks the server for help on the object under a resting mouse and shows the answer in a single
 * popup. StepPopupHelpRequest watches the mouse and sends the request; the answer comes back
 * through ShowAnsweredPopupHelp, is checked against the object now under the mouse, and ends in
 * ShowPopupHelp3D. PopupHelpState links these steps and outlives the popup, whose closing stores
 * its position there. The popup's two switches write directly to HelpSettings.
 */
#include "client3d/windows/help/popup_help.h"

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/login/credits_roll.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/language.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "platform/clock.h"
#include "seam/world_presenter.h"
#include "settings/help_settings.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kMouseOffset = 3;
constexpr int kEdgeGap = 5;
constexpr char16_t kReminder[] =
    u"You can reenable this help window in the Options gump under the \"Help\" subcategory.  The Options gump can be "
    u"opened by pressing the \"Options\" button on your Paperdoll.";

/// Nothing of the interface, or the view of the world itself, is under the mouse.
bool IsOverWorld(const CElement* under)
{
    // Climbs from the element that was hit, so a child of the game view also counts as the world.
    for (const CElement* e = under; e != nullptr; e = e->Parent())
        if (e == Interface().gameViewElement)
            return true;
    return under == nullptr;
}

void RollCredits(CElement* /*button*/)
{
    OpenOnDesktop<CCreditsElement>(0, 0, 640, 480);
}

} // namespace

CInterfacePopupHelp::CInterfacePopupHelp()
{
    description = "interface gump : help";
    id = PopupHelpId::kGump;
    BuildFromInterfaceDef(this, u"helpgump", 0, 0);
}

void CInterfacePopupHelp::OnChildAdded(CElement* child)
{
    const HelpSettings& settings = HelpSettings::Get();
    switch (child->id) {
    case PopupHelpId::kText:
        if (child->Is<CTextArea>()) {
            // The text element is only remembered here and returns early; ShowPopupHelp3D fills it
            // once the popup is in place.
            textElement = child;
            return;
        }
        break;
    case PopupHelpId::kSticky:
        // Sets the switch from the stored setting as it is added, so it agrees with what Notify
        // will later change.
        child->SetAll(0, settings.popupHelpSticky ? 1 : 0, 1);
        break;
    case PopupHelpId::kEnabled:
        child->SetAll(0, settings.popupHelpEnabled ? 1 : 0, 1);
        break;
    default:
        break;
    }
    CElement::OnChildAdded(child);
}

bool CInterfacePopupHelp::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (message.kind == CElementValue::kSubmitted && sender != nullptr) {
        HelpSettings& settings = HelpSettings::Get();
        if (sender->id == PopupHelpId::kSticky) {
            settings.popupHelpSticky = sender->GetValue() != 0;
            return true;
        }
        if (sender->id == PopupHelpId::kEnabled) {
            const bool wasOn = settings.popupHelpEnabled;
            settings.popupHelpEnabled = sender->GetValue() != 0;
            // The reminder comes only on the change from on to off, as the player then needs to
            // know how to get the help back.
            if (wasOn && !settings.popupHelpEnabled)
                OpenOkBox(kReminder, CloseRootGump, u"MessageBoxOk");
            return true;
        }
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CInterfacePopupHelp::OnClosing()
{
    // At the end the windows' owner goes before the interface that closes the last popup.
    if (PopupHelpState* state = PopupHelpState::Find()) {
        // The position is kept for the next sticky popup, and clearing the serial lets the same
        // object's help be shown again after a close.
        state->savedPosition = {x, y};
        state->lastSerial = 0;
        if (state->current.Get() == this)
            state->current = nullptr;
    }
    CInterfaceGump::OnClosing();
}

void ShowObjectPopupHelp(std::u16string_view text, Serial serial)
{
    PopupHelpState& state = PopupHelpState::Get();
    if (serial == 0 || serial == state.lastSerial)
        return;
    // Recorded before the checks below, so a second text for this object is ignored even when the
    // first one was not shown.
    state.lastSerial = serial;
    const CItem* object = FindObjectBySerial(serial);
    if (object == nullptr || WorldPresenter::Find() == nullptr)
        return;
    // The mouse may have moved on while the answer was under way; the text is dropped unless the
    // same object is still picked.
    const Point inView = GetMousePosition() - GetGameWindowScreenPos();
    if (WorldPresenter::Get().PickObjectAtPoint(inView, false) == object)
        ShowPopupHelp3D(text);
}

void ShowAnsweredPopupHelp(std::u16string_view text, Serial serial)
{
    if (HelpSettings::Get().popupHelpEnabled)
        ShowObjectPopupHelp(text, serial);
}

void StepPopupHelpRequest()
{
    PopupHelpState* owned = PopupHelpState::Find();
    if (owned == nullptr)
        return;
    PopupHelpState& state = *owned;
    const Point mouse = GetMousePosition();
    Serial under = 0;
    if (IsInWorld() && WorldPresenter::Find() != nullptr) {
        const CItem* object = AsItem(WorldPresenter::Get().PickObjectAtPoint(mouse - GetGameWindowScreenPos(), false));
        // An object covered by another window does not count, even though the world's picking
        // would find it.
        if (object != nullptr && IsOverWorld(HitTestInterface(mouse.x, mouse.y, nullptr, true, false)))
            under = object->GetSerial();
    }
    const Ticks now = GetTimeMs();
    // A new object or the slightest mouse movement starts the wait again and allows a new request.
    if (under != state.resting || mouse != state.restingAt) {
        state.resting = under;
        state.restingAt = mouse;
        state.restingSince = now;
        state.asked = false;
        return;
    }
    const HelpSettings& settings = HelpSettings::Get();
    // With a delay of 500 and a rest that began at 1000, the request goes out in the first frame
    // at 1500 or later.
    if (under == 0 || state.asked || !settings.popupHelpEnabled ||
        now - state.restingSince < static_cast<Ticks>(settings.popupHelpPreDelay))
        return;
    // Stays set until the mouse or the object changes, so one rest sends one request, answered or
    // not.
    state.asked = true;
    SendPacket(BuildPopupHelpRequest(under, GetLanguageCode()));
}

void ShowPopupHelp3D(std::u16string_view text)
{
    PopupHelpState& state = PopupHelpState::Get();
    const HelpSettings& settings = HelpSettings::Get();
    CInterfacePopupHelp* popup = state.current.Get();
    // A persistent popup that is open keeps its text and its place; the new text is dropped.
    if (popup != nullptr && settings.popupHelpPersistant)
        return;
    if (popup == nullptr) {
        WeakHandle<CInterfacePopupHelp> made = OpenOnDesktop<CInterfacePopupHelp>();
        if (!made)
            return;
        popup = made.Get();
        state.current = popup;
        // The saved place is applied only to a new popup. A sticky one that is already open stays
        // where the player has it.
        if (settings.popupHelpSticky)
            popup->MoveBy(state.savedPosition.x - popup->x, state.savedPosition.y - popup->y);
    }
    if (!settings.popupHelpSticky) {
        const Point mouse = GetMousePosition();
        const Size screen = Host().ScreenSize();
        Point at = mouse + Point{kMouseOffset, kMouseOffset};
        // Near an edge the popup flips to the other side of the mouse. At mouse x 790 on a screen
        // 800 wide, a popup 200 wide would start at 793, so it goes to 588 and ends 2 pixels left
        // of the mouse.
        if (at.x + popup->width > screen.width)
            at.x -= popup->width + kEdgeGap;
        if (at.y + popup->height > screen.height)
            at.y -= popup->height + kEdgeGap;
        popup->MoveBy(at.x - popup->x, at.y - popup->y);
    }
    if (CElement* shown = popup->textElement.Get())
        shown->SetDisplayText(text);
    // The help comes after the mouse has rested, over the context menu that the same click asked for: the menu
    // stays on top, where it can be used.
    if (CPopupMenuGump* menu = GetPopupMenu())
        menu->BringToFront();
}

void RegisterPopupHelp(InterfaceRegistry& registry)
{
    registry.AddCallback(PopupHelpId::kCreditsButton, CallbackKind::kButton, RollCredits);
}
