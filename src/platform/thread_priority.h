// How a worker thread steps out of the game's way.
#pragma once

/// The calling thread gets the smallest share of the processor from now on.
void LowerThreadPriority();
