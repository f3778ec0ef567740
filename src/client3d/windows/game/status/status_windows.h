// The 3D program's side of the status topics: status bars, the target's health bars, the skills and the party.
#pragma once

#include "client3d/windows/game/skills/skill_windows.h"
#include "client3d/windows/game/status/status_values.h"
#include "seam/status_ui.h"
#include "world/status/status_subscriptions.h"

class KretdStatusWindows : public StatusUi {
public:
    KretdStatusWindows();

    void ShowStatus(Serial serial, const StatusRecord& status) override;
    void OnVitalsChanged(Serial mobile, VitalKind kind) override;
    void RefreshStatusWindows(Serial object) override;
    void CloseStatusWindow(Serial object) override;
    bool IsStatusShown(Serial mobile) const override;
    /// Its subscription counts as asked for now.
    void OnStatusAskedAgain(Serial mobile) override;

    void ShowTarget(Serial object) override;
    void HideTarget() override;
    void OnTargetRemoved() override;
    void ShowAttackTarget(Serial mobile) override;
    void ArrangePartyBar(Serial member) override;

    void OpenSkills() override;
    void OnSkillsChanged() override;
    void ShowSkillList(std::span<const SkillEntry> skills) override;

private:
    StatusSubscriptions subscriptions_;
    ShownStatus shown_;
    SkillDisplay skillDisplay_;
};
