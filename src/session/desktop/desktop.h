// Saves the layout of the windows for each character and brings it back after the next login.
// Saving the desktop is also when the macros, skill groups, options and multi cache are saved.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "base/singleton.h"
#include "settings/desktop_file.h"

constexpr const char* kDesktopFileName = "desktop.krs";

struct Desktop : Singleton<Desktop> {
    std::map<DesktopKind, DesktopRecord> remembered;
    std::vector<DesktopRecord> pending; ///< Places of the windows that the server has been asked for.
    std::deque<Serial> openQueue;       ///< Containers and spellbooks that are still to be asked for.
    Ticks lastOpenRequest = 0;
};

/// Does nothing unless the player is in the world.
void SaveDesktopFile();
void LoadDesktopFile();
/// With `beginner`, every container record stands for the player's backpack.
void RestoreDesktopGumps(ByteSpan file, bool beginner);

/// Where a window opens whose place outlives it: Chat, StaffChat, MessengerPage, MessengerList, PopupHelp,
/// TargetStatus, BuffIcons and ItemProperties. It starts at that window's default; the window updates it as it closes.
DesktopRecord& GetRememberedWindow(DesktopKind kind);

/// The saved place of the player's Paperdoll or of the Skills window, once.
std::optional<DesktopRecord> TakePendingPlace(DesktopKind kind);
/// The same for a container or a spellbook, which also leaves the open queue.
std::optional<DesktopRecord> TakePendingPlace(Serial container);

/// 1 for the backpack, 2 for a bag in it; 0 for what is not the player's.
int PossessionLevel(Serial serial);

/// From the game tick. Servers allow one use every few seconds, so the containers are reopened one by one.
void ProcessObjectRequestQueue();
void CancelContainerOpenQueue();
