// What a container's window looks and sounds like.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"

GumpArtId GetContainerGumpArt(GraphicId graphic);
/// Where items may lie, in the window's coordinates.
Rect GetContainerItemArea(GumpArtId art);
/// 0 is silence.
int GetContainerSound(GumpArtId art, bool opening);
