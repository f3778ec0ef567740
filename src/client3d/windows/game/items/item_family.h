// The family of the windows of world objects and of the server's questions, with its keywords and callbacks.
#pragma once

#include "client3d/windows/game/items/object_windows.h"
#include "client3d/windows/game/questions/question_windows.h"

struct InterfaceRegistry;

/// The gump classes, keywords and callbacks of this family, into the registry.
void RegisterItemGumps(InterfaceRegistry& registry);

/// Made with the interface; registers its windows' keywords and callbacks with it.
struct KretdItemFamily {
    KretdItemFamily();

    KretdObjectWindows objects;
    KretdQuestions questions;
};
