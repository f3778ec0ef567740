// The row of icons for the effects that lie on the player.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "world/status/abilities.h"

/// The icons run away from a handle, which stays where it is. A click on the handle turns the row.
class CBuffIconsGump : public CWindowGump, public DesktopWindow {
public:
    CBuffIconsGump();

    /// Takes the place of the icon that has its master id.
    void AddIcon(const BuffIconInfo& icon);
    void RemoveIcon(const BuffIconInfo& icon);
    void ClearIcons();
    const std::vector<BuffIconInfo>& Icons() const { return icons_; }

    /// The name and description of the icon under the point, and the time that it has left.
    CUnicodeString GetTooltipText(Point screen) override;
    void OnPlayerDeath() override {}
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    void Paint(Surface canvas) override;
    void OnClick(Point at) override;
    void OnClose() override;

private:
    /// The handle is -1.
    Rect CellOf(int icon) const;
    void Arrange();

    std::vector<BuffIconInfo> icons_;
    Point handle_; ///< Inside the window.
};

/// Raises the bar, or opens it at its remembered place with the effects that are known.
void OpenBuffIconsGump();
void ToggleBuffIconsGump();
