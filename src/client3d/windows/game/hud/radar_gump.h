// The overview map in its window, in a small and a large layout; a double click switches between them.
#pragma once

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/interface_gump.h"

class CInterfaceRadarGump : public CInterfaceGump, public KretdDesktopWindow {
public:
    static constexpr std::u16string_view kSmallLayout = u"smallradargump";
    static constexpr std::u16string_view kLargeLayout = u"largeradargump";

    CInterfaceRadarGump();

    /// Builds the other layout in place.
    void ToggleSize();
    bool IsSmall() const { return small_; }

    void OnLeftDoubleClick(int px, int py) override;
    /// Neither makes a minimized stand-in: they only pick the layout.
    void Minimize() override;
    void Restore() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool AcceptsEvent(ElementEvent event) const override;
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Radar; }
    /// Its byte is 1 for the small layout.
    std::optional<DesktopRecord> SaveToDesktop() const override;

private:
    bool small_ = true;
};

/// The radar window, when one is open.
CInterfaceRadarGump* FindRadarGump();

/// The keyword "radar" of the definitions: the map around the player.
void RegisterRadarKeyword(InterfaceRegistry& registry);
