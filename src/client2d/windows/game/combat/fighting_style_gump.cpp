/*
 * Shows whether the player is at war and the three style numbers, reading both anew on each
 * Update. Opening it again reuses the window that is already there, and its place is saved with
 * the desktop.
 */
#include "client2d/windows/game/combat/fighting_style_gump.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/game/status/window_parts.h"
#include "world/objects/world_objects.h"
#include "world/war_mode.h"

namespace {

constexpr GumpArtId kWindowArt = 41040;
constexpr GumpArtId kMinimizedArt = 41041;
constexpr Point kFirstPlace{60, 300};

} // namespace

CFightingStyleGump::CFightingStyleGump(Point at)
    : CWindowGump(at, kWindowArt), mode_(Add<CLabelGump>({0, 36}, "", kValueFont, LabelLayout{Width(), true})),
      style_(Add<CLabelGump>({0, 56}, "", kCaptionFont, LabelLayout{Width(), true}))
{
    AddMinimizeButton(*this, {Width() - 26, 9}, kMinimizedArt);
}

void CFightingStyleGump::Update()
{
    CWindowGump::Update();
    // The numbers are shown as they stand in WarMode, with no meaning read into them.
    const auto& style = WarMode::Get().extraBytes;
    mode_.SetText(GetPlayer().warMode ? "At war" : "At peace");
    style_.SetText(Format("%d  -  %d  -  %d", style[0], style[1], style[2]));
}

std::optional<DesktopRecord> CFightingStyleGump::SaveToDesktop() const
{
    return DescribePlace(DesktopKind::FightingStyle, *this);
}

CGump& OpenFightingStyleGump()
{
    auto* open = FindGump<CFightingStyleGump>();
    if (open == nullptr)
        return OpenGump<CFightingStyleGump>(kFirstPlace);
    // No second window is made; the open one is told through OnReopened instead.
    open->OnReopened();
    return *open;
}
