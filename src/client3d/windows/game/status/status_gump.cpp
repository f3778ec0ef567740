/*
 * Runs the status bars and the base of windows that stand for one object, which is found by serial
 * at each use. A bar chooses its layout by whose mobile it shows, subscribes to that mobile's
 * status, and swaps its children in place when it changes size, so the window itself stays.
 * Animate polls for a pending heal or cure target, the notoriety tint and the mobile's presence.
 * Tinting works from a saved untinted copy of the buffer, which has to be dropped whenever the
 * layout is rebuilt.
 */
#include "client3d/windows/game/status/status_gump.h"

#include "base/text.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/status/status_values.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/hues.h"
#include "net/network.h"
#include "net/requests/world_requests.h"
#include "platform/input.h"
#include "settings/character_names.h"
#include "world/context_menu.h"
#include "world/magic/spellbook.h"
#include "world/object_actions.h"
#include "world/objects/target_mode.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/properties/item_props.h"
#include "world/status/status_record.h"
#include "world/status/status_subscriptions.h"
#include "world/world_actions.h"

namespace {

constexpr int kStatBuildFlags = 0x10;
constexpr int kRebuildFlags = 3;
constexpr int kHealSpell = 29;
constexpr int kCureSpell = 11;
// Bounds the ids of the stat locks, three from kFirstStatLock on, and is also passed to each
// lock's SetAll.
constexpr int kLockStates = 3;
/// Notorieties whose bars keep their own colours.
constexpr int kPlainNotorieties[] = {3, 4};

// Includes the null check, so a caller may use the sender once this is true.
bool IsPress(const CElement* sender, const CElementValue& message)
{
    return sender != nullptr && message.kind == CElementValue::kSubmitted;
}

// Gives 0 before there is a world or a player; GetPlayer is called only when both exist. Callers
// that compare serials must therefore treat 0 separately where it matters.
Serial PlayerSerialOrNone()
{
    return WorldObjects::Find() != nullptr && WorldObjects::Get().player ? GetPlayer().GetSerial() : 0;
}

// The player is ruled out before the party is asked, so his own bar starts big even when he is in
// a party.
std::u16string_view LayoutFor(Serial mobile)
{
    if (mobile != PlayerSerialOrNone() && mobile != 0 && FindPartyMember(mobile))
        return u"partystatusbar";
    return mobile == PlayerSerialOrNone() ? u"bigstatusbar" : u"statusbar";
}

/// The pixel in the hue's colours by its brightness; transparent stays transparent.
Pixel TintPixel(Pixel pixel, const Hue& hue)
{
    // Returned before the brightness is taken, since 0 would otherwise become the ramp's darkest
    // colour.
    if (pixel == 0)
        return 0;
    const int red = pixel >> 10 & 0x1F;
    const int green = pixel >> 5 & 0x1F;
    const int blue = pixel & 0x1F;
    // The mean of three five-bit channels stays within 0 to 31. Red 31, green 16 and blue 10 add
    // up to 57, which picks colour 19.
    const int level = (red + green + blue) / 3;
    // The top bit keeps a black ramp colour from becoming 0, which would be transparent.
    return static_cast<Pixel>(hue.colours[static_cast<std::size_t>(level)] | 0x8000);
}

template <class Step>
void ForEachPixel(const Surface& surface, Step step)
{
    const Rect area = surface.Clip();
    for (int row = area.top; row < area.bottom; ++row)
        for (int column = area.left; column < area.right; ++column)
            step(Point{column, row});
}

} // namespace

// Works in place, so a second call takes its brightness from pixels that are already tinted.
void TintPixels(const Surface& pixels, HueId hue)
{
    const Hue& ramp = GetHue(hue);
    ForEachPixel(pixels, [&](Point at) { pixels.Set(at, TintPixel(pixels.Get(at), ramp)); });
}

