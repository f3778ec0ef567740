// The owners of the shops, the trade and what floats over the world.
#pragma once

#include "client3d/windows/game/commerce/kretd_commerce.h"
#include "client3d/windows/game/hud/kretd_hud.h"

struct InterfaceRegistry;

struct KretdCommerceFamily {
    KretdCommerceWindows commerce;
    KretdHud hud;
};

/// The definitions' hooks of these windows: the tool tip, and the popup menu's closing by a click elsewhere.
void RegisterCommerceGumps(InterfaceRegistry& registry);
