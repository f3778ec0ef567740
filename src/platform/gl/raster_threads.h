// How many threads Mesa's software renderer may draw on.
#pragma once

/// At most 4 rasteriser threads where the player has not set LP_NUM_THREADS. Only Mesa's software renderer reads
/// that variable, and only when it makes its screen, so this is called before the first window or context; on a
/// graphics card it changes nothing. Beyond 4 threads the frame is drawn no sooner, while the extra threads wake
/// for every draw and cost the machine's other work.
void LimitSoftwareRasterThreads();
