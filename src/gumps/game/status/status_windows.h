// Keeps the status windows, the target's windows, the skills and the buff bar in step with the core.
#pragma once

#include "seam/status_ui.h"

class StatusWindows : public StatusUi {
public:
    StatusWindows();

    void ShowStatus(Serial serial, const StatusRecord& status) override;
    void OnVitalsChanged(Serial mobile, VitalKind kind) override;
    void RefreshStatusWindows(Serial object) override;
    void CloseStatusWindow(Serial object) override;
    bool IsStatusShown(Serial mobile) const override;

    void OpenSkills() override;
    void OnSkillsChanged() override;
    void ShowSkillList(std::span<const Skill> skills) override;

    void ShowBuffIcon(const BuffIconInfo& icon) override;
    void RemoveBuffIcon(const BuffIconInfo& icon) override;
    void ClearBuffIcons() override;
};
