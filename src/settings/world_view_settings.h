// How the world is drawn: the see-through circle, lighting, what is censored, the highlight hues.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <optional>

#include "base/geometry.h"

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct WorldViewSettings {
    /// The one program-wide copy, which `Settings` holds.
    static WorldViewSettings& Get();

    bool useCircleTrans = false;
    int circleTransRadius = 64;
    std::optional<Point> circleTransPos;
    bool coloredLighting = true;
    bool darkNights = false;
    bool filterWeather = false;
    bool treeCanopies = false;
    bool desolation = true;
    bool colorOutOfRange = true;
    bool censorFlesh = false;
    bool censorBlood = false;
    int censoredBloodColor = 0x03E0;
    bool omitBlood = false;
    int combatHueColor = 0;
    int highlightColorInnocent = 89; ///< This and the next five are hues.
    int highlightColorFriend = 63;
    int highlightColorCanAttack = 946;
    int highlightColorCriminal = 946;
    int highlightColorEnemy = 144;
    int highlightColorMurderer = 34;
};
