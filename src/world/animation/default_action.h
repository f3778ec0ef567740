// What a body shows while it plays no action: standing, walking or running, as its kind and its load demand.
#pragma once

#include "base/ids.h"

class CMobile;

/// How an animation file numbers a body's groups: 22, 13 or 35 actions of five directions each.
enum class AnimSet { Monster, Animal, Human };

struct DefaultAction {
    AnimSet set = AnimSet::Human;
    int action = 0;
    int frameCycle = 1; ///< The frame is the mobile's frame counter modulo this.
};

/// `body` is the one being drawn, after substitution: the mobile's own, its mount's or a worn item's.
DefaultAction SelectDefaultAction(BodyId body, const CMobile& mobile, bool running);
