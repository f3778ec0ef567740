#include "platform/gl/raster_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr unsigned kMostThreads = 4;

} // namespace

void LimitSoftwareRasterThreads()
{
    if (std::getenv("LP_NUM_THREADS") != nullptr)
        return;
    // On one processor the renderer draws on the calling thread anyway.
    const unsigned processors = std::thread::hardware_concurrency();
    if (processors <= 1)
        return;
    setenv("LP_NUM_THREADS", std::to_string(std::min(processors, kMostThreads)).c_str(), 0);
}
