#include "client3d/shell/frame_pacer.h"

#include "base/ids.h"

Ticks FramePacer::NextWait(Ticks now)
{
    ++frames_;
    // Frames are counted from a start, so that 16 and 17 ms alternate and the rate comes out at 60 exactly.
    const Ticks due = start_ + static_cast<Ticks>(static_cast<std::uint64_t>(frames_) * 1000 / kFramesPerSecond);
    const auto ahead = static_cast<std::int32_t>(due - now);
    constexpr auto kFrame = static_cast<std::int32_t>(1000 / kFramesPerSecond) + 1;
    // More than a frame ahead, the clock went back (the time source changed): the count starts again from now
    // rather than waiting for the old time to come round.
    if (ahead > kFrame) {
        start_ = now;
        frames_ = 0;
        return 0;
    }
    if (ahead > 0)
        return static_cast<Ticks>(ahead);
    // A slow frame starts a new count, so that the frames after it do not rush to catch up.
    if (ahead < -static_cast<std::int32_t>(1000 / kFramesPerSecond)) {
        start_ = now;
        frames_ = 0;
    }
    return 0;
}
