// Which graphics are spellbooks, and of which school.
#pragma once

#include "base/ids.h"

/// A school of spells, which is also a kind of book. There is no school 4.
enum class SpellbookType {
    None = 0,
    Arcane = 1,
    Death = 2,
    Holy = 3,
    Sword = 5,
    Shadow = 6,
    Nature = 7,
};

SpellbookType GetSpellbookType(GraphicId graphic);
