#include "client3d/windows/game/skills/skill_family.h"

#include "client3d/windows/game/skills/skill_windows.h"

void RegisterSkillFamily(WindowFamilyRegistration& family)
{
    // The skill windows fill their lists from the status family's skill display.
    family.OnceOwned(RegisterSkillWindows);
}
