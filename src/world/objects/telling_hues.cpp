/*
 * Uses a mobile's notoriety as the index into a table of hues, which is filled from the settings
 * on each call so that a changed setting counts from the next one.
 */
#include "world/objects/telling_hues.h"

#include "settings/world_view_settings.h"
#include "world/objects/mobile.h"

HueId GetNotorietyHue(const CMobile* mobile)
{
    constexpr int kInvulnerableHue = 53;
    const WorldViewSettings& settings = WorldViewSettings::Get();
    const int byNotoriety[] = {
        0,
        settings.highlightColorInnocent,
        settings.highlightColorFriend,
        settings.highlightColorCanAttack,
        settings.highlightColorCriminal,
        settings.highlightColorEnemy,
        settings.highlightColorMurderer,
        kInvulnerableHue,
    };
    const int notoriety = mobile ? mobile->GetNotoriety() : 0;
    // Indices 0 to 7 are valid: 3 gives highlightColorCanAttack, while -1 or 8 gives 0.
    return notoriety >= 0 && notoriety < std::ssize(byNotoriety) ? static_cast<HueId>(byNotoriety[notoriety]) : 0;
}
