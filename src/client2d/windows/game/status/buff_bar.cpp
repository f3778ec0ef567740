/*
 * Keeps a list of effects and lays their icons out in a straight line from a handle, in one of
 * four directions. Changes to the list or the direction end in `Arrange`, which fits the window
 * around handle and icons while the handle keeps its place on the screen. Painting, tooltips and
 * clicks find their cells through `CellOf`. The direction lives in the window settings, and the
 * place that is saved is the handle's, not the window's corner.
 */
#include "client2d/windows/game/status/buff_bar.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/window_kinds.h"
#include "data/cliloc.h"
#include "settings/config_file.h"
#include "settings/window_settings.h"
#include "world/status/timers.h"

namespace {

constexpr Size kCell{30, 30};
/// By orientation: where the next icon lies. The handle has a picture for each.
constexpr Point kSteps[] = {{-kCell.width, 0}, {0, -kCell.height}, {kCell.width, 0}, {0, kCell.height}};
constexpr int kOrientationCount = 4;
constexpr GumpArtId kFirstHandleArt = 41030;

int GetOrientation()
{
    // The setting is used as an index into `kSteps`, so it must stay within 0 to 3: a 7 counts as
    // 3.
    return std::clamp(WindowSettings::Get().buffIconsGumpOrientation, 0, kOrientationCount - 1);
}

CUnicodeString DescribeBuff(const BuffIconInfo& icon)
{
    std::vector<CUnicodeString> lines;
    for (const MessageId message : {icon.title, icon.description})
        if (!GetClilocString(message, true).empty())
            lines.push_back(GetFormattedCliloc(message, icon.arguments));
    const CTimerManager& timers = CTimerManager::Get();
    if (const int timer = timers.FindTimerForMaster(icon.masterId); timer != CTimerManager::kNoTimer) {
        // Time that has run below zero shows as 0:00, and 125 seconds show as 2:05.
        const int seconds = std::max(static_cast<int>(timers.GetTimeLeft(timer)), 0);
        lines.push_back(UniStrFromAscii(Format("%d:%02d left", seconds / 60, seconds % 60)));
    }
    CUnicodeString text;
    for (const CUnicodeString& line : lines)
        text += (text.empty() ? u"" : u"\n") + line;
    return text;
}

} // namespace

CBuffIconsGump::CBuffIconsGump() : CWindowGump(GetRememberedWindow(DesktopKind::BuffIcons).at)
{
    kind = WindowKind::BuffIcons;
    hitShape = HitShape::Rectangle;
    Arrange();
}

void CBuffIconsGump::AddIcon(const BuffIconInfo& icon)
{
    if (const auto shown = std::ranges::find(icons_, icon.masterId, &BuffIconInfo::masterId); shown != icons_.end())
        *shown = icon;
    else
        icons_.push_back(icon);
    Arrange();
}

void CBuffIconsGump::RemoveIcon(const BuffIconInfo& icon)
{
    // Only the master id is compared, so the other fields may differ from those shown.
    std::erase_if(icons_, [&icon](const BuffIconInfo& shown) { return shown.masterId == icon.masterId; });
    Arrange();
}

void CBuffIconsGump::ClearIcons()
{
    icons_.clear();
    Arrange();
}

Rect CBuffIconsGump::CellOf(int icon) const
{
    const Point step = kSteps[GetOrientation()];
    // The handle's -1 makes the step zero. With orientation 2, which runs right, icon 2 lies 3 *
    // 30 = 90 pixels from the handle.
    return Rect::At(handle_ + Point{step.x * (icon + 1), step.y * (icon + 1)}, kCell);
}

void CBuffIconsGump::Arrange()
{
    // The cells lie in a straight line, so the two ends span them all. Without icons both ends are
    // the handle.
    const Rect bounds = CellOf(-1).Union(CellOf(static_cast<int>(icons_.size()) - 1));
    const int thinnest = WindowSettings::Get().buffIconsGumpMinMinorAxisSize;
    const bool across = kSteps[GetOrientation()].y == 0;
    // Window and handle shift by opposite amounts. With two icons running left and the handle at
    // 0, the bounds start at -60: the handle goes to 60 inside the window and the window 60 to the
    // left, so the handle stays put on the screen.
    handle_ -= bounds.Origin();
    MoveBy(bounds.Origin());
    // The least thickness from the settings applies only across the row, and the length follows
    // the icons.
    SetSize({std::max(bounds.Width(), across ? 0 : thinnest), std::max(bounds.Height(), across ? thinnest : 0)});
    Redraw();
}

void CBuffIconsGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, handle_, kFirstHandleArt + GetOrientation());
    for (int i = 0; i < std::ssize(icons_); ++i)
        DrawGumpArt(canvas, CellOf(i).Origin(), icons_[i].gumpId);
}

CUnicodeString CBuffIconsGump::GetTooltipText(Point screen)
{
    for (int i = 0; i < std::ssize(icons_); ++i)
        if (CellOf(i).Contains(ScreenToLocal(screen)))
            return DescribeBuff(icons_[i]);
    return u"Effects on you";
}

void CBuffIconsGump::OnClick(Point at)
{
    if (!CellOf(-1).Contains(at))
        return;
    // Starts from the clamped value, and after 3 comes 0 again.
    WindowSettings::Get().buffIconsGumpOrientation = (GetOrientation() + 1) % kOrientationCount;
    WriteConfigValue(ConfigKey::BuffIconsGumpOrientation, std::to_string(GetOrientation()), true);
    Arrange();
}

std::optional<DesktopRecord> CBuffIconsGump::SaveToDesktop() const
{
    return DesktopRecord{.kind = DesktopKind::BuffIcons, .at = Position() + handle_, .open = true};
}

void CBuffIconsGump::OnClose()
{
    // The window's corner moves with the number of icons, so the handle's place is remembered. The
    // constructor opens the next bar there.
    GetRememberedWindow(DesktopKind::BuffIcons) = {.kind = DesktopKind::BuffIcons, .at = Position() + handle_};
}

void OpenBuffIconsGump()
{
    if (auto* open = FindGump<CBuffIconsGump>())
        return open->BringToFront();
    OpenGump<CBuffIconsGump>().ClampToScreen();
    // A new bar starts empty, so the known effects are asked for once the window exists.
    CDataRepository::Get().RefillBuffIcons();
}

void ToggleBuffIconsGump()
{
    if (auto* open = FindGump<CBuffIconsGump>())
        open->Close();
    else
        OpenBuffIconsGump();
}
