/*
 * Looks a graphic up in a short table of books and gives None for one that is not listed.
 */
#include "world/objects/spellbook_graphics.h"

#include <utility>

namespace {

// Arcane has two graphics, 3643 and 3834, so a school does not determine its graphic.
constexpr std::pair<GraphicId, SpellbookType> kBookGraphics[] = {
    {3643, SpellbookType::Arcane},  {3834, SpellbookType::Arcane}, {8787, SpellbookType::Death},
    {8786, SpellbookType::Holy},    {9100, SpellbookType::Sword},  {9120, SpellbookType::Shadow},
    {11600, SpellbookType::Nature},
};

} // namespace

SpellbookType GetSpellbookType(GraphicId graphic)
{
    for (const auto& [bookGraphic, type] : kBookGraphics) {
        if (bookGraphic == graphic)
            return type;
    }
    return SpellbookType::None;
}
