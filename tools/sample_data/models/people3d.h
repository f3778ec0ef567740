// The skeleton of the 3D people and of the monsters that stand like them.
#pragma once

#include <vector>

#include "sample_data/formats/model_files.h"

/// The rest skeleton of a figure whose shoulders lie `shoulderReach` from its middle (7.2 for a man).
std::vector<RawBone> FigureBones(float shoulderReach);
