/*
 * Turns the wished-for range into spaced requests and takes over what the server grants. A wish,
 * from the window size or the player, is clamped into desired and becomes pending if it differs
 * from the current value. RequestUpdateRange moves it to lastSent as it goes out, and
 * ApplyServerUpdateRange sets the range in force and clears lastSent. UpdateUpdateRange tries
 * again on later calls, so a request held back by the spacing is not lost.
 */
#include "world/update_range.h"

#include <utility>

#include "data/journal.h"
#include "net/requests/login_requests.h"
#include "net/session_state.h"
#include "net/tick_clock.h"
#include "platform/clock.h"
#include "seam/program_traits.h"
#include "seam/world_presenter_2d.h"
#include "settings/game_window.h"
#include "settings/world_view_settings.h"
#include "world/map/map_state.h"
#include "world/objects/world_objects.h"
#include "world/world_update.h"

namespace {

constexpr Ticks kRequestSpacing = 750;
constexpr int kTileWidth = 44;
constexpr int kMarginTiles = 3;

int GetCurrentRange()
{
    // A waiting request counts before the range in force: with 18 in force and 10 pending, a wish
    // for 18 still replaces the 10.
    return UpdateRange::Get().pending.value_or(GetPlayer().GetUpdateRange());
}

void WishForRange(int wanted)
{
    UpdateRange& range = UpdateRange::Get();
    range.desired = std::clamp(wanted, kMinUpdateRange, kMaxUpdateRange);
    if (range.desired != GetCurrentRange())
        range.pending = range.desired;
}

void RedrawShadedArea()
{
    MapState::Get().shadedCenter.reset();
    InvalidateWorldView();
}

} // namespace

void ResetUpdateRange()
{
    UpdateRange& range = UpdateRange::Get();
    range.desired = kMaxUpdateRange;
    range.automatic = true;
    range.pending.reset();
    range.lastSent.reset();
    GetPlayer().ResetUpdateRange();
}

void UpdateUpdateRange()
{
    if (!IsInWorld())
        return;
    if (UpdateRange::Get().automatic) {
        // Rounded up to whole tiles: a width of 600 gives 14, and the margin makes it 17.
        const int tilesAcross = (GetGameWindowSize().width + kTileWidth - 1) / kTileWidth;
        WishForRange(tilesAcross + kMarginTiles);
    }
    RequestUpdateRange();
}

void RequestUpdateRange()
{
    UpdateRange& range = UpdateRange::Get();
    const Ticks now = GetTimeMs();
    // A value just sent is not repeated until lastSent is cleared, as the server's answer does.
    if (!range.pending || range.pending == range.lastSent ||
        GetElapsedTicks(now, range.lastRequestTime) <= kRequestSpacing)
        return;
    SendPacket(BuildUpdateRangePacket(*range.pending));
    range.lastSent = std::exchange(range.pending, std::nullopt);
    range.lastRequestTime = now;
}

void ApplyServerUpdateRange(int range, bool keepDesired)
{
    // Must be compared before the new range overwrites the old.
    const bool reduced = range < GetPlayer().GetUpdateRange();
    GetPlayer().SetUpdateRange(range);
    UpdateRange::Get().lastSent.reset();
    if (reduced)
        SweepUpdateRange();
    if (IsColorOutOfRangeOn())
        RedrawShadedArea();
    if (!keepDesired)
        UpdateRange::Get().desired = range;
}

void SetUpdateRange(int range)
{
    WishForRange(range);
    // Otherwise the next tick would put the window's range back.
    UpdateRange::Get().automatic = false;
    RequestUpdateRange();
}

void AddUpdateRange(int change)
{
    // Steps start from desired, so quick presses add up before the server answers. Bounding the
    // change first keeps a huge one from overflowing the sum.
    SetUpdateRange(UpdateRange::Get().desired + std::clamp(change, -kMaxUpdateRange, kMaxUpdateRange));
}

void IncreaseUpdateRange()
{
    AddUpdateRange(1);
}

void DecreaseUpdateRange()
{
    AddUpdateRange(-1);
}

void SetMinUpdateRange()
{
    SetUpdateRange(kMinUpdateRange);
}

void SetMaxUpdateRange()
{
    SetUpdateRange(kMaxUpdateRange);
}

void ShowUpdateRange()
{
    const int desired = UpdateRange::Get().desired;
    const int current = GetPlayer().GetUpdateRange();
    ShowSystemMessage(ProgramTraits::Get().macroMessageHue, kSystemFont,
                      desired == current ? Format("Current update range is %d", current)
                                         : Format("Desired update range is %d, current is %d", desired, current));
}

bool IsColorOutOfRangeOn()
{
    return WorldViewSettings::Get().colorOutOfRange;
}

void SetColorOutOfRange(bool on)
{
    // The old value decides, so setting the same state again redraws nothing.
    if (std::exchange(WorldViewSettings::Get().colorOutOfRange, on) != on)
        RedrawShadedArea();
}

void ColorOutOfRangeOn()
{
    SetColorOutOfRange(true);
}

void ColorOutOfRangeOff()
{
    SetColorOutOfRange(false);
}

void ToggleColorOutOfRange()
{
    SetColorOutOfRange(!IsColorOutOfRangeOn());
}
