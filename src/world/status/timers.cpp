/*
 * Counts down by the wall clock: each timer keeps its start and length, and CheckTimers works out
 * the time left at the moment it is given. Between checks the stored timeLeft stands still, so
 * GetTimeLeft is only as fresh as the last update. Owners reach a timer by its id, or look that up
 * by master id.
 */
#include "world/status/timers.h"

#include <algorithm>

#include "base/report.h"
#include "platform/clock.h"

// lastCheck copies start, which works because start is declared earlier in the struct.
CTimer::CTimer(TimerType timerType, int seconds, int master)
    : length(seconds), type(timerType), start(GetWallTimeSeconds()), timeLeft(seconds), masterId(master),
      lastCheck(start)
{
    ReportTrace("CTimer::CTimer - 1 arg constructor timer length  = %d\n", length);
    ReportTrace("CTimer::CTimer - 1 arg constructor timer type  = %d\n", static_cast<int>(type));
    ReportTrace("CTimer::CTimer - 1 arg constructor timer left  = %f\n", timeLeft);
}

void CTimer::Update(std::int64_t now)
{
    if (type == TimerType::EveryFiveSeconds && now - lastCheck < 5)
        return;
    // Reckoned from the start, so uneven checks add no drift: length 30, start 100 and now 112
    // leave 18, and a late check leaves 0 rather than less.
    timeLeft = static_cast<double>(std::max<std::int64_t>(length - (now - start), 0));
    lastCheck = now;
}

int CTimerManager::AddTimer(const CTimer& timer)
{
    ReportTrace("CTimerManager::AddTimer - receiving timer with timeleft  = %f\n", timer.timeLeft);
    timers_.emplace(nextId_, timer);
    ReportTrace("CTimerManager::AddTimer - timeleft  = %f for id %d\n", timer.timeLeft, nextId_);
    return nextId_++;
}

void CTimerManager::RemoveTimer(int id)
{
    if (timers_.erase(id) != 0)
        ReportTrace("CTimerManager::RemoveTimer - for timer id  %d\n", id);
}

void CTimerManager::ResetTimer(int id, double length)
{
    if (const auto found = timers_.find(id); found != timers_.end()) {
        // Fractions of a second are dropped. lastCheck stays as it was, so a five-second timer may
        // show its old time a little longer.
        found->second.length = static_cast<int>(length);
        found->second.start = GetWallTimeSeconds();
    }
}

void CTimerManager::CheckTimers(std::int64_t now)
{
    for (auto& [id, timer] : timers_) {
        ReportTrace("CTimerManager::CheckTimers - checking timerid  = %d\n", id);
        ReportTrace("CTimerManager::CheckTimers - new timer with timeleft  = %f\n", timer.timeLeft);
        timer.Update(now);
    }
}

bool CTimerManager::DoesTimerExist(int masterId) const
{
    const bool exists = FindTimerForMaster(masterId) != kNoTimer;
    ReportTrace("CTimerManager::DoesTimerExist = %d for master id %ld\n", exists, static_cast<long>(masterId));
    return exists;
}

int CTimerManager::FindTimerForMaster(int masterId) const
{
    // The map runs in ascending id order, so of several timers with one master id the first added
    // is found.
    for (const auto& [id, timer] : timers_) {
        if (timer.masterId == masterId)
            return id;
    }
    return kNoTimer;
}

double CTimerManager::GetTimeLeft(int id) const
{
    const auto found = timers_.find(id);
    return found == timers_.end() ? 0 : found->second.timeLeft;
}
