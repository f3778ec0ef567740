// The season, and the art that land and statics wear in it. What is loaded already keeps its art until it is reloaded.
#pragma once

#include "base/ids.h"

/// Plain numbers, as the server sends them.
enum Season : int { kSpring, kSummer, kAutumn, kWinter, kDesolation };

void SetCurrentSeason(int season);
/// As it was set.
int GetSeason();
/// For drawing: desolation does not reach the far east of a facet, where it is summer.
int GetCurrentSeason();

/// For land.
GraphicId RemapGraphicForSeason(GraphicId graphic);
GraphicId RemapStaticGraphicForSeason(GraphicId graphic);