namespace {

// Casts only from a button whose root is a status bar. The target cursor is not answered here: the
// flag makes Animate answer it with the bar's mobile once target mode is on.
void CastOnBar(CElement* button, int spell)
{
    auto* bar = button != nullptr ? button->GetRoot()->As<CInterfaceStatusGump>() : nullptr;
    if (bar == nullptr)
        return;
    CastSpell(spell);
    bar->autoTargetPending = true;
}

void CastHealOnBar(CElement* button)
{
    CastOnBar(button, kHealSpell);
}

void CastCureOnBar(CElement* button)
{
    CastOnBar(button, kCureSpell);
}

/// The status bar of the mobile that the button's window stands for, or the player's.
void OpenStatusOfRoot(CElement* button)
{
    const Serial bound = button != nullptr ? GetElementSerial(button->GetRoot()) : 0;
    const Serial mobile = FindMobile(bound) != nullptr ? bound : PlayerSerialOrNone();
    OpenStatusGump(mobile);
}

/// The player's bar opens in its big look; a record that says otherwise brings the huge one.
void ReopenStatus(const DesktopRecord& record)
{
    // SaveToDesktop marks the big look as minimized, so a record without the mark asks for one
    // switch, from big to huge.
    CInterfaceStatusGump* bar = OpenStatusGump(PlayerSerialOrNone(), !record.minimized);
    if (bar == nullptr)
        return;
    // The place comes last, because a new bar puts itself at the mouse and a switch of size clamps
    // it to the screen.
    ApplyPlace3D(*bar, record);
}

} // namespace

void SubscribeStatus(Serial mobile, CElement* element)
{
    if (auto* table = StatusSubscriptions::Find())
        table->Subscribe(mobile, element);
}

void UnsubscribeStatusElement(CElement* element)
{
    if (auto* table = StatusSubscriptions::Find())
        table->Unsubscribe(element);
}

void CloseEvictedWatcher(StatusWatcher watcher)
{
    // A watcher is unsubscribed as it closes, so the table names only elements that are still there.
    CloseElement(const_cast<CElement*>(static_cast<const CElement*>(watcher)));
}

CInterfaceObjectGump::CInterfaceObjectGump(Serial object) : CInterfaceGump(object), serial(object)
{
    description = "Interface Gump : object interface base";
}

CItem* CInterfaceObjectGump::GetObject() const
{
    return FindObjectBySerial(serial);
}

void CInterfaceObjectGump::OnLeftClick(int /*px*/, int /*py*/)
{
    CItem* object = GetObject();
    if (object == nullptr)
        return;
    // Target mode uses up the click, so no menu is offered and no single click is made while a
    // target is chosen.
    if (IsTargetMode()) {
        TargetWorldObject(*object);
        return;
    }
    OfferContextMenu(serial);
    SingleClickObject(serial);
}

void CInterfaceObjectGump::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    if (CItem* object = GetObject())
        OnWorldObjectDoubleClick(object);
}

void CInterfaceObjectGump::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    CItem* object = GetObject();
    if (object == nullptr)
        return;
    // Shift and Alt together take one of a stack; Shift alone takes all of it, and no key asks how many.
    if (const KeyModifiers& keys = Input::Get().modifiers; !object->IsMobile() && keys.shift && keys.alt) {
        // The drag ends here even when the item may not be picked up; it does not fall back to
        // taking the whole stack.
        if (MayPickUp(*object))
            BeginPickUp(*object, 1);
        return;
    }
    // The world's own rules: a dead player pulls out only the bars of his party, and picks nothing up.
    BeginDragObject(object);
}

void CInterfaceObjectGump::OnClosing()
{
    // The flag limits this to a hover that this window began and has not ended, so closing it
    // leaves another's alone.
    if (propsHovered_)
        EndPropsHover();
    CInterfaceGump::OnClosing();
}

// Derived elements begin and end their hovers through this pair, so that OnClosing knows whether
// one is still open.
void CInterfaceObjectGump::BeginPropsHover(Serial object, bool withAmount)
{
    propsHovered_ = true;
    BeginItemPropsHover(object, withAmount);
}

