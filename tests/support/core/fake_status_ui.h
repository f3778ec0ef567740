// Records what the core says about status, skills and buffs.
#pragma once

#include <map>

#include "seam/status_ui.h"
#include "support/call_log.h"
#include "world/status/abilities.h"
#include "world/status/skills.h"
#include "world/status/status_record.h"

// Mirrors the status windows, the target, the skill list and the buff bar as plain data, and logs
// the other notices. The status map doubles as the record of which windows are open, so showing
// and closing a status decides what `IsStatusShown` tells the core.
struct FakeStatusUi : StatusUi, BuffBarUi, CallLog {
    // A second status for the same serial overwrites the first, so the map holds the latest record
    // per object.
    void ShowStatus(Serial serial, const StatusRecord& status) override { statuses[serial] = status; }
    void OnVitalsChanged(Serial mobile, VitalKind kind) override { Log("OnVitalsChanged", mobile, kind); }
    void RefreshStatusWindows(Serial object) override { Log("RefreshStatusWindows", object); }
    void CloseStatusWindow(Serial object) override { statuses.erase(object); }
    bool IsStatusShown(Serial mobile) const override { return statuses.contains(mobile); }
    void OnStatusAskedAgain(Serial mobile) override { Log("OnStatusAskedAgain", mobile); }

    void ShowTarget(Serial object) override { target = object; }
    // 0 stands for no target, as it does before the first `ShowTarget`.
    void HideTarget() override { target = 0; }
    void ShowAttackTarget(Serial mobile) override { Log("ShowAttackTarget", mobile); }
    void ArrangePartyBar(Serial member) override { Log("ArrangePartyBar", member); }

    void OpenSkills() override { Log("OpenSkills"); }
    void OnSkillsChanged() override { Log("OnSkillsChanged"); }
    // Replaces the whole list with a copy, as the span does not own its entries.
    void ShowSkillList(std::span<const SkillEntry> skills) override { skillList.assign(skills.begin(), skills.end()); }

    void ToggleBuffBar() override { Log("ToggleBuffBar"); }
    void ShowBuffIcon(const BuffIconInfo& icon) override { buffs[icon.masterId] = icon; }
    // Only `masterId` is compared; the other fields may differ from those shown, and an id that is
    // not there is ignored.
    void RemoveBuffIcon(const BuffIconInfo& icon) override { buffs.erase(icon.masterId); }
    void ClearBuffIcons() override { buffs.clear(); }

    std::map<Serial, StatusRecord> statuses;
    Serial target = 0;
    std::vector<SkillEntry> skillList;
    std::map<int, BuffIconInfo> buffs;
};
