#include "client3d/windows/help/popup_help.h"

#include <algorithm>
#include <cmath>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/language.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "pixels/unicode_text.h"
#include "platform/clock.h"
#include "seam/world_presenter.h"
#include "session/login/credits.h"
#include "settings/help_settings.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kMouseOffset = 3;
constexpr int kEdgeGap = 5;
constexpr int kLongestStep = 20;
constexpr int kLongStep = 19;
constexpr char16_t kReminder[] =
    u"You can reenable this help window in the Options gump under the \"Help\" subcategory.  The Options gump can be "
    u"opened by pressing the \"Options\" button on your Paperdoll.";

float NowSeconds()
{
    return static_cast<float>(GetTimeMs()) * 0.001F;
}

/// Nothing of the interface, or the view of the world itself, is under the mouse.
bool IsOverWorld(const CElement* under)
{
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
            textElement = child;
            return;
        }
        break;
    case PopupHelpId::kSticky:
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
    state.lastSerial = serial;
    const CItem* object = FindObjectBySerial(serial);
    if (object == nullptr || WorldPresenter::Find() == nullptr)
        return;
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
        if (object != nullptr && IsOverWorld(HitTestInterface(mouse.x, mouse.y, nullptr, true, false)))
            under = object->GetSerial();
    }
    const Ticks now = GetTimeMs();
    if (under != state.resting || mouse != state.restingAt) {
        state.resting = under;
        state.restingAt = mouse;
        state.restingSince = now;
        state.asked = false;
        return;
    }
    const HelpSettings& settings = HelpSettings::Get();
    if (under == 0 || state.asked || !settings.popupHelpEnabled ||
        now - state.restingSince < static_cast<Ticks>(settings.popupHelpPreDelay))
        return;
    state.asked = true;
    SendPacket(BuildPopupHelpRequest(under, GetLanguageCode()));
}

void ShowPopupHelp3D(std::u16string_view text)
{
    PopupHelpState& state = PopupHelpState::Get();
    const HelpSettings& settings = HelpSettings::Get();
    CInterfacePopupHelp* popup = state.current.Get();
    if (popup != nullptr && settings.popupHelpPersistant)
        return;
    if (popup == nullptr) {
        WeakHandle<CInterfacePopupHelp> made = OpenOnDesktop<CInterfacePopupHelp>();
        if (!made)
            return;
        popup = made.Get();
        state.current = popup;
        if (settings.popupHelpSticky)
            popup->MoveBy(state.savedPosition.x - popup->x, state.savedPosition.y - popup->y);
    }
    if (!settings.popupHelpSticky) {
        const Point mouse = GetMousePosition();
        const Size screen = Host().ScreenSize();
        Point at = mouse + Point{kMouseOffset, kMouseOffset};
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

CCreditsElement::CCreditsElement(int atX, int atY, int w, int h) : CDecoration(atX, atY, 0, 0)
{
    description = "element : credits";
    width = w;
    height = h;
    CreateBuffer();
    position = static_cast<float>(height + kEdgeGap);
    auto* top = Adopt(std::make_unique<CDecorationBlank>(0, -kPageOffset, width, height));
    topPage = top;
    auto* bottom = Adopt(std::make_unique<CDecorationBlank>(0, 0, width, height));
    bottomPage = bottom;
    for (const CreditLine& line : LoadCredits().lines) {
        const ScopedUnicodeFont font;
        SelectUnicodeFont(line.style.font);
        const TextExtent extent = MeasureUnicodeLine(line.text);
        const int lineHeight = extent.height > 0 ? extent.height : MeasureUnicodeLine(u"M").height;
        lines.push_back({line.text, line.style.colour, line.style.font, extent.width, std::max(lineHeight, 1)});
    }
    lastTime = NowSeconds();
    keys.Take(this);
    SetExclusiveDrawElement(this);
    SetContainer(nullptr);
}

void CCreditsElement::Animate()
{
    if (finished) {
        CloseElement(this);
        return;
    }
    // Once every line is in a page, the roll ends when the last one has passed the top of the screen.
    finished = allDrawn && position + static_cast<float>(RollHeight()) < 0;
    if (finished) {
        CloseElement(this);
        return;
    }
    const float now = NowSeconds();
    int step = static_cast<int>((now - lastTime) * kSpeed);
    step = std::max(step, 1);
    if (step > kLongStep)
        step = kLongestStep;
    lastTime = now;
    position -= static_cast<float>(step);
    if (!std::isfinite(position))
        position = static_cast<float>(height + 40);
    CDecorationBlank* top = topPage.Get();
    CDecorationBlank* bottom = bottomPage.Get();
    if (top == nullptr || bottom == nullptr)
        return;
    top->y -= step;
    bottom->y -= step;
    if (top->y < -kPageOffset || bottom->y < 0) {
        top->y = -kPageOffset;
        bottom->y = 0;
    }
    if (top->y == -kPageOffset && bottom->y == 0) {
        // The page that has scrolled off comes round below and takes the next lines.
        top->y = kPageOffset;
        topPage = bottom;
        bottomPage = top;
        top->ClearBuffer();
        if (top->Buffer().IsEmpty())
            top->CreateBuffer();
        DrawLinesInto(*top);
    }
    Invalidate();
    CElement::Animate();
}

void CCreditsElement::OnClosing()
{
    keys.GiveBack(this);
    CDecoration::OnClosing();
}

int CCreditsElement::RollHeight() const
{
    return lines.empty() ? 0 : static_cast<int>(lines.size()) * lines.back().height;
}

void CCreditsElement::DrawLinesInto(CDecorationBlank& page)
{
    const ScopedUnicodeFont saved;
    std::size_t index = 0;
    for (; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const int lineY = static_cast<int>(index) * line.height + static_cast<int>(position);
        if (lineY < height - line.height)
            continue;
        if (lineY > 2 * height)
            break;
        SelectUnicodeFont(line.font);
        DrawUnicodeText(page.Pixels(), {(width - line.width) / 2, lineY - kPageOffset}, line.text,
                        static_cast<Pixel>(line.colour | 0x8888));
    }
    page.drawn = false;
    page.Invalidate();
    if (lines.empty() || index + 1 >= lines.size())
        allDrawn = true;
}

void RegisterPopupHelp(InterfaceRegistry& registry)
{
    registry.AddCallback(PopupHelpId::kCreditsButton, CallbackKind::kButton, RollCredits);
}
