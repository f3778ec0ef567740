/*
 * Turns interface elements' ids into actions in the game. RegisterGameCallbacks fills the registry
 * with small functions, which the toolkit then calls with the element that was used; most of them
 * check a condition and then send one packet, open a window or a web page, or raise a window that
 * is already open. Zoom runs both ways: a moved slider sets the view's zoom, and
 * FollowZoomWithSliders puts the sliders where a changed zoom belongs, with followingZoom keeping
 * the two from driving each other. The handlers that use the player need him to exist.
 */
#include "client3d/windows/game/hud/game_callbacks.h"

#include <cmath>

#include "base/version.h"
#include "chat/conference.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_manager.h"
#include "data/cliloc.h"
#include "data/journal.h"
#include "data/language.h"
#include "net/packet_buffer.h"
#include "net/requests/login_requests.h"
#include "net/requests/text_requests.h"
#include "net/requests/typed_command.h"
#include "net/requests/world_requests.h"
#include "session/login/login_choices.h"
#include "world/magic/spellbook.h"
#include "world/object_actions.h"
#include "world/objects/item.h"
#include "world/objects/layer.h"
#include "world/objects/player_mobile.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/server_gump.h"
#include "world/war_mode.h"
#include "world/world_actions.h"

namespace {

// Set on top of the player's serial in a double click, it asks for the paperdoll instead of the
// plain use of the mobile.
constexpr Serial kPaperdollRequestBit = 0x80000000;
/// The typed commands that buttons 10088 and 10092 send for the player.
constexpr std::uint16_t kCommandOf10088 = 40;
constexpr std::uint16_t kCommandOf10092 = 50;

/// The war and loot ids act only for a toggle: a plain button has no on or off to give.
bool IsToggleButton(const CElement* element)
{
    return element->Is<CToggleBase>();
}

// The toggle's value after the click is the mode wanted: 0 is peace, anything else is war.
void ToggleWarModeByToggle(CElement* element)
{
    if (IsToggleButton(element))
        ToggleWarMode(element->GetValue() != 0);
}

void OpenBackpack(CElement* /*element*/)
{
    // Without a backpack nothing is sent.
    if (const CItem* pack = GetPlayer().GetEquipment(kLayerBackpack))
        SendPacket(BuildDoubleClickPacket(pack->GetSerial()));
}

void AddPartyMember(CElement* /*element*/)
{
    // While a target cursor is already up the request is dropped, so the two targets cannot get
    // mixed.
    if (!IsTargetMode())
        SendPartyAddMember(0);
}

void SetPartyCanLoot(CElement* element)
{
    if (!IsToggleButton(element))
        return;
    // The choice is stored even outside a party; the server hears of it only from a member.
    PartyMemberTable::Get().canLootMe = element->GetValue() > 0;
    if (IsInParty())
        SendPartyLootSetting();
}

void RequestOwnPaperdoll(CElement* /*element*/)
{
    SendPacket(BuildDoubleClickPacket(GetPlayer().GetSerial() | kPaperdollRequestBit));
}

// The command is a template argument because the callback table takes functions with just the
// element as parameter; each command gets a function of its own.
template <std::uint16_t command>
void SendPlayerCommand(CElement* /*element*/)
{
    SendPacket(BuildTypedCommandPacket(GetPlayer().GetSerial(), command));
}

void OpenWebPageByName(CElement* element)
{
    // The element's name carries the address, so one function serves several buttons, 10068 and
    // 10086.
    Host().OpenWebPage(UniStrToAscii(element->name));
}

/// The same pages as the 2D program's login screen opens.
void OpenAccountPage(CElement* /*element*/)
{
    const bool japanese = GetLanguageIndex() == LanguageIndex::Japanese;
    Host().OpenWebPage(japanese ? "https://example.invalid/ja/account" : "https://example.invalid/account");
}

void OpenRegistrationPage(CElement* /*element*/)
{
    Host().OpenWebPage("https://example.invalid/new-account");
}

void OpenSupportPage(CElement* /*element*/)
{
    Host().OpenWebPage("https://example.invalid/support");
}

void QuitAtOnce(CElement* /*element*/)
{
    Host().Quit();
}

// The cliloc entry that is shown when a party action is tried without a party.
constexpr MessageId kNotInParty = 3000211;
constexpr HueId kNoticeHue = 945;
constexpr int kPartyGump = 60020;
constexpr int kPartyChatGump = 60017;
constexpr int kChatGump = 151300;

void TellNotInParty()
{
    ShowSystemMessage(kNoticeHue, kSystemFont, UniStrToUtf8(GetClilocString(kNotInParty)));
}

/// The top-level window with the id to the front; false when there is none.
bool RaiseGumpWithId(int gumpId)
{
    CElement* open = FindTopLevelGumpById(nullptr, {gumpId});
    if (open == nullptr)
        return false;
    open->BringToFront();
    return true;
}

// Party membership is tested first, so a player without a party gets the notice even when there is
// no line to type in. The slash is put into the line ready for the message, and replaces what the
// line held.
void StartPartyChat(CElement* /*element*/)
{
    CElement* line = Interface().defaultKeyboardFocus;
    if (!IsInParty()) {
        TellNotInParty();
        return;
    }
    if (line == nullptr)
        return;
    SetKeyboardFocus(line);
    line->SetDisplayText(u"/ ");
}

void LeaveParty(CElement* /*element*/)
{
    if (!IsInParty()) {
        TellNotInParty();
        return;
    }
    // Leaving is the removal of oneself. The party's own table is not touched here; an open party
    // window is only drawn anew.
    SendPartyRemoveMember(GetPlayer().GetSerial());
    if (CElement* party = FindTopLevelGumpById(nullptr, {kPartyGump}))
        party->Refresh();
}

void RequestProfileOfBound(CElement* element)
{
    // An element that is bound to nothing has serial 0, and then no profile is asked for.
    if (const Serial bound = GetElementSerial(element); bound != 0)
        SendPacket(BuildProfilePacket(bound));
}

void OpenPartyChatWindow(CElement* /*element*/)
{
    if (RaiseGumpWithId(kPartyChatGump))
        return;
    if (CElement* chat = CreateInterfaceGump(u"partychat", 0, 0))
        chat->id = kPartyChatGump;
}

void OpenConferenceChat(CElement* /*element*/)
{
    // The window is not made here: when none is open, the server is asked first.
    if (!RaiseGumpWithId(kChatGump))
        SendOpenChatRequest();
}

template <SpellbookType type>
void OpenSpellbook(CElement* /*element*/)
{
    OpenSpellbookOfType(type);
}

/// The mobile that the element's window is bound to, or else the player.
Serial BoundMobileOrPlayer(CElement* element)
{
    const Serial bound = GetElementSerial(element->GetRoot());
    // A serial that is no longer known, or that belongs to something other than a mobile, falls
    // back to the player as well.
    const CTileObject* object = bound != 0 ? FindObjectBySerial(bound) : nullptr;
    return object != nullptr && object->IsMobile() ? bound : GetPlayer().GetSerial();
}

void OpenVirtues(CElement* element)
{
    SendVirtuesRequest(BoundMobileOrPlayer(element));
}

// Must stay equal to the id that ZoomBySlider is registered under, or the sliders that set the
// zoom would not be the ones that follow it.
constexpr int kZoomSlider = 120011;
/// While the sliders follow the view's zoom, their moves do not zoom again.
bool followingZoom = false;

/// The slider's maximum is the nearest zoom, its minimum the farthest the view allows.
void ZoomBySlider(CElement* element)
{
    CGameView3D* view = CGameView3D::Find();
    if (followingZoom || Interface().gameViewElement == nullptr || view == nullptr)
        return;
    // A slider without a range would make the division below one by zero.
    const int low = element->GetMin(), high = element->GetMax();
    if (high == low)
        return;
    const float limit = view->GetMaxZoom();
    // With a range of 0 to 100, a nearest zoom of 4 and a limit of 20, the value 75 gives 25 * 16
    // / 100 + 4 = 8; the value 100 gives 4 and the value 0 gives 20.
    const float zoom = static_cast<float>(high - element->GetValue()) * (limit - CGameView3D::kMinZoom) /
                           static_cast<float>(high - low) +
                       CGameView3D::kMinZoom;
    view->SetZoom(zoom);
}

// Walks the whole tree below the element, children first, and moves those with the slider's id. It
// is the inverse of ZoomBySlider, and skips a slider without a range and a limit that leaves no
// room above the nearest zoom.
void MoveZoomSliders(CElement& element, float zoom, float limit)
{
    for (CElement* child = element.FirstChild(); child != nullptr; child = child->NextSibling())
        MoveZoomSliders(*child, zoom, limit);
    const int low = element.GetMin(), high = element.GetMax();
    if (element.id != kZoomSlider || high == low || limit <= CGameView3D::kMinZoom)
        return;
    const float share = (zoom - CGameView3D::kMinZoom) / (limit - CGameView3D::kMinZoom);
    // Zoom 8 of 4 to 20 is a share of 0.25, so a slider from 0 to 100 goes to 100 - 25 = 75.
    // Rounding to whole steps loses a little, which is one more reason not to feed the result back
    // into the view.
    element.SetValueClamped(high - static_cast<int>(std::lround(share * static_cast<float>(high - low))));
}

/// The messenger's dragger: dropped on a mobile in the world, it asks the server for that player's messenger.
void DropMessengerOnMobile(CElement* element)
{
    const Point mouse = GetMousePosition();
    const CElement* under = HitTestInterface(mouse.x, mouse.y, element, false, false);
    const CElement* world = Interface().gameViewElement;
    // The drop counts only where the world view itself is hit; a window lying over the world takes
    // it instead.
    if (world == nullptr || under != world)
        return;
    // Picking works in the view's own coordinates, so the view's place on the screen is taken off
    // the mouse position.
    const CMobile* picked = AsMobile(PickWorldObjectAt(mouse - world->ScreenPosition(), false));
    if (picked == nullptr)
        return;
    SendPacket(BuildMessengerPacket(picked->GetSerial()));
    Interface().messengerName = picked->GetLocalizedName();
}

/// Shows the program's version, the data's patch and the model library in use.
constexpr int kVersionText = 30007;

void ShowVersionText(CElement* text, Serial /*serial*/)
{
    // A negative build number means that none could be read, and the text then says "Patch
    // Unknown". The temporary strings behind the c_str calls live until the whole statement ends,
    // so Format may read them.
    const int patch = ReadVerinfoBuild();
    text->SetDisplayText(UniStrFromAscii(Format("%s (Patch %s) Stitching", GetClientVersionString().c_str(),
                                                patch < 0 ? "Unknown" : std::to_string(patch).c_str())));
}

/// Shows the player's value of the last field of the status reply, and follows it.
constexpr int kPlayersLastStatusValue = 140616;

void FollowPlayersLastStatusValue(CElement& element)
{
    // Runs for top elements of any kind, also before there is a world or a player, so all three
    // conditions come before GetPlayer.
    if (element.id != kPlayersLastStatusValue || WorldObjects::Find() == nullptr || !WorldObjects::Get().player)
        return;
    const CPlayerMobile& player = GetPlayer();
    // Maximum and value are the same number, so 500 points give a range of 0 to 500 standing at
    // 500.
    element.SetRange(0, player.tithingPoints, player.tithingPoints);
    // Bound to the player's serial, the element can be found again when his data changes.
    ElementRefList::Add(&element, player.GetSerial());
}

} // namespace

