/*
 * Carries out the macro operations that need more than one call: opening windows, asking for
 * names, arming and disarming, and using skills. Most of them turn a choice into request packets
 * and return at once, without waiting for the server's answer. What must outlast a call, namely
 * the last skill, the disarmed items and the wait between arm actions, is kept in `MacroRunner`,
 * whose `StepMacro` counts the wait down.
 */
#include "session/macros/macro_actions.h"

#include "data/cliloc.h"
#include "data/journal.h"
#include "net/requests/text_requests.h"
#include "net/requests/typed_command.h"
#include "net/requests/world_requests.h"
#include "seam/program_traits.h"
#include "session/macros/macro_runner.h"
#include "world/magic/spellbook.h"
#include "world/objects/world_objects.h"
#include "world/status/skills.h"
#include "world/world_actions.h"

namespace {

constexpr std::uint16_t kGuildWindowCommand = 40;
constexpr std::uint16_t kQuestLogCommand = 50;
// Counted in calls of `StepMacro`, which takes one off per call even when no macro is running.
constexpr int kStepsBetweenArming = 22;

} // namespace

void ShowMacroMessage(std::string_view text)
{
    ShowSystemMessage(ProgramTraits::Get().macroMessageHue, kSystemFont, text);
}

void OpenWindowByIndex(MacroWindow window)
{
    const Serial player = GetPlayer().GetSerial();
    // The interface has the first say: when it reports the window as opened, nothing is requested.
    if (MacroUi::Get().OpenWindow(window))
        return;
    switch (window) {
    case MacroWindow::Paperdoll:
        return RequestOwnPaperdoll();
    case MacroWindow::Status:
        return SendPacket(BuildMobileQueryPacket(MobileQuery::Status, player));
    case MacroWindow::Skills:
        // Set before the query is sent, so that the skill list is already expected to open a
        // window when it arrives.
        SetOpenSkillsOnUpdate(true);
        return SendPacket(BuildMobileQueryPacket(MobileQuery::Skills, player));
    case MacroWindow::Backpack:
        if (const CItem* backpack = GetPlayer().GetEquipment(kLayerBackpack))
            SendPacket(BuildDoubleClickPacket(backpack->GetSerial()));
        return;
    case MacroWindow::Guild:
        return SendPacket(BuildTypedCommandPacket(player, kGuildWindowCommand));
    case MacroWindow::QuestLog:
        return SendPacket(BuildTypedCommandPacket(player, kQuestLogCommand));
    default:
        // The remaining windows are taken for spellbooks; one that is not in the table there is
        // passed on as `None`.
        return OpenSpellbookOfType(GetSpellbookOfWindow(window));
    }
}

SpellbookType GetSpellbookOfWindow(MacroWindow window)
{
    constexpr std::pair<MacroWindow, SpellbookType> kBooks[] = {
        {MacroWindow::MageSpellbook, SpellbookType::Arcane},
        {MacroWindow::NecroSpellbook, SpellbookType::Death},
        {MacroWindow::PaladinSpellbook, SpellbookType::Holy},
        {MacroWindow::BushidoSpellbook, SpellbookType::Sword},
        {MacroWindow::NinjitsuSpellbook, SpellbookType::Shadow},
        {MacroWindow::SpellWeavingSpellbook, SpellbookType::Nature}};
    for (const auto& [book, type] : kBooks) {
        if (book == window)
            return type;
    }
    return SpellbookType::None;
}

void RequestAllNames()
{
    const auto request = [](const CItem& object) {
        // The test on the screen keeps the number of packets down to what the player can see,
        // since each object costs one.
        if (object.IsPlaced() && MacroUi::Get().IsOnScreen(object))
            SendPacket(BuildSingleClickPacket(object.GetSerial()));
    };
    for (const CMobile& mobile : WorldObjects::Get().mobiles) {
        if (!mobile.IsPlayer() && !mobile.IsHidden() && mobile.graphic != 0)
            request(mobile);
    }
    for (CItem& object : WorldObjects::Get().objects) {
        if (AsCorpse(&object))
            request(object);
    }
}

void ArmOrDisarm(int hand)
{
    MacroRunner& runner = MacroRunner::Get();
    if (runner.armWaitSteps > 0)
        return ShowMacroMessage("You must wait to perform another action.");
    // The wait starts before the checks below, so an attempt that ends in a message or finds no
    // backpack also blocks the next 22 steps.
    runner.armWaitSteps = kStepsBetweenArming;
    if (hand != kLeftHand && hand != kRightHand)
        return ShowMacroMessage("You must select the right or left arm in the macro options.");

    const CPlayerMobile& player = GetPlayer();
    const int layer = hand == kLeftHand ? kLayerTwoHanded : kLayerOneHanded;
    // A reference into the runner, so that the assignment below records the item for this hand
    // alone and a later call can find it.
    Serial& disarmed = hand == kLeftHand ? runner.disarmedLeft : runner.disarmedRight;
    if (const CItem* held = player.GetEquipment(layer)) {
        const CItem* backpack = player.GetEquipment(kLayerBackpack);
        if (!backpack)
            return;
        disarmed = held->GetSerial();
        // An item must be picked up before it can be dropped or worn, so the order of the two
        // packets matters here and in the next branch.
        SendPacket(BuildPickUpItemPacket(disarmed, 1));
        SendPacket(BuildDropItemPacket(disarmed, kDropAnywhere, backpack->GetSerial()));
    } else if (disarmed != 0) {
        SendPacket(BuildPickUpItemPacket(disarmed, 1));
        SendPacket(BuildWearItemPacket(disarmed, static_cast<std::uint8_t>(layer), player.GetSerial()));
    } else {
        ShowMacroMessage("You must first disarm a weapon in order to arm one.");
    }
}

void UseSkill(int skill)
{
    MacroRunner::Get().lastSkill = skill;
    // The text holds the skill and a fixed 0: skill 21 is sent as "21 0".
    SendPacket(BuildTextCommandPacket(TextCommand::UseSkill, Format("%d %d", skill, 0)));
}

void ShowLocalizedSystemMessage(MessageId message)
{
    constexpr HueId kHue = 995;
    ShowUnicodeSystemMessage(kHue, kSystemFont, GetClilocString(message));
}
