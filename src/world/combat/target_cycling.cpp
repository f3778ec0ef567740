/*
 * Keeps sorted sets of serials, one per target category, and the serial of the current target.
 * Objects enter the sets through ClassifyTargetCandidate, and the Sync functions bring single sets
 * up to date from the server's lists. The Select functions turn a set back into objects, choose
 * one and make it both the current and the last target. TargetCyclingStep drops a target that no
 * longer qualifies and, for a while after a cast, answers a new target cursor with the current
 * one. Only serials are stored, so objects are looked up afresh at each use.
 */
#include "world/combat/target_cycling.h"

#include <cstdlib>

#include "data/cliloc.h"
#include "data/journal.h"
#include "seam/status_ui.h"
#include "settings/play_settings.h"
#include "settings/window_settings.h"
#include "world/housing/house_design.h"
#include "world/objects/environment.h"
#include "world/objects/mounts.h"
#include "world/objects/target_mode.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/status/status_record.h"
#include "world/world_actions.h"

namespace {

using enum TargetCategory;

/// Those whom it is no crime to attack: from merely attackable to murderer.
constexpr int kFirstHostileNotoriety = 3;
constexpr int kLastHostileNotoriety = 6;
// Counted down once per logic step, so a cursor has this many steps to appear.
constexpr int kAutoAimSteps = 100;

// None must not be passed: as an index -1 turns into a huge number, and at() throws.
std::set<Serial>& CandidatesOf(TargetCategory category)
{
    return TargetCycling::Get().candidates.at(static_cast<std::size_t>(category));
}

bool IsListed(const std::vector<Serial>& list, Serial serial)
{
    return std::ranges::find(list, serial) != list.end();
}

// The order of the tests sets the rank: party before follower before hostile. A party member with
// notoriety 6 is therefore listed as Party and not as Hostile.
TargetCategory GetMobileCategory(const CMobile& mobile)
{
    const StatusState& status = StatusState::Get();
    if (FindPartyMember(mobile.GetSerial()))
        return Party;
    if (IsListed(status.combatants, mobile.GetSerial()))
        return Follower;
    const int notoriety = mobile.GetNotoriety();
    const bool outlaw = notoriety >= kFirstHostileNotoriety && notoriety <= kLastHostileNotoriety;
    return outlaw || IsListed(status.secondCombatants, mobile.GetSerial()) ? Hostile : Mobile;
}

void Unlist(Serial serial)
{
    for (std::set<Serial>& list : TargetCycling::Get().candidates)
        list.erase(serial);
}

// Drops from this one set whoever is no longer a member, leaving the other sets alone, then
// classifies the members anew. A member lands where its category puts it: a combatant who is in
// the party goes to Party.
void SyncCandidates(TargetCategory category, const std::vector<Serial>& members)
{
    std::erase_if(CandidatesOf(category), [&members](Serial serial) { return !IsListed(members, serial); });
    for (const Serial serial : members)
        if (const CItem* object = FindObjectBySerial(serial))
            ClassifyTargetCandidate(*object);
}

/// In the order of their serials, which stays the same however they move.
std::vector<CItem*> ListSelectable(TargetCategory category)
{
    std::vector<CItem*> objects;
    // A serial may have outlived its object, or the object may have become hidden or begun to die
    // since it was listed, so each is checked again.
    for (const Serial serial : CandidatesOf(category))
        if (CItem* object = FindObjectBySerial(serial); object != nullptr && GetTargetCategory(*object) != None)
            objects.push_back(object);
    return objects;
}

CItem* Select(CItem* object)
{
    TargetMode::Get().lastTarget = LastTarget{object->GetSerial(), object->Position(), object->graphic};
    OpenTargetGump(*object);
    return object;
}

int TilesFromPlayer(const CItem* object)
{
    const TilePos way = object->Position() - GetPlayer().Position();
    // A diagonal step counts as one tile: 3 across and 5 down is a distance of 5.
    return std::max(std::abs(way.x), std::abs(way.y));
}

} // namespace

