// How a window takes part in the desktop file. Two steps:
//   1. Derive from `DesktopWindow` and describe yourself:
//          std::optional<DesktopRecord> SaveToDesktop() const override { return DescribePlace(DesktopKind::Radar,
//          *this); }
//   2. Give your kind a case in `RestoreWindow` (desktop_gumps.cpp). A window that the server fills (paperdoll, skills,
//      container, spellbook) has none: it calls `ApplyPendingPlaces` when it opens.
// Windows whose place outlives them open at `GetRememberedWindow(kind)` and store their record there as they close.
#pragma once

#include "client2d/ui/gump.h"
#include "session/desktop/desktop.h"

class DesktopWindow {
public:
    /// Nothing for a window that is not to come back, such as somebody else's paperdoll. Containers and spellbooks
    /// need not care whose they are.
    virtual std::optional<DesktopRecord> SaveToDesktop() const = 0;

protected:
    ~DesktopWindow() = default;
};

/// An open window's record with its place, size, minimized state and, as the serial, its `owner`.
DesktopRecord DescribePlace(DesktopKind kind, const CGump& window);
/// Minimizes the window when the record says so and moves it there, as far as the screen reaches.
void ApplyPlace(CGump& window, const DesktopRecord& record);

/// Applies the place that waits for this kind of window, or for a Container or Spellbook with this `owner`. The record
/// is returned for its size or page.
std::optional<DesktopRecord> ApplyPendingPlaces(CGump& window, DesktopKind kind);

/// The front-most window that describes itself as this kind.
CGump* FindDesktopWindow(DesktopKind kind);
