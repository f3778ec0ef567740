// Keeps the status windows, the target's windows, the skills and the buff bar in step with the core.
#pragma once

#include "client2d/windows/game/combat/target_gumps.h"
#include "seam/status_ui.h"
#include "settings/setting_watch.h"

struct GumpRegistry;

/// Attaches the rules by which the family's windows open from their art numbers.
void RegisterStatusOpeners(GumpRegistry& registry);

class StatusWindows : public StatusUi, public BuffBarUi {
public:
    StatusWindows();

    void ShowStatus(Serial serial, const StatusRecord& status) override;
    void OnVitalsChanged(Serial mobile, VitalKind kind) override;
    void RefreshStatusWindows(Serial object) override;
    void CloseStatusWindow(Serial object) override;
    bool IsStatusShown(Serial mobile) const override;

    void ShowTarget(Serial object) override;
    void HideTarget() override;
    void ShowAttackTarget(Serial mobile) override;
    void ArrangePartyBar(Serial member) override;

    void OpenSkills() override;
    void OnSkillsChanged() override;
    void ShowSkillList(std::span<const SkillEntry> skills) override;

    void ToggleBuffBar() override;
    void ShowBuffIcon(const BuffIconInfo& icon) override;
    void RemoveBuffIcon(const BuffIconInfo& icon) override;
    void ClearBuffIcons() override;

private:
    void OnTargetSystemStored();

    TargetGumps target_;
    bool targetSystemOn_;
    SettingWatch targetSystem_{ConfigKey::CurrentStatusGump, [this] { OnTargetSystemStored(); }};
};
