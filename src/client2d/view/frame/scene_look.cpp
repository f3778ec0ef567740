/*
 * Condenses the settings, the environment and the player into one comparable value, and turns the
 * difference between two such values into repaints. A change of style repaints the whole view,
 * while a moved circle or another highlighted object repaints just the places concerned.
 */
#include "client2d/view/frame/scene_look.h"

#include "client2d/view/frame/viewport.h"
#include "client2d/view/light/light_pass.h"
#include "settings/game_window.h"
#include "settings/world_view_settings.h"
#include "world/housing/house_design.h"
#include "world/map/reach.h"
#include "world/objects/bodies.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"

namespace {

// Without a chosen place the circle sits 5 pixels above the middle, at (400, 295) in a view of 800
// by 600. The view scroll is added last, so the scroll must be up to date before the look is
// taken.
std::optional<CTransparencyCircle> PlaceCircle(const WorldViewSettings& settings)
{
    if (!settings.useCircleTrans || CHouseDesign::Get().IsActive())
        return std::nullopt;
    const Size view = GetGameWindowSize();
    const Point wanted = settings.circleTransPos.value_or(Point{view.width / 2, view.height / 2 - 5});
    const Point center{std::clamp(wanted.x, 0, view.width - 1), std::clamp(wanted.y, 0, view.height - 1)};
    return CTransparencyCircle(center + GetViewScroll(), settings.circleTransRadius);
}

void InvalidateIfReplaced(Serial before, Serial now)
{
    if (before == now)
        return;
    // Both are repainted, one to lose its highlight and the other to gain it. A serial that finds
    // no object is passed over.
    for (const Serial serial : {before, now}) {
        if (CItem* object = FindObjectBySerial(serial))
            object->Invalidate();
    }
}

} // namespace

bool SceneLook::IsOutOfRange(const CDrawable& object) const
{
    return greysOutOfRange && !IsInUpdateRange(object);
}

SceneLook TakeSceneLook()
{
    const WorldViewSettings& settings = WorldViewSettings::Get();
    const Environment& environment = Environment::Get();
    const CPlayerMobile& player = GetPlayer();
    const ViewStyle style{
        .darkness =
            player.IsDead() ? 0 : GetAmbientDarkness(environment, settings.coloredLighting, settings.darkNights),
        .colouredLight = settings.coloredLighting,
        .playerIsDead = player.IsDead(),
        .showsHiddenSitters = player.graphic == kStaffBody,
        .designsHouse = CHouseDesign::Get().IsActive(),
        .greysOutOfRange = settings.colorOutOfRange,
        .censorsFlesh = settings.censorFlesh,
        .censorsBlood = settings.censorBlood,
        .omitsBlood = settings.omitBlood,
        .censoredBloodColour = static_cast<Pixel>(settings.censoredBloodColor),
    };
    const Serial aimedAt = player.warMode || IsTargetMode() ? environment.highlights.mobileUnderMouse : 0;
    // The order must follow the fields of SceneLook. The last two are both serials, so the
    // compiler would not notice them swapped.
    return {style, PlaceCircle(settings), player.z, environment.highlights, player.warTarget, aimedAt};
}

void InvalidateLookChanges(const SceneLook& before, const SceneLook& now)
{
    // The cast limits the comparison to the style, so a moved circle or mouse does not repaint
    // everything. Once the whole view is queued, DirtyRects ignores the smaller areas added below.
    if (static_cast<const ViewStyle&>(before) != now)
        InvalidateWholeScreen();
    if (before.censorsFlesh != now.censorsFlesh) {
        // The stand-in has another size.
        for (CTileObject& object : WorldObjects::Get().onGround) {
            if (object.IsPlaced() && !object.IsMobile() && object.IsFlesh())
                object.View().UpdateScreenRect();
        }
    }
    if (before.circle != now.circle || before.playerZ != now.playerZ) {
        // The old box is needed to remove the circle from where it was. Both are in world pixels,
        // so the old one still fits after a scroll.
        for (const auto& circle : {before.circle, now.circle}) {
            if (circle)
                QueueDirtyRect(circle->GetBox());
        }
    }
    for (const auto serial : {&Highlights::mobileUnderMouse, &Highlights::itemUnderMouse, &Highlights::attackTarget,
                              &Highlights::pagedPlayer})
        InvalidateIfReplaced(before.highlights.*serial, now.highlights.*serial);
    InvalidateIfReplaced(before.combatant, now.combatant);
    InvalidateIfReplaced(before.aimedAt, now.aimedAt);
}
