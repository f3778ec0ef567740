/*
 * Joins the game view to the shell: a map scene keyword, a resize hook and the object that answers
 * world actions.
 */
#include "client3d/windows/game/view/view_family.h"

#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_registry.h"
#include "client3d/windows/game/view/map_scene_element.h"
#include "client3d/windows/game/view/world_action_windows.h"

void RegisterViewFamily(WindowFamilyRegistration& family)
{
    RegisterMapSceneKeyword(family.registry);
    family.registry.resizeGameView = [](int width) -> std::optional<Size> {
        CGameView3D* shown = CGameView3D::Find();
        if (shown == nullptr)
            return std::nullopt;
        // Without a view the hook answers nullopt; otherwise it reports the size the view took.
        shown->SetGameViewSize(width);
        return shown->GetViewSize();
    };
    family.Owns<KretdWorldActions>();
}
