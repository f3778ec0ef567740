// Where a gump is: moving, clamping, centring and minimizing.
#include "client2d/ui/gump.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/ui/world_shown.h"
#include "settings/game_window.h"
#include "settings/window_settings.h"

namespace {

constexpr int kKeptOnScreen = 50;
constexpr int kBelowMenuBar = 20;
constexpr int kSlotStep = 8;

// The size that clamping reckons with: the nominal one when it is set, else the present one.
Size NominalSize(const CGump& gump)
{
    return gump.nominalSize.IsEmpty() ? gump.GetSize() : gump.nominalSize;
}

// Limits one coordinate so that up to 50 pixels stay in view. A length of 200 on a screen of 800
// may lie from -150 to 750; a length of 30 must stay whole, from 0 to 770.
int KeepPartOnScreen(int at, int length, int screen)
{
    const int kept = std::min(length, kKeptOnScreen);
    return std::max(std::min(at, screen - kept), kept - length);
}

/// The part of a move that leaves the first and the last member of a group in reach.
int GroupMove(int by, int first, int last, int length, int screen)
{
    // `first` and `last` are taken as the left or top edges of the outermost members. On a screen
    // of 800, a `last` of 700 moved by 100 is cut to 49 and ends at 749. With a length of 200, a
    // `first` of -100 moved by -100 is cut to -50 and ends at -150, with 50 in view.
    return by - std::max(last + by - (screen - kKeptOnScreen - 1), 0) +
           std::max(kKeptOnScreen - length - (first + by), 0);
}

bool IsSlotTaken(const Rect& slot)
{
    const GumpList& windows = GumpDesk::Get().Windows();
    // A restored window still claims its remembered minimized place, at the size of its minimized
    // art. One that has no such place yet claims nothing.
    return std::any_of(windows.begin(), windows.end(), [&](const auto& window) {
        const std::optional<Point> at = window->MinimizedPosition();
        const Size size = window->IsMinimized() ? window->GetSize() : GetGumpArtSize(window->minimizedArt);
        return at && Rect::At(*at, size).Overlaps(slot);
    });
}

/// Down the screen's left edge, column by column, past the places that open windows have for themselves.
Point FindFreeSlot(Size size)
{
    // On a 640 by 480 screen, a 100 by 40 slot is tried at (0, 40), (0, 48) and so on to (0, 440),
    // then from (8, 40). When nothing is free, the fallback may overlap other windows.
    const Size screen = GumpDesk::Get().screenSize;
    for (int x = 0; x + size.width <= screen.width; x += kSlotStep)
        for (int y = 2 * kBelowMenuBar; y + size.height <= screen.height; y += kSlotStep)
            if (!IsSlotTaken(Rect::At({x, y}, size)))
                return {x, y};
    return {0, kBelowMenuBar};
}

} // namespace

// The order matters: restoring brings back an old place, clamping corrects it for the present
// screen, and only then can the menu bar push the window down.
void CGump::OnReopened()
{
    BringToFront();
    Restore();
    ClampToScreen();
    KeepBelowMenuBar();
}

void CGump::OnShownAgain()
{
    visible = true;
    ClampToScreen();
}

// Gives the allowed part of the move, not a place. A group is limited by its outermost members, so
// that one limit holds for them all.
Point CGump::ClampedMove(Point by) const
{
    const Size screen = GumpDesk::Get().screenSize;
    if (const std::optional<Rect> group = GroupSpread())
        return {GroupMove(by.x, group->left, group->right, Width(), screen.width),
                GroupMove(by.y, group->top, group->bottom, Height(), screen.height)};
    const Point from = LocalToScreen({});
    const Point to = from + by;
    return Point{KeepPartOnScreen(to.x, Width(), screen.width), KeepPartOnScreen(to.y, Height(), screen.height)} - from;
}

void CGump::MoveBy(Point by, bool clamp)
{
    if (clamp)
        by = ClampedMove(by);
    // Windows anchored to this one take the same step, after clamping, and so keep their distance.
    // They are moved directly, so windows anchored to them do not follow.
    position_ += by;
    for (const auto& window : GumpDesk::Get().Windows())
        if (window->anchorGump == this)
            window->position_ += by;
}

void CGump::ClampToScreen()
{
    const Size screen = GumpDesk::Get().screenSize;
    const Size size = NominalSize(*this);
    const Point from = LocalToScreen({});
    // A place above the screen goes to 20, below the menu bar, while one from 0 to 19 is left
    // alone. At x 600, a width of 100 on a screen of 640 comes back to 540.
    const Point to{from.x < 0 ? 0 : std::min(from.x, screen.width - size.width),
                   from.y < 0 ? kBelowMenuBar : std::min(from.y, screen.height - size.height)};
    MoveBy(to - from);
}

void CGump::KeepBelowMenuBar()
{
    const CGump* bar = FindMenuBarGump();
    if (bar == nullptr || bar == this || !bar->visible || !visible || parent_ != nullptr || !keptBelowMenuBar)
        return;
    const Rect covered = bar->ScreenRect();
    const Rect shown = ScreenRect();
    // Only a window whose top edge lies within the bar is pushed. With a bar from 0 to 24 and a
    // top of 10, it moves down by 14.
    if (shown.Overlaps(covered) && shown.top >= covered.top && shown.top < covered.bottom)
        MoveBy({0, covered.bottom - shown.top});
}

void CGump::KeepInsideParent()
{
    // The outer `max` wins, so a child larger than its parent starts at 0. In a parent of 200, a
    // child of 50 at 180 moves to 150.
    if (parent_ != nullptr)
        MoveTo({std::max(std::min(position_.x, parent_->Width() - Width()), 0),
                std::max(std::min(position_.y, parent_->Height() - Height()), 0)});
}

void CGump::Centre()
{
    const Rect area = parent_ != nullptr ? parent_->ScreenRect()
                      : IsWorldShown()   ? GetGameWindowRect()
                                         : Rect::At({}, GumpDesk::kLoginScreen);
    MoveBy(area.Center() - ScreenRect().Center());
}

void CGump::Minimize()
{
    if (minimized_)
        return;
    // The size comes first because the slot search needs it. A place is chosen only when none is
    // remembered.
    minimizedSize_ = minimizedArt != kNoGumpArt ? GetGumpArtSize(minimizedArt) : size_;
    if (!minimizedPosition_)
        minimizedPosition_ = WindowSettings::Get().autoArrangeMinimized ? FindFreeSlot(minimizedSize_) : firstPosition_;
    // Must be saved before `SetMinimized` overwrites the position. `Restore` does the same the
    // other way round, so a minimized window that was dragged returns to where it was left.
    restoredPosition_ = position_;
    // A hidden field must not go on swallowing what the player types.
    if (const CGump* focus = GumpDesk::Get().focus.Get(); focus != nullptr && focus->IsWithin(*this))
        KillGumpFocus();
    SetMinimized(true, *minimizedPosition_);
}

void CGump::Restore()
{
    if (!minimized_)
        return;
    minimizedPosition_ = position_;
    SetMinimized(false, restoredPosition_);
}

void CGump::SetMinimizedPosition(Point at)
{
    minimizedPosition_ = at;
    if (minimized_)
        MoveTo(at);
}

void CGump::SetMinimized(bool minimized, Point at)
{
    // The flag changes before the move, and the hook runs last, when state and place are both
    // final.
    minimized_ = minimized;
    MoveTo(at);
    Redraw();
    OnMinimizedChanged();
}
