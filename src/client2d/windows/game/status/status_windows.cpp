/*
 * Passes news from the core on to the windows that show it. The constructor registers how status
 * windows and the ability book are made; after that each call looks up the open window by serial
 * or type and does nothing if there is none. A mobile can appear both in its own `CStatusGump` and
 * in the target's display `target_`, so status and health go to both. `targetSystemOn_` remembers
 * the last seen state of the target system, by which a real change of the setting is told from a
 * mere store.
 */
#include "client2d/windows/game/status/status_windows.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/game/combat/ability_book.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "client2d/windows/game/skills/skill_gump.h"
#include "client2d/windows/game/status/buff_bar.h"
#include "client2d/windows/game/status/status_gump.h"
#include "client2d/windows/window_kinds.h"
#include "world/combat/target_cycling.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Point kBookPlace{-1, -1};

/// An open status window of the owner is shown where it is.
CGump* OpenStatus(Serial owner, GumpArtId /*art*/, const OpenGumpOptions& options)
{
    // The search asks for a status window in particular, since an object may have other gumps too.
    // `options.parent` matters only when a new one is made.
    CGump* open = FindGumpForObject(owner, {.status = true});
    if (open == nullptr)
        return OpenRegisteredGump(WindowKind::Status, {owner, kStatusGumpArt}, options.parent);
    open->OnShownAgain();
    return open;
}

} // namespace

void RegisterStatusOpeners(GumpRegistry& registry)
{
    registry.openers[kStatusGumpArt] = OpenStatus;
    registry.openers[kCombatAbilityBookGumpArt] = [](Serial owner, GumpArtId art, const OpenGumpOptions&) {
        return OpenRegisteredGump(WindowKind::CombatAbilityBook, {owner, art, kBookPlace});
    };
    registry.singles[kCombatAbilityBookGumpArt] = WindowKind::CombatAbilityBook;
}

// `targetSystemOn_` is declared before the `SettingWatch`, so it already has its value when the
// watch is constructed.
StatusWindows::StatusWindows() : targetSystemOn_(IsTargetSystemOn())
{
    RegisterStatusOpeners(GumpRegistry::Get());
    auto& factories = GumpRegistry::Get().factories;
    factories[WindowKind::CombatAbilityBook] = [](const GumpRequest&) {
        return std::make_unique<CCombatAbilityBookGump>();
    };
    factories[WindowKind::Status] = [](const GumpRequest& request) {
        // Everyone but the player starts minimized, as a bar. The player's serial is read at each
        // opening and not at registration, when it may still be a different one.
        return std::make_unique<CStatusGump>(request.owner, request.owner != GetPlayer().GetSerial());
    };
}

// The two displays are independent: either, both or neither may be showing this mobile.
void StatusWindows::ShowStatus(Serial serial, const StatusRecord& status)
{
    if (auto* window = FindGump<CStatusGump>(serial))
        window->SetStatus(status);
    if (target_.Shows(serial)) {
        target_.SetName(status.name);
        target_.SetHits(status.hits);
    }
}

void StatusWindows::OnVitalsChanged(Serial mobile, VitalKind kind)
{
    // A change of mana alone calls `TakeVitals(false)` and leaves the target's display as it is,
    // since that is given only health here.
    const bool hits = kind == VitalKind::Hits || kind == VitalKind::All;
    if (auto* window = FindGump<CStatusGump>(mobile))
        window->TakeVitals(hits);
    // The health is read from the mobile itself, so one that can't be found leaves the display
    // with its last value.
    if (const CMobile* target = FindMobile(mobile); target != nullptr && hits && target_.Shows(mobile))
        target_.SetHits(target->hits);
}

void StatusWindows::RefreshStatusWindows(Serial object)
{
    // This only sets a flag, so several calls before the next frame cost no more than one.
    if (auto* window = FindGump<CStatusGump>(object))
        window->Refresh();
}

void StatusWindows::CloseStatusWindow(Serial object)
{
    if (auto* window = FindGump<CStatusGump>(object))
        window->Close();
}

bool StatusWindows::IsStatusShown(Serial mobile) const
{
    // The target's display counts as well, even if the mobile has no status window of its own.
    return FindGump<CStatusGump>(mobile) != nullptr || target_.Shows(mobile);
}

void StatusWindows::ShowTarget(Serial object)
{
    targetSystemOn_ = IsTargetSystemOn();
    // An unknown serial leaves the previous target on display; only `HideTarget` takes it away.
    if (const CItem* target = FindObjectBySerial(object))
        target_.Show(*target);
}

void StatusWindows::HideTarget()
{
    target_.Hide();
}

void StatusWindows::ShowAttackTarget(Serial /*mobile*/)
{
    // The attacked mobile is marked in the world by its highlight, which the packet handler sets; there is no bar.
}

void StatusWindows::ArrangePartyBar(Serial member)
{
    // The bar of a member who is out of sight stays where it is.
    if (FindObjectBySerial(member) == nullptr || member == GetPlayer().GetSerial())
        return;
    if (auto* bar = FindGump<CStatusGump>(member))
        bar->TakeFreeBarSlot();
}

void StatusWindows::OnTargetSystemStored()
{
    // `exchange` stores the new state and returns the old one. Going from off to on compares false
    // with true and continues; storing the same choice again returns here and leaves the windows
    // open.
    if (std::exchange(targetSystemOn_, IsTargetSystemOn()) == IsTargetSystemOn())
        return;
    CloseTargetGumps();
    CloseGumps<CStatusGump>();
}

void StatusWindows::OpenSkills()
{
    OpenSkillGump();
}

void StatusWindows::OnSkillsChanged()
{
    // Open skill windows are refreshed, and none is opened.
    ForEachGump<CSkillGump>([](CSkillGump& window) { window.Refresh(); });
}

void StatusWindows::ShowSkillList(std::span<const SkillEntry> skills)
{
    OpenSkillGump(skills);
}

void StatusWindows::ToggleBuffBar()
{
    ToggleBuffIconsGump();
}

void StatusWindows::ShowBuffIcon(const BuffIconInfo& icon)
{
    // With the bar closed the icon is dropped here: nothing is stored for a bar that opens later.
    if (auto* bar = FindGump<CBuffIconsGump>())
        bar->AddIcon(icon);
}

void StatusWindows::RemoveBuffIcon(const BuffIconInfo& icon)
{
    if (auto* bar = FindGump<CBuffIconsGump>())
        bar->RemoveIcon(icon);
}

void StatusWindows::ClearBuffIcons()
{
    if (auto* bar = FindGump<CBuffIconsGump>())
        bar->ClearIcons();
}
