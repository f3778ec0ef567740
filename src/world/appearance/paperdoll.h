// The figure that stands for a mobile on its paperdoll, and how its things are layered.
#pragma once

#include <vector>

#include "base/ids.h"
#include "world/objects/bodies.h"

class CItem;
class CMobile;

/// One of the four living people's bodies, for a ghost and for a creature too.
BodyId GetPaperdollBody(const CMobile& mobile);
/// The same for a body of that race, which is a woman's when `female`.
BodyId GetPaperdollBody(BodyId body, int race, bool female);
/// What is to be seen on the figure, bottom first. The backpack and the mount are not.
std::vector<const CItem*> ListPaperdollItems(const CMobile& mobile);
