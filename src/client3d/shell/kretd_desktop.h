// The desktop file as `kretd` writes and reads it: the open windows of a character, saved as the program ends and
// brought back as the character enters the world, and the queue of windows that the server is asked to reopen.
// Each program reads the other's file without harm: `kretd` passes over the records that only `client` writes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client3d/shell/kretd_settings.h"
#include "settings/desktop_file.h"

constexpr DesktopDialect kKretdDesktopDialect{.macroIcons = true, .lastKind = DesktopKind::MenuBar};

/// The saved place of one window, kept until that window opens.
struct DesktopStateEntry {
    DesktopKind kind = DesktopKind::Paperdoll;
    Serial serial = 0;
    Point at;
    bool minimized = false;
    int extra = 0; ///< A book's page kind.
    Size size;

    bool operator==(const DesktopStateEntry&) const = default;
};

/// The main window's place as the file has it.
struct DesktopPlacement {
    Point position;
    Size clientSize;
    bool maximized = false;
    /// Where the game view lies in the window.
    Point gameViewOffset;
};

struct KretdDesktop {
    /// Set once a character has entered the world: before that there is nothing to save.
    bool characterEntered = false;
    /// The shard and the name of the character that entered last: the settings forget them at the login screen,
    /// where the character's files are still to be saved into its own folder.
    std::string shardName;
    std::string playerName;
    std::vector<DesktopStateEntry> states;
    std::deque<Serial> reopenQueue;
    bool reopenActive = false;
    /// Whether the first serial of the queue has been asked for.
    bool headRequested = false;
    std::int64_t lastRequestSeconds = 0;
    std::optional<DesktopPlacement> placement;
};

/// Writes "desktop.krs" in the character's folder, making the folder, or the slot's "desktop.kr1" to "desktop.kr6"
/// where there is none. The macros, skill groups, options, ignore lists, character data and multi cache are saved
/// first. `window` gives the main window's record. Out of the world only those files are saved, into the folder of
/// the character that entered last.
void SaveDesktopFile3D(const KretdDesktop& desktop, const WindowPlacement& window);

/// False when neither the character's file nor "desktop.nwb" opens. With `takePlacement` the main window's place is
/// read into `desktop.placement` and `window` is reset to the render size; with `applyWindows` the windows are
/// brought back or queued for reopening; with `reloadFiles` the macros and the files that go with them are read.
bool LoadDesktopFile3D(KretdDesktop& desktop, bool takePlacement, bool applyWindows, bool reloadFiles,
                       WindowPlacement& window, Size renderSize, Size screen);

/// A character enters the world with its desktop file, which is read once. The main window's place that the file
/// keeps, if any, is read first and given to `openView`, which places the window and opens the game view, so that
/// the windows open into a window of the right size; then the macros and the files that go with them are read, and
/// the windows brought back or queued for reopening.
void EnterWorldDesktop(KretdDesktop& desktop, WindowPlacement& window, Size renderSize, Size screen,
                       const std::function<void(const std::optional<DesktopPlacement>&)>& openView);

/// Keeps the state of a closing window; windows that the file has no kind for are not kept.
void StoreGumpDesktopState(KretdDesktop& desktop, const DesktopRecord& window);
/// Gives a window that has just opened its saved place, size and state. True when a request of the reopen queue
/// belonged to it.
bool RestoreGumpDesktopState(KretdDesktop& desktop, Serial serial, DesktopRecord& window);

void ResetReopenQueue(KretdDesktop& desktop);
/// Every tick. One window is asked for at a time, the next when more than 2 seconds have passed; a window that has
/// not opened by then is given up.
void StepReopenQueue(KretdDesktop& desktop, std::int64_t nowSeconds);
