// The figure that stands for a mobile on its paperdoll, and how its things are layered.
#pragma once

#include <vector>

#include "base/ids.h"

class CItem;
class CMobile;

constexpr BodyId kManBody = 400;
constexpr BodyId kWomanBody = 401;
constexpr BodyId kElfManBody = 605;
constexpr BodyId kElfWomanBody = 606;

/// One of the four above, for a ghost and for a creature too.
BodyId GetPaperdollBody(const CMobile& mobile);
/// What is to be seen on the figure, bottom first. The backpack and the mount are not.
std::vector<const CItem*> ListPaperdollItems(const CMobile& mobile);
