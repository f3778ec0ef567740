// The window families of kretd, as the shell knows them: each family's function that puts its gump classes, keywords
// and callbacks into the interface's registry. Nothing beneath the shell knows the families.
#pragma once

struct InterfaceRegistry;

/// The base window's maker, then every family's gump classes, keywords and callbacks, in the order of the table.
void RegisterWindowFamilies(InterfaceRegistry& registry);
