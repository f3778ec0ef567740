// Countdowns in whole seconds of the calendar clock. They fire nothing, and stay until their owner removes them.
#pragma once

#include <cstdint>
#include <map>

#include "base/singleton.h"

enum class TimerType { EveryCheck, EveryFiveSeconds };

struct CTimer {
    /// Starts now.
    CTimer(TimerType timerType, int seconds, int master);

    void Update(std::int64_t now);

    int length;
    TimerType type;
    std::int64_t start;
    double timeLeft; ///< As of the last update.
    int masterId;    ///< The owner's key.
    std::int64_t lastCheck;
};

class CTimerManager : public Singleton<CTimerManager> {
public:
    static constexpr int kNoTimer = -1;

    /// Ids are never reused.
    int AddTimer(const CTimer& timer);
    void RemoveTimer(int id);
    /// Starts the count anew; the time left changes with the next update.
    void ResetTimer(int id, double length);
    void CheckTimers(std::int64_t now);

    bool DoesTimerExist(int masterId) const;
    int FindTimerForMaster(int masterId) const;
    /// 0 for an unknown id.
    double GetTimeLeft(int id) const;

private:
    std::map<int, CTimer> timers_;
    int nextId_ = 0;
};