bool IsTargetSystemOn()
{
    return !WindowSettings::Get().currentStatusGump;
}

bool IsTargetingBlocked()
{
    return GetPlayer().IsDead() || CHouseDesign::Get().IsActive();
}

TargetCategory GetTargetCategory(const CItem& object)
{
    // The player is never a candidate, nor is anything inside a container or worn by someone.
    if (object.IsPlayer() || object.GetParent() != nullptr || !object.IsInWorld() || object.IsHidden())
        return None;
    if (!object.IsMobile())
        return object.multi ? None : Object;
    const auto& mobile = static_cast<const CMobile&>(object);
    return mobile.dying ? None : GetMobileCategory(mobile);
}

void ClassifyTargetCandidate(const CItem& object)
{
    // The category may have changed since the last call; without this the object would remain in
    // its former set as well.
    Unlist(object.GetSerial());
    const TargetCategory category = GetTargetCategory(object);
    if (category == None)
        return;
    CandidatesOf(category).insert(object.GetSerial());
    // A party member, follower or hostile is thus in two sets. For one whose category is Mobile
    // already, the second insertion changes nothing.
    if (object.IsMobile())
        CandidatesOf(Mobile).insert(object.GetSerial());
}

void RemoveTargetCandidate(Serial serial)
{
    Unlist(serial);
    // Must compare with the stored serial and not look the object up, which may be gone by now.
    if (serial == TargetCycling::Get().selectedTargetSerial)
        CloseTargetGumps();
}

void RebuildTargetCycling()
{
    TargetCycling::Get().candidates = {};
    for (const CItem& object : WorldObjects::Get().objects)
        ClassifyTargetCandidate(object);
}

void SyncCombatantCandidates()
{
    SyncCandidates(Follower, StatusState::Get().combatants);
}

void SyncSecondCombatantCandidates()
{
    SyncCandidates(Hostile, StatusState::Get().secondCombatants);
}

void SyncPartyCandidates()
{
    std::vector<Serial> members;
    // A serial of 0 marks an empty place in the party table.
    for (const PartyMember& member : PartyMemberTable::Get().members)
        if (member.serial != 0)
            members.push_back(member.serial);
    SyncCandidates(Party, members);
}

CItem* GetCurrentTarget()
{
    const Serial current = TargetCycling::Get().selectedTargetSerial;
    return current != 0 ? FindObjectBySerial(current) : nullptr;
}

void SetCurrentTarget(const CItem& object)
{
    if (IsTargetSystemOn())
        return OpenTargetGump(object);
    // Has to come before the new serial is stored, since closing resets the serial to 0. Choosing
    // the same target again closes nothing.
    if (object.GetSerial() != TargetCycling::Get().selectedTargetSerial)
        CloseTargetGumps();
    TargetCycling::Get().selectedTargetSerial = object.GetSerial();
}

void OpenTargetGump(const CItem& object)
{
    TargetCycling::Get().selectedTargetSerial = object.GetSerial();
    StatusUi::Get().ShowTarget(object.GetSerial());
}

void CloseTargetGumps()
{
    TargetCycling& cycling = TargetCycling::Get();
    // TargetCyclingStep calls this on each step without a target; leaving here spares the
    // interface a call every time.
    if (cycling.selectedTargetSerial == 0)
        return;
    cycling.selectedTargetSerial = 0;
    cycling.autoAimSteps = 0;
    StatusUi::Get().HideTarget();
}

