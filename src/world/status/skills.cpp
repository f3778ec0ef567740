/*
 * Changes the player's skill locks, sums skill columns and announces gains and losses. A lock
 * change is stored locally and sent to the server at once, without waiting for an answer, while
 * small value changes pile up in unreportedChange until they are worth a message.
 */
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

bool SetSkillLock(int skill, int state)
{
    if (skill < 0 || skill >= kMaxSkillNames || state < 0 || state >= kLockStateCount)
        return false;
    Skills::Get().player[skill].lock = state;
    SendPacket(BuildSkillLockPacket(static_cast<std::uint16_t>(skill), static_cast<std::uint8_t>(state)));
    return true;
}

void CycleSkillLock(int skill)
{
    SetSkillLock(skill, (Skills::Get().player.at(skill).lock + 1) % kLockStateCount);
}

int SumSkills(const SkillList& skills, int SkillEntry::*number)
{
    int sum = 0;
    for (const SkillEntry& entry : skills)
        sum += entry.*number;
    return sum;
}

void ReportSkillChange(int skill, int newValue)
{
    constexpr HueId kReportHue = 88;
    if (skill < 0 || skill >= kMaxSkillNames)
        return;

    int& change = Skills::Get().unreportedChange[skill];
    // The difference is taken from the stored value, so that must still be the old one. With a
    // step of 5, two gains of 2 stay silent and a third reports 0.6%.
    change += newValue - Skills::Get().player[skill].value;
    if (change == 0 || std::abs(change) < PlaySettings::Get().skillReportDiff)
        return;
    ShowSystemMessage(kReportHue, kSystemFont,
                      Format("Your skill in %s has %s by %.1f%%.  It is now %.1f%%.", GetSkillEntry(skill).name.c_str(),
                             change > 0 ? "increased" : "decreased", std::abs(change) / 10.0, newValue / 10.0));
    change = 0;
}
