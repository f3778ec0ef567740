// Owns the state of houses. It holds objects of the world, so it must go before the world's lists do.
#pragma once

#include "world/housing/design_tools.h"
#include "world/housing/multi_cache.h"
#include "world/housing/multi_placement.h"

struct HousingModule {
    CMultiCache cache;
    CMultiPlacement placement;
    CHouseDesign design;
    DesignTools tools;
};
