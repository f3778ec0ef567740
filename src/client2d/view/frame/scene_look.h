// Everything apart from the objects themselves that decides how they look.
// Each frame takes it anew and compares it with the last, so nobody who changes a setting has to ask for a repaint.
#pragma once

#include <optional>

#include "client2d/view/frame/transparency_circle.h"
#include "world/objects/environment.h"

class CDrawable;

/// When any of this changes, the whole view does.
struct ViewStyle {
    int darkness = 0;
    bool colouredLight = false;
    bool playerIsDead = false;
    bool showsHiddenSitters = false;
    bool designsHouse = false;
    bool greysOutOfRange = false;
    bool censorsFlesh = false;
    bool censorsBlood = false;
    bool omitsBlood = false;
    Pixel censoredBloodColour = 0;

    bool operator==(const ViewStyle&) const = default;
};

struct SceneLook : ViewStyle {
    /// Whether the object is shown in grey because the server no longer reports what happens there.
    bool IsOutOfRange(const CDrawable& object) const;

    std::optional<CTransparencyCircle> circle; ///< In world pixels.
    int playerZ = 0;
    Highlights highlights;
    Serial combatant = 0;
    Serial aimedAt = 0; ///< The mobile under the mouse, in war mode and while targeting.
};

SceneLook TakeSceneLook();

/// Queues whatever looks different under `now`.
void InvalidateLookChanges(const SceneLook& before, const SceneLook& now);
