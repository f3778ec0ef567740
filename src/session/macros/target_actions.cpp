/*
 * Carries out the macro actions that choose a target or act on the chosen one. The numbered
 * selections share `Select`, which turns the player's choice into a category. Attack, use and
 * bandage read the selection back through `RequireTarget`, and `BandageSelf` takes the player
 * instead. The selection is not kept here: it is asked for anew at each action, so it may have
 * gone since it was made.
 */
#include "session/macros/target_actions.h"

#include "session/macros/macro_actions.h"
#include "settings/options.h"
#include "world/combat/target_cycling.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"
#include "world/world_actions.h"

namespace {

constexpr MessageId kTargetSystemOnMessage = 1075976;
constexpr MessageId kTargetSystemOffMessage = 1075977;
constexpr MessageId kNotAttackableMessage = 1075978;
constexpr MessageId kNoTargetMessage = 1075979;
constexpr MessageId kNextBlockedMessage = 1075980;
constexpr MessageId kPreviousBlockedMessage = 1075981;
constexpr MessageId kNearestBlockedMessage = 1075982;
constexpr MessageId kAttackBlockedMessage = 1075983;
constexpr MessageId kUseBlockedMessage = 1075984;
constexpr MessageId kAnswerBlockedMessage = 1075985;
constexpr MessageId kNoBandageMessage = 1076216;

// True means that the caller must stop. The message is the caller's own, so the player learns
// which action was held back.
bool RefuseWhileBlocked(MessageId message)
{
    if (IsTargetingBlocked())
        ShowLocalizedSystemMessage(message);
    return IsTargetingBlocked();
}

/// Tells the player when there is none.
CItem* RequireTarget()
{
    CItem* target = GetCurrentTarget();
    if (target == nullptr)
        ShowLocalizedSystemMessage(kNoTargetMessage);
    return target;
}

void Select(int choice, CItem* (*select)(TargetCategory), MessageId blockedMessage)
{
    // Any number is accepted: 0 and 1 both give category 0, and a number past the last category
    // gives the last.
    const TargetCategory category{std::clamp(choice, 1, kTargetCategoryCount) - 1};
    // The block is tested first, so a blocked macro neither moves the selection nor reports that
    // nothing was found.
    if (!RefuseWhileBlocked(blockedMessage) && select(category) == nullptr)
        ReportNoTarget(category);
}

void Bandage(const CItem* patient)
{
    if (patient == nullptr)
        return;
    if (const CItem* bandage = FindBandage())
        UseItemOnTarget(bandage->GetSerial(), patient->GetSerial());
    else
        ShowLocalizedSystemMessage(kNoBandageMessage);
}

} // namespace

void TargetNext()
{
    const auto isOnScreen = [](const CItem& mobile) { return MacroUi::Get().IsOnScreen(mobile); };
    if (SelectNextTarget(TargetCategory::Mobile, isOnScreen) == nullptr)
        ShowMacroMessage("There are no mobiles on screen to select.");
}

void SelectNext(int choice)
{
    // The lambda drops the optional filter of `SelectNextTarget`; a plain function pointer cannot
    // carry a default argument.
    Select(
        choice, [](TargetCategory category) { return SelectNextTarget(category); }, kNextBlockedMessage);
}

void SelectPrevious(int choice)
{
    Select(choice, SelectPreviousTarget, kPreviousBlockedMessage);
}

void SelectNearest(int choice)
{
    Select(choice, SelectNearestTarget, kNearestBlockedMessage);
}

void AttackSelectedTarget()
{
    // While blocked, the target is not even looked up, so the player sees one message and not two.
    CItem* target = RefuseWhileBlocked(kAttackBlockedMessage) ? nullptr : RequireTarget();
    if (target == nullptr)
        return;
    const TargetCategory category = GetTargetCategory(*target);
    if (category == TargetCategory::Hostile || category == TargetCategory::Mobile)
        AttackMobile(*AsMobile(target));
    else
        ShowLocalizedSystemMessage(kNotAttackableMessage);
}

void UseSelectedTarget()
{
    if (!RefuseWhileBlocked(kUseBlockedMessage))
        OnWorldObjectDoubleClick(RequireTarget());
}

void AnswerWithSelectedTarget()
{
    if (!RefuseWhileBlocked(kAnswerBlockedMessage))
        TargetSelectedObject();
}

// Does nothing, and says nothing, while targeting is blocked.
void BandageSelf()
{
    if (!IsTargetingBlocked())
        Bandage(&GetPlayer());
}

void BandageTarget()
{
    if (!IsTargetingBlocked())
        Bandage(RequireTarget());
}

void SetCurrentStatusGump(bool use, bool announce)
{
    SetOnOffOption("CurrentStatusGump", use);
    // The messages run opposite to `use`, because switching this option on switches the target
    // system off.
    if (announce)
        ShowLocalizedSystemMessage(use ? kTargetSystemOffMessage : kTargetSystemOnMessage);
}