void CInterfaceObjectGump::EndPropsHover()
{
    propsHovered_ = false;
    EndItemPropsHover();
}

// A double click is accepted even on a locked window; a drag needs both the locked and the fixed
// flag clear.
bool CInterfaceObjectGump::AcceptsEvent(ElementEvent event) const
{
    if (event == ElementEvent::kLeftDoubleClick)
        return true;
    return event == ElementEvent::kLeftDrag && (props.flags & (GumpProperties::kLocked | GumpProperties::kFixed)) == 0;
}

// The layout is built first, since the centring needs its width and height and Tint needs its
// buffer. The desktop state is restored last, so that it can override the place at the mouse.
CInterfaceStatusGump::CInterfaceStatusGump(Serial mobile) : CInterfaceObjectGump(mobile)
{
    description = "interface status gump";
    BuildFromInterfaceDef(this, LayoutFor(mobile), mobile, kStatBuildFlags);
    const Point mouse = GetMousePosition();
    // Centres the bar on the mouse: at mouse x 400, a bar 200 wide that lies at 0 moves by 300.
    MoveBy(mouse.x - width / 2 - x, mouse.y - height / 2 - y);
    SubscribeStatus(mobile, this);
    Tint();
    SetContainer(nullptr);
    ClampToScreen();
    RestoreGumpDesktopState3D(*this);
}

CMobile* CInterfaceStatusGump::GetMobile() const
{
    return FindMobile(serial);
}

// Runs for children of the first layout and of each rebuilt one, so the name field is found anew
// after a switch of size.
void CInterfaceStatusGump::OnChildAdded(CElement* child)
{
    TakeChild(nameField, child, ValueId::kName, "text area");
    if (child->id >= StatusId::kFirstStatLock && child->id < StatusId::kFirstStatLock + kLockStates) {
        child->SetAll(0, kLockStates, kLockStates);
        child->Hide();
    }
    CInterfaceObjectGump::OnChildAdded(child);
}

bool CInterfaceStatusGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPress(sender, message) && sender->id == StatusId::kNameEntry && sender->Is<CTextElement>()) {
        const std::string typed = UniStrToAscii(sender->GetText());
        // A result that tests true is a refusal: the box opens and nothing is sent.
        if (ValidateCharacterName(typed)) {
            OpenOkBox(u"Unacceptable Name", CloseRootGump, u"MessageBoxOk");
            return true;
        }
        SendPacket(BuildRenamePacket(serial, typed));
        return true;
    }
    // Not consumed: after the lock is set, the message still goes on to the base class. The
    // difference of the ids gives a stat index from 0 to 2.
    if (sender != nullptr && sender->id >= StatusId::kFirstStatLock &&
        sender->id < StatusId::kFirstStatLock + kLockStates) {
        SetStatLock(sender->id - StatusId::kFirstStatLock, sender->GetValue());
    }
    return CInterfaceObjectGump::Notify(sender, message, from);
}

void CInterfaceStatusGump::Animate()
{
    // The flag waits until the cursor is there. If the mobile has gone by then, target mode is
    // left, so the spell's cursor does not stay behind.
    if (autoTargetPending && IsTargetMode()) {
        if (CMobile* mobile = GetMobile())
            AnswerTargetCursor({.serial = mobile->GetSerial()});
        else
            LeaveTargetMode();
        autoTargetPending = false;
    }
    Tint();
    const bool present = GetMobile() != nullptr;
    // Acts only when presence changes, so a mobile that comes back is subscribed once and not at
    // every step.
    if (!present && GetDisabledState() == 0) {
        SetDisabledState(1);
    } else if (present && GetDisabledState() != 0) {
        SetDisabledState(0);
        SubscribeStatus(serial, this);
    }
    CInterfaceObjectGump::Animate();
}

