// A worker thread's share of the processor.
#pragma once

/// The calling thread gets the smallest share of the processor from now on.
void LowerThreadPriority();
/// The calling thread goes before the others, if the system allows us that.
void RaiseThreadPriority();
