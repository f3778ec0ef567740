/*
 * Keeps at most one record for each master id and carries the server's changes over to the buff
 * bar and the timers. UpdateFromServer first replaces or drops the record, then either removes the
 * icon and its timer or sets the timer and shows the icon. RefillBuffIcons redraws the bar from
 * the records, and Clear empties both; neither touches the timers.
 */
#include "world/status/abilities.h"

#include <utility>

#include "base/report.h"
#include "seam/status_ui.h"
#include "world/status/timers.h"

namespace {

constexpr GumpArtId kFirstAbilityIcon = 30001;

bool IsAbility(int id)
{
    return id >= kFirstAbility && id <= kLastAbility;
}

int GetMostSpecificId(const AbilityRecord& record)
{
    // An id of 0 means that the record has none, so the choice falls from `comp` to `subAbility`
    // to the master id.
    if (record.comp != 0)
        return record.comp;
    return record.subAbility != 0 ? record.subAbility : record.masterId;
}

/// What the bar does is the bar's own, so a program without one loses nothing by the call.
template <class... Parameters, class... Arguments>
void TellBuffBar(void (BuffBarUi::*operation)(Parameters...), Arguments&&... arguments)
{
    if (BuffBarUi* bar = BuffBarUi::Find())
        (bar->*operation)(std::forward<Arguments>(arguments)...);
}

BuffIconInfo DescribeIcon(const AbilityRecord& record, int iconAbility)
{
    // The icon may come from a more specific id, but the info still carries the master id, because
    // timers are found by it.
    return {GetAbilityIconGumpId(iconAbility),
            record.duration,
            record.numbers[0],
            record.numbers[1],
            record.text,
            record.masterId};
}

void RemoveAbility(const BuffIconInfo& icon)
{
    ReportTrace("CDataRepository::UpdateFromServer - UpdateRemove icon for master id  = %d, gumpid = %d\n",
                icon.masterId, icon.gumpId);
    TellBuffBar(&BuffBarUi::RemoveBuffIcon, icon);

    CTimerManager& timers = CTimerManager::Get();
    const int timer = timers.FindTimerForMaster(icon.masterId);
    // An ability with a duration of 0 or less has no timer, so finding none is possible here; its
    // icon has already been removed above.
    if (timer == CTimerManager::kNoTimer) {
        ReportTrace("CDataRepository::UpdateFromServer - UpdateRemove could not find timer for master id  = %d\n",
                    icon.masterId);
        return;
    }
    ReportTrace("CDataRepository::UpdateFromServer - UpdateRemove removing timer id  = %d\n", timer);
    timers.RemoveTimer(timer);
}

void SetAbilityTimer(int masterId, int duration)
{
    CTimerManager& timers = CTimerManager::Get();
    // Such an ability is shown without a timer, so an update to a duration of 0 or less also ends
    // the timer that ran before.
    if (duration <= 0) {
        timers.RemoveTimer(timers.FindTimerForMaster(masterId));
    } else if (timers.DoesTimerExist(masterId)) {
        // An update restarts the existing timer, so a master id does not get a second one.
        timers.ResetTimer(timers.FindTimerForMaster(masterId), duration);
    } else {
        const int timer = timers.AddTimer(CTimer(TimerType::EveryFiveSeconds, duration, masterId));
        ReportTrace("CDataRepository::UpdateFromServer - creating timer for master id %d with timeleft = %f for timer "
                    "id = %d\n",
                    masterId, timers.GetTimeLeft(timer), timer);
    }
}

} // namespace

GumpArtId GetAbilityIconGumpId(int ability)
{
    // The first ability has icon 30001, the next 30002, and so on; an id outside the range must
    // not reach this sum.
    return IsAbility(ability) ? kFirstAbilityIcon + ability - kFirstAbility : kNoAbilityIcon;
}

void CDataRepository::UpdateFromServer(const AbilityRecord& record, AbilityOperation operation)
{
    if (!IsAbility(record.masterId))
        return;
    // The old record goes for either operation, which keeps master ids unique. An updated ability
    // therefore moves to the end of the records, and RefillBuffIcons follows that order.
    const bool known =
        std::erase_if(records_, [&](const AbilityRecord& old) { return old.masterId == record.masterId; }) != 0;
    if (operation == AbilityOperation::Add)
        records_.push_back(record);

    const BuffIconInfo icon = DescribeIcon(record, GetMostSpecificId(record));
    // A specific id outside the range of abilities has no icon. The change to the records above
    // stands, but the timer and the bar are left alone.
    if (icon.gumpId == kNoAbilityIcon)
        return;
    if (operation == AbilityOperation::Remove)
        return RemoveAbility(icon);

    SetAbilityTimer(record.masterId, record.duration);
    ReportTrace("CDataRepository::UpdateFromServer - UpdateAdd %s icon for master id  = %d\n", known ? "update" : "add",
                record.masterId);
    TellBuffBar(&BuffBarUi::ShowBuffIcon, icon);
}

void CDataRepository::RefillBuffIcons() const
{
    // The bar is emptied first, so that icons already on it are not added a second time.
    TellBuffBar(&BuffBarUi::ClearBuffIcons);
    for (const AbilityRecord& record : records_) {
        // A record whose `iconKey` is -1 stays stored but gets no icon in a refill.
        if (record.iconKey != -1)
            TellBuffBar(&BuffBarUi::ShowBuffIcon, DescribeIcon(record, record.masterId));
    }
}

void CDataRepository::Clear()
{
    TellBuffBar(&BuffBarUi::ClearBuffIcons);
    records_.clear();
}