void CInterfaceStatusGump::OnLeftDoubleClick(int px, int py)
{
    if (GetDisabledState() != 0)
        return;
    // On the player's own bar a double click changes the size; on others it acts on the mobile.
    if (serial == PlayerSerialOrNone()) {
        SwitchSize();
        return;
    }
    CInterfaceObjectGump::OnLeftDoubleClick(px, py);
}

void CInterfaceStatusGump::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    // A status bar moves like a window; it does not lift its object as other object windows do.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    CInterfaceGump::OnLeftDrag(grabX, grabY, dx, dy);
}

// Checking the id makes this a one-way step: a bar that is already small is not switched back to
// huge. Restore does the same from the other side.
void CInterfaceStatusGump::Minimize()
{
    if (id == StatusId::kHugeStatusBar)
        SwitchSize();
}

void CInterfaceStatusGump::Restore()
{
    if (id == StatusId::kBigStatusBar)
        SwitchSize();
}

void CInterfaceStatusGump::SwitchSize()
{
    if (GetMobile() == nullptr)
        return;
    const bool own = serial == PlayerSerialOrNone();
    // The player's bar goes between big and huge, also from the party look. A huge bar of another
    // party member returns to the party look, which is why that case stands before the general
    // huge one. A plain bar matches no case and keeps its layout.
    if (id == StatusId::kBigStatusBar || (own && id == StatusId::kPartyStatusBar))
        Rebuild(StatusId::kHugeStatusBar, u"hugestatusbar");
    else if (id == StatusId::kHugeStatusBar && FindPartyMember(serial) && !own)
        Rebuild(StatusId::kPartyStatusBar, u"partystatusbar");
    else if (id == StatusId::kHugeStatusBar)
        Rebuild(StatusId::kBigStatusBar, u"bigstatusbar");
    // The new layout may be larger than the old one and reach past the screen's edge.
    ClampToScreen();
    Invalidate();
    SubscribeStatus(serial, this);
}

// Does nothing unless this is the plain bar of another mobile who is in the party.
void CInterfaceStatusGump::ShowAsPartyMember()
{
    if (id != StatusId::kStatusBar || serial == PlayerSerialOrNone() || !FindPartyMember(serial))
        return;
    Rebuild(StatusId::kPartyStatusBar, u"partystatusbar");
    Invalidate();
}

// The old picture and children go before the new layout is built into the same window. Position,
// serial and window stay.
void CInterfaceStatusGump::Rebuild(int newId, std::u16string_view layout)
{
    ClearBuffer();
    for (CElement* child : Children())
        CloseElement(child);
    id = newId;
    // If the old copy stayed, Tint would paint the former layout over the new one. The hue goes
    // back to 0 to match the fresh, untinted buffer.
    saved_.reset();
    shownHue = 0;
    BuildFromInterfaceDef(this, layout, serial, kRebuildFlags);
    Tint();
}

void CInterfaceStatusGump::Tint()
{
    const CMobile* mobile = GetMobile();
    // The player's own bar keeps its colours whatever his notoriety.
    if (mobile == nullptr || mobile->IsPlayer() || Buffer().IsEmpty())
        return;
    // Taken once per layout, before the first tint. Pixels that show get the top bit set; 0 stays
    // transparent.
    if (!saved_) {
        saved_ = Buffer();
        const Surface copy = saved_->View();
        ForEachPixel(copy, [&](Point at) {
            if (const Pixel p = copy.Get(at); p != 0)
                copy.Set(at, static_cast<Pixel>(p | 0x8000));
        });
    }
    const int notoriety = mobile->GetNotoriety();
    const bool plain = std::ranges::find(kPlainNotorieties, notoriety) != std::end(kPlainNotorieties);
    const HueId hue = plain ? 0 : GetNotorietyHue(mobile);
    // Ends here while the hue is unchanged, which keeps the call from each Animate cheap.
    if (hue == shownHue)
        return;
    const Surface from = saved_->View();
    const Surface to = buffer_.View();
    const Hue& ramp = GetHue(hue);
    ForEachPixel(from, [&](Point at) {
        const Pixel p = from.Get(at);
        // Read from the saved copy, so tints do not build up when notoriety changes, and hue 0
        // brings the first colours back.
        to.Set(at, hue == 0 ? p : TintPixel(p, ramp));
    });
    shownHue = hue;
    Invalidate();
}

