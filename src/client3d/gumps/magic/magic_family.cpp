#include "client3d/gumps/magic/magic_family.h"

#include <utility>

#include "client3d/gumps/magic/ability_book.h"
#include "client3d/gumps/magic/icons.h"
#include "client3d/gumps/magic/spellbook_gumps.h"

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "world/magic/spellbook.h"

namespace {

/// The buttons that ask the server for the player's book of a school.
struct BookButton {
    int button;
    SpellbookType type;
};

constexpr BookButton kBookButtons[] = {
    {10077, SpellbookType::Arcane}, {10083, SpellbookType::Death},  {10084, SpellbookType::Holy},
    {10089, SpellbookType::Sword},  {10090, SpellbookType::Shadow}, {10091, SpellbookType::Nature},
};

template <SpellbookType type>
void AskForBook(CElement* /*button*/)
{
    OpenSpellbookOfType(type);
}

template <std::size_t... n>
void AddBookButtons(InterfaceRegistry& registry, std::index_sequence<n...> /*buttons*/)
{
    (registry.AddCallback(kBookButtons[n].button, CallbackKind::kButton, AskForBook<kBookButtons[n].type>), ...);
}

} // namespace

void RegisterMagicGumps(InterfaceRegistry& registry)
{
    AddBookButtons(registry, std::make_index_sequence<std::size(kBookButtons)>());
    RegisterIcons(registry);
    RegisterSpellbooks(registry);
    RegisterAbilityBook(registry);
}

KretdMagicFamily::KretdMagicFamily()
{
    RegisterMagicGumps(Interface().registry);
}
