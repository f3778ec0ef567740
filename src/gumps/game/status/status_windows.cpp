/*
 * Registers the factory for status windows and passes changes from the core to the window of the
 * object concerned. Each call finds that window by serial and does nothing when none is open, so
 * callers need not check first.
 */
#include "gumps/game/status/status_windows.h"

#include "gump/gump_manager.h"
#include "gump/gump_registry.h"
#include "gumps/game/status/status_gump.h"
#include "world/objects/world_objects.h"

StatusWindows::StatusWindows()
{
    GumpRegistry::Get().factories[GumpKind::Status] = [](const GumpRequest& request) {
        // The second argument is true for anyone but the player. The player is looked up at each
        // request, not at registration.
        return std::make_unique<CStatusGump>(request.owner, request.owner != GetPlayer().GetSerial());
    };
}

void StatusWindows::ShowStatus(Serial serial, const StatusRecord& status)
{
    // A record does not open a window: without one it is not kept here.
    if (auto* window = FindGump<CStatusGump>(serial))
        window->SetStatus(status);
}

void StatusWindows::OnVitalsChanged(Serial mobile, VitalKind)
{
    // The kind is ignored; one call makes the window take its vitals, whichever of them changed.
    if (auto* window = FindGump<CStatusGump>(mobile))
        window->TakeVitals();
}

void StatusWindows::RefreshStatusWindows(Serial object)
{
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
    return FindGump<CStatusGump>(mobile) != nullptr;
}

// WIRE(combat): the skills window and the buff bar answer these.
void StatusWindows::OpenSkills() {}
void StatusWindows::OnSkillsChanged() {}
void StatusWindows::ShowSkillList(std::span<const Skill>) {}
void StatusWindows::ShowBuffIcon(const BuffIconInfo&) {}
void StatusWindows::RemoveBuffIcon(const BuffIconInfo&) {}
void StatusWindows::ClearBuffIcons() {}
