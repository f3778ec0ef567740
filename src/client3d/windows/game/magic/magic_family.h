// The family of the spellbooks, the book of weapon abilities and the icons, with their keywords and callbacks.
#pragma once

struct InterfaceRegistry;

/// The keywords, list fillers, callbacks and desktop openers of this family, into the registry.
void RegisterMagicGumps(InterfaceRegistry& registry);

/// Made with the interface; registers its windows with it. The core reaches these windows through the object
/// windows' topic, whose owner calls them.
struct KretdMagicFamily {
    KretdMagicFamily();
};
