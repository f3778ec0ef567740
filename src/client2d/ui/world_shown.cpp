/*
 * Answers from callbacks that the program installs; an unset one counts as false, and war is asked
 * about only while the world is shown.
 */
#include "client2d/ui/world_shown.h"

bool IsWorldShown()
{
    const WorldShown* shown = WorldShown::Find();
    return shown != nullptr && shown->inWorld && shown->inWorld();
}

bool IsAtWarInWorld()
{
    return IsWorldShown() && WorldShown::Get().atWar && WorldShown::Get().atWar();
}
