// The interface manager: it makes the interface's state, reads the definitions, ticks and draws the elements each
// frame, closes windows in sweeps and answers the screen's changes.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_state.h"

// --- Start and end ---
/// Builds the kept "loginmenu" gump and reads "intrface.def"; the opening screen is the windows' business.
void InitInterfaceManager();
void ShutdownInterfaceManager();

// --- Per frame ---
void TickInterface();
void DrawInterface();

/// The element has come to the top of the interface: it may take the keyboard, and the windows are told.
void OnNewTopElement(CElement* element);

// --- Closing ---
void DeleteAllTopLevel();
/// Closes the closable top-level elements that the test picks, starting again at the front after each.
void DeleteTopLevelWhere(const std::function<bool(const CElement&)>& test);
void DeleteClosableElements();
void DeleteClosedGumps();
/// A new interface gump for the serial, built from the definition; none when the build fails. It stands where its
/// build placed it (on the desktop, unless `BuildFlag::kNoAttach`), and is the caller's to hand over.
std::unique_ptr<CElement> MakeInterfaceGump(std::u16string_view definition, Serial serial, int pendingFlags);
/// The same, handed to the desktop: its owner there, or where its build placed it.
CElement* CreateInterfaceGump(std::u16string_view definition, Serial serial, int pendingFlags);

// --- Screen changes ---
/// Every overhead text above its object again, when the view has moved.
void RestackBarkGumps();
/// The 3D view takes the size of the setting; a window that holds it grows or shrinks by the change.
void ApplyGameViewResolution();
void OnScreenResized(int newWidth, int widthChange, int newHeight, int heightChange);
void FitChildrenToScreen(CElement* gump, const std::optional<Rect>& area);
