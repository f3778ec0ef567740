/*
 * Small building blocks that the sheets and windows of this family share: art numbers for buttons,
 * a holder for children, and a test of the mouse capture.
 */
#include "client2d/windows/game/status/window_parts.h"

#include "client2d/ui/controls/control.h"
#include "client2d/ui/gump_manager.h"
#include "world/status/status_record.h"

namespace {

constexpr GumpArtId kFirstLockArt = 41020;
constexpr ButtonArts kMinimizeArts{41026, 41027};

} // namespace

ButtonArts GetLockArts(int lock)
{
    // Each state has two consecutive arts: 0 gives 41020 and 41021, 2 gives 41024 and 41025.
    // Clamping keeps an out-of-range state from reaching foreign art; -1 is shown as 0.
    const GumpArtId art = kFirstLockArt + 2 * std::clamp(lock, 0, kLockStateCount - 1);
    return {art, art + 1};
}

void AddMinimizeButton(CGump& window, Point at, GumpArtId minimizedArt)
{
    window.minimizedArt = minimizedArt;
    // The action refers to the window itself, so the button must not outlive it.
    window.Add<CButtonGump>(at, kMinimizeArts, [&window] { window.Minimize(); });
}

CGump& AddHolder(CGump& parent, Rect area)
{
    CGump& holder = parent.Add<CControl>(area.Origin(), area.GetSize());
    holder.opaque = false;
    holder.hitShape = HitShape::PixelsOrChildren;
    return holder;
}

bool IsMouseHeldWithin(const CGump& gump)
{
    // Without a press there is no capture, and the answer is false.
    const CGump* pressed = GumpManager::Get().capture.Get();
    return pressed != nullptr && pressed->IsWithin(gump);
}