void TargetDoubleClickedObject(const CItem& object)
{
    if (!object.IsMobile() || static_cast<const CMobile&>(object).pose || IsTargetMode())
        return;
    const bool mounted = GetPlayer().IsMounted();
    const TargetCategory category = GetTargetCategory(object);
    // Relies on the order of the enumerators: Hostile, Party and Follower are the ones up to
    // Follower. None is -1 and would pass that test, so it is excluded by name.
    const bool mayBeRidden = IsMountBody(object.graphic) && category != None && category <= Follower;
    // On a mount, only a double click on the player is left alone, as that means getting off. On
    // foot, only a rideable creature is, so the player can become the own target.
    if (mounted ? !object.IsPlayer() : !mayBeRidden)
        SetCurrentTarget(object);
}

CItem* SelectNextTarget(TargetCategory category, bool (*accepts)(const CItem&))
{
    std::vector<CItem*> objects = ListSelectable(category);
    std::erase_if(objects, [accepts](const CItem* object) { return accepts != nullptr && !accepts(*object); });
    if (objects.empty())
        return nullptr;
    // Finds the first serial above the current one, which works even if the current target is not
    // in this list. With 10, 20 and 30, current 20 gives 30, while 30 wraps round to 10 and no
    // target (0) gives 10.
    const auto next =
        std::ranges::upper_bound(objects, TargetCycling::Get().selectedTargetSerial, {}, &CItem::GetSerial);
    return Select(next != objects.end() ? *next : objects.front());
}

CItem* SelectPreviousTarget(TargetCategory category)
{
    const std::vector<CItem*> objects = ListSelectable(category);
    if (objects.empty())
        return nullptr;
    // Finds the first serial not below the current one and takes the one before it: from 20 comes
    // 10, and from 10 or from no target the last, 30.
    const auto after =
        std::ranges::lower_bound(objects, TargetCycling::Get().selectedTargetSerial, {}, &CItem::GetSerial);
    return Select(after != objects.begin() ? *(after - 1) : objects.back());
}

CItem* SelectNearestTarget(TargetCategory category)
{
    const std::vector<CItem*> objects = ListSelectable(category);
    // The minimum of an empty list is undefined, hence the test first. Among equally near objects
    // the lowest serial wins.
    return objects.empty() ? nullptr : Select(std::ranges::min(objects, {}, TilesFromPlayer));
}

void ReportNoTarget(TargetCategory category)
{
    // Indexed by category, so the names must stay in the order of the enumerators, and None is not
    // allowed.
    constexpr MessageId kCategoryNames[] = {1075669, 1075670, 1049682, 1075671, 1075672};
    constexpr MessageId kNoTargetMessage = 1075673;
    const CUnicodeString name = GetClilocString(kCategoryNames[static_cast<int>(category)]);
    ShowUnicodeSystemMessage(kGhostHue, kSystemFont, GetFormattedCliloc(kNoTargetMessage, name));
}

void TargetSelectedObject()
{
    if (CItem* target = GetCurrentTarget(); target != nullptr && IsTargetMode())
        TargetWorldObject(*target);
}

void AimNextCursorAtTarget()
{
    if (PlaySettings::Get().autoCastSpellTarget && IsTargetSystemOn() && GetCurrentTarget() != nullptr)
        TargetCycling::Get().autoAimSteps = kAutoAimSteps;
}

void TargetCyclingStep()
{
    TargetCycling& cycling = TargetCycling::Get();
    const CItem* target = GetCurrentTarget();
    // The player has category None but is a valid current target, so it is exempted here.
    if (target == nullptr || (!target->IsPlayer() && GetTargetCategory(*target) == None))
        return CloseTargetGumps();
    if (cycling.autoAimSteps == 0)
        return;
    --cycling.autoAimSteps;
    if (IsTargetMode()) {
        // Cleared before answering, so one cast answers one cursor and a later one waits for the
        // player.
        cycling.autoAimSteps = 0;
        TargetSelectedObject();
    }
}

void ResetTargeting()
{
    // Comes while the serial is still set, as it does nothing without one.
    CloseTargetGumps();
    TargetCycling::Get().candidates = {};
    TargetMode::Get().lastTarget.reset();
    Environment::Get().highlights.attackTarget = 0;
}
