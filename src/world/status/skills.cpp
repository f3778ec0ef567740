#include "world/status/skills.h"

#include <cstdlib>

#include "base/text.h"
#include "data/journal.h"
#include "net/requests/world_requests.h"
#include "settings/play_settings.h"
#include "world/status/status_record.h"

void SetOpenSkillsOnUpdate(bool open)
{
    Skills::Get().openOnUpdate = open;
}

void CycleSkillLock(int skill)
{
    int& lock = Skills::Get().player.at(skill).lock;
    lock = (lock + 1) % kLockStateCount;
    SendPacket(BuildSkillLockPacket(skill, lock));
}

void ReportSkillChange(int skill, int newValue)
{
    constexpr HueId kReportHue = 88;
    if (skill < 0 || skill >= kMaxSkillNames)
        return;

    int& change = Skills::Get().unreportedChange[skill];
    change += newValue - Skills::Get().player[skill].value;
    if (change == 0 || std::abs(change) < PlaySettings::Get().skillReportDiff)
        return;
    ShowSystemMessage(kReportHue, kSystemFont,
                      Format("Your skill in %s has %s by %.1f%%.  It is now %.1f%%.", GetSkillEntry(skill).name.c_str(),
                             change > 0 ? "increased" : "decreased", std::abs(change) / 10.0, newValue / 10.0));
    change = 0;
}