// Every top-level window is searched. The flag must be up for the whole walk, since a slider moved
// here reports its new value to ZoomBySlider, which would set a rounded zoom again.
void FollowZoomWithSliders(float zoom, float limit)
{
    if (InterfaceState::Find() == nullptr)
        return;
    followingZoom = true;
    for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
        MoveZoomSliders(*top, zoom, limit);
    followingZoom = false;
}

void RegisterGameCallbacks(InterfaceRegistry& registry)
{
    // True tells the caller that the object was given to the target cursor; without a cursor or
    // with an unknown serial nothing happens and the answer is false.
    registry.targetShownObject = [](Serial shown) {
        if (!IsTargetMode())
            return false;
        CItem* object = FindObjectBySerial(shown);
        if (object == nullptr)
            return false;
        TargetWorldObject(*object);
        return true;
    };
    registry.specialTexts[kVersionText] = ShowVersionText;
    registry.topElementAdded.push_back(FollowPlayersLastStatusValue);
    registry.cancelTarget = [] {
        // The cancel goes out only while a target is pending.
        if (IsTargetMode())
            SendTargetCancel();
    };
    registry.AddCallback(10010, CallbackKind::kButton, OpenBackpack);
    registry.AddCallback(10026, CallbackKind::kButton, QuitAtOnce);
    registry.AddCallback(10028, CallbackKind::kButton, OpenAccountPage);
    registry.AddCallback(10029, CallbackKind::kButton, OpenRegistrationPage);
    registry.AddCallback(10030, CallbackKind::kButton, OpenSupportPage);
    registry.AddCallback(10035, CallbackKind::kButton, StartPartyChat);
    registry.AddCallback(10036, CallbackKind::kButton, AddPartyMember);
    registry.AddCallback(10037, CallbackKind::kButton, LeaveParty);
    registry.AddCallback(10060, CallbackKind::kButton, RequestProfileOfBound);
    registry.AddCallback(10069, CallbackKind::kButton, OpenPartyChatWindow);
    registry.AddCallback(10007, CallbackKind::kButton, OpenConferenceChat);
    registry.AddCallback(10077, CallbackKind::kButton, OpenSpellbook<SpellbookType::Arcane>);
    registry.AddCallback(10083, CallbackKind::kButton, OpenSpellbook<SpellbookType::Death>);
    registry.AddCallback(10084, CallbackKind::kButton, OpenSpellbook<SpellbookType::Holy>);
    registry.AddCallback(10089, CallbackKind::kButton, OpenSpellbook<SpellbookType::Sword>);
    registry.AddCallback(10090, CallbackKind::kButton, OpenSpellbook<SpellbookType::Shadow>);
    registry.AddCallback(10091, CallbackKind::kButton, OpenSpellbook<SpellbookType::Nature>);
    registry.AddCallback(10079, CallbackKind::kButton, OpenVirtues);
    registry.AddCallback(120011, CallbackKind::kValue, ZoomBySlider);
    registry.AddCallback(50002, CallbackKind::kDragger, DropMessengerOnMobile);
    // Registered as plain buttons, though the handlers of 40002 and 40003 check for a toggle
    // themselves.
    registry.AddCallback(40002, CallbackKind::kButton, ToggleWarModeByToggle);
    registry.AddCallback(40003, CallbackKind::kButton, SetPartyCanLoot);
    registry.AddCallback(10068, CallbackKind::kButton, OpenWebPageByName);
    registry.AddCallback(10072, CallbackKind::kButton, RequestOwnPaperdoll);
    registry.AddCallback(10086, CallbackKind::kButton, OpenWebPageByName);
    registry.AddCallback(10088, CallbackKind::kButton, SendPlayerCommand<kCommandOf10088>);
    registry.AddCallback(10092, CallbackKind::kButton, SendPlayerCommand<kCommandOf10092>);
}
