/*
 * Turns the open windows into desktop records, and such records back into windows. DescribeWindows
 * collects a record from the gumps that are a DesktopWindow, then adds the popup help's place and
 * the main window itself. RestoreWindow chooses by kind how a window is opened and, where a place
 * is kept for it, has ApplyPlace put it there. CloseTransientGumps clears away all windows but the
 * permanent ones.
 */
#include "client2d/windows/desktop/desktop_gumps.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/ui/main_window.h"
#include "client2d/windows/chat/chat_windows.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "client2d/windows/game/combat/ability_book.h"
#include "client2d/windows/game/combat/fighting_style_gump.h"
#include "client2d/windows/game/magic/icons.h"
#include "client2d/windows/game/status/buff_bar.h"
#include "client2d/windows/help/popup_help.h"
#include "net/session_state.h"
#include "seam/world_presenter_2d.h"
#include "settings/game_window.h"

namespace {

// Passes over null, so a record whose window could not be opened has no effect.
void Place(CGump* window, const DesktopRecord& record)
{
    if (window)
        ApplyPlace(*window, record);
}

// Takes a window that is already open, so that restoring does not make a second one.
CGump* FindOrOpen(GumpKind kind)
{
    CGump* open = FindGumpOfKind(kind);
    return open ? open : OpenRegisteredGump(kind, {});
}

DesktopRecord DescribeMainWindow()
{
    return {.kind = DesktopKind::MainWindow,
            .at = GetGameWindowOffset(),
            .size = MainWindow::Get().GetClientSize(),
            .large = Window::Get().IsMaximized(),
            .windowPosition = GetWindowPosition()};
}

void RestoreMainWindow(const DesktopRecord& record)
{
    const bool fullScreen = MainWindow::Get().IsFullScreen();
    // In full screen the saved offset, position and size are left aside: the view starts at the
    // origin and the display mode is applied instead.
    SetGameWindowOffset(fullScreen ? Point{} : record.at);
    if (fullScreen) {
        MainWindow::Get().ApplyDisplayMode();
        return;
    }
    // Comes before Maximize, so that the saved size is not laid over a maximized window.
    SetWindowClientRect(Rect::At(record.windowPosition, record.size));
    if (record.large)
        Window::Get().Maximize();
}

void RestoreCombatBook(const DesktopRecord& record)
{
    Place(OpenGumpByArt(0, kCombatAbilityBookGumpArt), record);
    // The opened gump is known only by its base type, so the book is looked up by its own type to
    // reach GoToPage. If none is open, the page is skipped.
    if (auto* book = FindGump<CCombatAbilityBookGump>())
        book->GoToPage(record.page);
}

} // namespace

std::vector<DesktopRecord> DesktopGumps::DescribeWindows()
{
    std::vector<DesktopRecord> records;
    ForEachGump<DesktopWindow>([&records](const DesktopWindow& window) {
        // A window may give no record, and is then left out of the list.
        if (const auto record = window.SaveToDesktop())
            records.push_back(*record);
    });
    // Sticky popup help opens where the player last dragged one, whether or not one is open now.
    records.push_back({.kind = DesktopKind::PopupHelp, .at = PopupHelp::Get().lastDraggedTo});
    // DescribeMainWindow relies on the main window being there, so without one its record is left
    // out.
    if (MainWindow::Find())
        records.push_back(DescribeMainWindow());
    return records;
}

void DesktopGumps::RestoreWindow(const DesktopRecord& record)
{
    switch (record.kind) {
    case DesktopKind::MainWindow:
        return RestoreMainWindow(record);
    case DesktopKind::Options:
        return Place(OpenGumpByArt(0, kOptionsGumpArt), record);
    case DesktopKind::Status:
        // This one is opened for an object, the player, where the options and the radar pass 0.
        return Place(OpenGumpByArt(GetPlayerSerial(), kStatusGumpArt), record);
    case DesktopKind::Radar:
        // "Large" stands for art 5010; see `CRadarGump::SaveToDesktop`.
        return Place(OpenGumpByArt(0, record.large ? kSmallRadarGumpArt : kLargeRadarGumpArt), record);
    case DesktopKind::MenuBar:
        return Place(FindOrOpen(GumpKind::MenuBar), record);
    case DesktopKind::Journal:
    case DesktopKind::Chat:
    case DesktopKind::MessengerPage:
    case DesktopKind::MessengerList:
        return RestoreChatWindow(record);
    case DesktopKind::FightingStyle:
        // This is no pointer, so it goes straight to ApplyPlace without the null check in Place.
        return ApplyPlace(OpenFightingStyleGump(), record);
    case DesktopKind::SpellIcon:
    case DesktopKind::SkillIcon:
    case DesktopKind::AbilityIcon:
        return Place(OpenIcon(record.kind, record.number), record);
    case DesktopKind::CombatBook:
        return RestoreCombatBook(record);
    case DesktopKind::BuffIcons:
        // Opened again only if it was open when recorded. No place is applied to it here.
        if (record.open)
            OpenBuffIconsGump();
        return;
    case DesktopKind::PopupHelp:
        // Puts back just the place; no help window is opened.
        PopupHelp::Get().lastDraggedTo = record.at;
        return;
    // A kind without a case of its own, such as StaffChat, opens nothing.
    default:
        return;
    }
}

void CloseTransientGumps()
{
    ForEachWindow([](CGump& window) {
        // The gump that shows the typed line is permanent, for one, and so stays.
        if (!window.permanent)
            window.Close();
    });
    InvalidateWorldView();
}