// Searches from the front, so the frontmost of several bars is found; closed bars still in the
// list are passed over.
CInterfaceStatusGump* FindStatusGump(Serial mobile)
{
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfaceStatusGump>(); gump != nullptr && !e->IsClosed())
            if (gump->serial == mobile)
                return gump;
    return nullptr;
}

std::optional<DesktopRecord> CInterfaceStatusGump::SaveToDesktop() const
{
    // Without a player PlayerSerialOrNone is 0, so a bar with serial 0 would pass for his own if
    // it were not ruled out.
    if (serial == 0 || serial != PlayerSerialOrNone())
        return std::nullopt;
    DesktopRecord record = DescribePlace3D(DesktopKind::Status, *this);
    record.minimized = id == StatusId::kBigStatusBar;
    return record;
}

// Raises each open bar of the mobile, switching its size if asked, and returns the last one
// raised. A new bar is opened only when there was none; an unknown mobile gives null.
CInterfaceStatusGump* OpenStatusGump(Serial mobile, bool toggleSize)
{
    if (FindMobile(mobile) == nullptr)
        return nullptr;
    // Raising reorders the list, so the bars are gathered first.
    std::vector<WeakHandle<CInterfaceStatusGump>> open;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* bar = e->As<CInterfaceStatusGump>(); bar != nullptr && !e->IsClosed() && bar->serial == mobile)
            open.emplace_back(bar);
    CInterfaceStatusGump* last = nullptr;
    for (const WeakHandle<CInterfaceStatusGump>& bar : open) {
        // The handle is weak, so a bar that went away while earlier ones were handled is skipped.
        if (!bar)
            continue;
        bar->BringToFront();
        if (toggleSize)
            bar->SwitchSize();
        last = bar.Get();
    }
    if (last != nullptr)
        return last;
    auto* bar = OpenOnDesktop<CInterfaceStatusGump>(mobile);
    // A new bar in any other layout than the big one is left as it is.
    if (toggleSize && bar->id == StatusId::kBigStatusBar)
        bar->SwitchSize();
    return bar;
}

void RegisterStatusGumps(InterfaceRegistry& registry)
{
    registry.AddCallback(StatusId::kHealButton, CallbackKind::kButton, CastHealOnBar);
    registry.AddCallback(StatusId::kCureButton, CallbackKind::kButton, CastCureOnBar);
    registry.AddCallback(StatusId::kOpenStatusButton, CallbackKind::kButton, OpenStatusOfRoot);
    AddDesktopOpener(DesktopKind::Status, ReopenStatus);
    // Through these pointers the interface code reaches the player's serial and the subscriptions.
    registry.playerSerial = PlayerSerialOrNone;
    registry.subscribeStatus = SubscribeStatus;
    registry.unsubscribeStatus = UnsubscribeStatusElement;
    // One filler serves all these ids; it gets only the text element, and the serial is not used.
    for (const int id : {ValueId::kHits, ValueId::kMana, ValueId::kStamina, ValueId::kStrength, ValueId::kDexterity,
                         ValueId::kIntelligence, ValueId::kGold, ValueId::kArmour, ValueId::kWeight,
                         ValueId::kFollowers, ValueId::kStatCap, ValueId::kLuck, ValueId::kDamage, ValueId::kName})
        registry.specialTexts[id] = [](CElement* text, Serial) { FillStatusValue(text); };
    registry.specialTexts[ValueId::kTithing] = [](CElement* text, Serial) { ShowTithingPoints(text); };
}
