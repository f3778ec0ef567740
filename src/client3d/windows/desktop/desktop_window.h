// The windows' side of the desktop file in the 3D program. To make a window take part:
//   1. Derive it from `KretdDesktopWindow` as well and describe yourself:
//          std::optional<DesktopRecord> SaveToDesktop() const override { return DescribePlace3D(DesktopKind::Radar,
//          *this); }
//   2. Register an opener for your kind (`AddDesktopOpener`) where your family registers its windows. Windows that the
//      server fills (paperdolls, containers, books) need none: the shell asks the server for them and they find their
//      places as they open.
#pragma once

#include <functional>
#include <optional>

#include "seam/desktop_ui.h"
#include "settings/desktop_file.h"

class CElement;
class CInterfaceGump;
struct InterfaceRegistry;

class KretdDesktopWindow {
public:
    /// Nothing for a window that is not to come back, such as somebody else's paperdoll.
    virtual std::optional<DesktopRecord> SaveToDesktop() const = 0;

protected:
    ~KretdDesktopWindow() = default;
};

/// An open window's record: its place, size, minimized state and the serial it is bound to.
DesktopRecord DescribePlace3D(DesktopKind kind, const CElement& window);
/// Moves the window to the record's place, kept on the screen.
void ApplyPlace3D(CElement& window, const DesktopRecord& record);

/// Brings back a window of that kind from its record.
using DesktopOpener = void (*)(const DesktopRecord& record);
void AddDesktopOpener(DesktopKind kind, DesktopOpener opener);

/// A window that the player closes with the right button keeps its place, size and minimized state, which it takes
/// again as it opens; so does a window that the desktop file asked the server for.
void StoreGumpDesktopState3D(const CElement& window);
/// The state that the window now has, with the page kept for a book, which the book turns to itself; nothing for a
/// window that is not kept.
std::optional<DesktopRecord> RestoreGumpDesktopState3D(CInterfaceGump& window);

/// What the desktop family does for every window, into the registry: it keeps the place of one that the player closes.
void RegisterDesktopWindows(InterfaceRegistry& registry);

/// The core finds it as its desktop; the family's own windows find it as what it is.
class KretdDesktopWindows final : public DesktopUi, public Singleton<KretdDesktopWindows> {
public:
    std::vector<DesktopRecord> DescribeWindows() override;
    void RestoreWindow(const DesktopRecord& record) override;

    /// The shell's list of kept states, which the desktop file fills too.
    std::function<void(const DesktopRecord& window)> storeState;
    std::function<bool(Serial serial, DesktopRecord& window)> restoreState;
};
