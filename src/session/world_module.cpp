#include "session/world_module.h"

#include "world/world_update.h"

WorldModule::~WorldModule()
{
    ReleaseWorldObjects();
}
