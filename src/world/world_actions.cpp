/*
 * Decides what a click, double click or drag on a world object does, and sends the matching
 * request. Each handler tests the object's kind in a fixed order, mobiles before plain items,
 * because a mobile is an item too. An active target cursor takes clicks first and blocks double
 * clicks. Acts that could be a crime pass through ConfirmCriminalAction, which holds the action
 * until the player agrees, so such actions carry a weak handle or a serial instead of a pointer.
 */
#include "world/world_actions.h"

#include "data/cliloc.h"
#include "data/facets.h"
#include "net/requests/world_requests.h"
#include "platform/input.h"
#include "seam/program_traits.h"
#include "seam/status_ui.h"
#include "seam/world_action_ui.h"
#include "settings/play_settings.h"
#include "world/context_menu.h"
#include "world/map/map_state.h"
#include "world/object_actions.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/walking/path_walker.h"

namespace {

// Cursor types of a target request.
constexpr std::uint8_t kHarmfulTarget = 1;
constexpr std::uint8_t kBeneficialTarget = 2;

// Notorieties.
constexpr int kInnocent = 1;
constexpr int kCriminal = 4;

bool WarnsOfCrime()
{
    return IsCriminalWarningActive(MapState::Get().facet);
}

// The question is about notoriety or about crime, depending on the scale in use. A message id of 0
// means that the program has no text of its own, and a built-in English one is shown.
void ConfirmCriminalAction(std::function<void()> action)
{
    const bool scale = WorldObjects::Get().usesNotorietyScale;
    const ProgramTraits& traits = ProgramTraits::Get();
    if (const MessageId question = scale ? traits.notorietyQuestion : traits.crimeQuestion; question != 0)
        WorldActionUi::Get().Confirm(UniStrToUtf8(GetClilocString(question)), std::move(action));
    else
        WorldActionUi::Get().Confirm(scale ? "This will lower notoriety !" : "This may flag you criminal!",
                                     std::move(action));
}

// For a harmful cursor, a player who is already criminal is not asked again. A cursor of neither
// type is never a crime.
bool IsCrimeToTarget(const CMobile& mobile)
{
    const std::uint8_t cursorType = TargetMode::Get().cursorType;
    if (cursorType == kHarmfulTarget)
        return GetPlayer().GetNotoriety() != kCriminal && !mobile.IsHarmlessToAttack();
    return cursorType == kBeneficialTarget && !mobile.IsHarmlessToHelp();
}

// May run long after the click, once the question is answered. If the object has gone by then, no
// target is picked.
void AnswerTarget(const WeakHandle<CDrawable>& object)
{
    if (object)
        PickTarget(*object);
    // The handle is read again, because picking the target may have released the object.
    if (CTileObject* shown = AsTileObject(object.Get()))
        shown->Invalidate();
}

void ToggleFollowing(CMobile& mobile)
{
    // A click on the player's own figure ends the following. Where StopFollowing reports that
    // there was none, the walk path is dropped instead and the message is shown.
    if (!mobile.IsPlayer()) {
        StartFollowing(mobile);
    } else if (!StopFollowing()) {
        PathWalker::Get().path.clear();
        ShowOverheadText(mobile, "Not following.", ProgramTraits::Get().followMessageHue);
    }
}

/// Corpses lie exactly on top of each other, so one double click opens the whole pile.
void UseCorpsePile(CItem& clicked)
{
    std::vector<CCorpse*> pile;
    // The pile is gathered before the first corpse is used, so that the list is not being walked
    // while UseObject runs. The clicked corpse counts even inside a parent; the others must lie on
    // the ground at its position.
    for (CItem& item : WorldObjects::Get().objects) {
        const bool sameSpot = item.GetParent() == nullptr && item.Position() == clicked.Position();
        if (item.IsCorpse() && (&item == &clicked || sameSpot))
            pile.push_back(AsCorpse(&item));
    }
    for (CCorpse* corpse : pile)
        UseObject(*corpse);
}

void DoubleClickMobile(const CMobile& mobile)
{
    // A double click on the player's own figure is never an attack. When mounted, it goes out as a
    // plain double click, without the paperdoll bit.
    if (GetPlayer().warMode && !mobile.IsPlayer())
        AttackMobile(mobile);
    else if (mobile.IsPlayer() && !mobile.IsMounted())
        RequestOwnPaperdoll();
    else
        SendPacket(BuildDoubleClickPacket(mobile.GetSerial()));
}

} // namespace

void RequestOwnPaperdoll()
{
    SendPacket(BuildDoubleClickPacket(GetPlayer().GetSerial() | kPaperdollRequestBit));
}

void OnWorldObjectClick(CDrawable* object)
{
    if (object == nullptr)
        return;
    const KeyModifiers keys = Input::Get().modifiers;
    // The target cursor wins whatever keys are held.
    if (IsTargetMode()) {
        TargetWorldObject(*object);
    } else if (CMobile* mobile = AsMobile(object); mobile != nullptr && keys.alt && !keys.ctrl) {
        ToggleFollowing(*mobile);
    } else if (const CItem* item = AsItem(object)) {
        // Mobiles clicked without Alt, or with Ctrl as well, also land here and are asked for
        // their name.
        OfferContextMenu(item->GetSerial());
        WorldActionUi::Get().RequestObjectName(item->GetSerial());
    } else if (CTileObject* scenery = AsTileObject(object)) {
        ShowStaticName(*scenery);
    }
}

void TargetWorldObject(CDrawable& object)
{
    const WeakHandle<CDrawable> target(&object);
    const CMobile* mobile = AsMobile(&object);
    if (mobile != nullptr && WarnsOfCrime() && IsCrimeToTarget(*mobile))
        ConfirmCriminalAction([target] { AnswerTarget(target); });
    else
        AnswerTarget(target);
}

void OnWorldObjectDoubleClick(CDrawable* object)
{
    CItem* item = AsItem(object);
    if (item == nullptr || IsTargetMode())
        return;
    if (const CMobile* mobile = AsMobile(item))
        DoubleClickMobile(*mobile);
    else if (item->IsCorpse())
        UseCorpsePile(*item);
    else
        UseObject(*item);
}

void AttackMobile(const CMobile& mobile)
{
    // Keeps the serial by value, since the mobile may be gone when the question is answered.
    const auto attack = [serial = mobile.GetSerial()] {
        StatusUi::Get().ShowAttackTarget(serial);
        SendPacket(BuildAttackRequest(serial));
    };
    if (WarnsOfCrime() && PlaySettings::Get().notorietyQuery && mobile.GetNotoriety() == kInnocent)
        ConfirmCriminalAction(attack);
    else
        attack();
}

void BeginDragObject(CDrawable* object)
{
    if (const CMobile* mobile = AsMobile(object)) {
        // A dead player can pull off only the status windows of party members.
        const bool allowed = !mobile->pose && (!GetPlayer().IsDead() || FindPartyMember(mobile->GetSerial()));
        // The order matters: the window must have been dragged before its status is requested, and
        // no packet goes out where the windows ask for themselves.
        if (allowed && WorldActionUi::Get().DragStatusWindow(mobile->GetSerial()) &&
            !ProgramTraits::Get().statusWindowsAskForStatus)
            SendPacket(BuildMobileQueryPacket(MobileQuery::Status, mobile->GetSerial()));
    } else if (CItem* item = AsItem(object)) {
        if (MayPickUp(*item))
            BeginPickUp(*item, 0);
    }
}
