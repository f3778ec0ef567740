/*
 * Sets the nice value of the calling thread alone, since Linux accepts a thread id for
 * PRIO_PROCESS.
 */
#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

void LowerThreadPriority()
{
    constexpr int kNicest = 19;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNicest);
}

void RaiseThreadPriority()
{
    constexpr int kUrgent = -10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kUrgent);
}
