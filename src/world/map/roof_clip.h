// Keeps the player in sight: roofs and upper floors are lifted off, and foliage in front of the player fades.
#pragma once

/// Sets `ClipHeights::staticClipZ` and each foliage's `coversPlayer`. Call it whenever the player has changed tile or
/// height.
void ComputeRoofClipZ();
