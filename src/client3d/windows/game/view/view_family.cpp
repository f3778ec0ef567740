#include "client3d/windows/game/view/view_family.h"

#include "client3d/windows/game/view/map_scene_element.h"
#include "client3d/windows/game/view/world_action_windows.h"

void RegisterViewFamily(WindowFamilyRegistration& family)
{
    RegisterMapSceneKeyword(family.registry);
    family.Owns<KretdWorldActions>();
}
