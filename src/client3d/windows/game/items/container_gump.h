// The window of a container: its picture from the definition of its graphic, the container element that shows the
// items, and the resource counter that opens beside it.
#pragma once

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/interface_gump.h"

class CInterfaceCounterGump;
class CItem;

namespace ContainerWindowId {
/// The element whose picture takes the container's hue.
constexpr int kHuedPicture = 70005;
/// The button that shows or hides the resource counter.
constexpr int kCounterButton = 152502;
} // namespace ContainerWindowId

/// "container" and the graphic in decimal, or the plain layout for a corpse; "retro" in front with that option.
CUnicodeString ChooseContainerLayout(const CItem& container, bool retro);

class CInterfaceContainerGump : public CInterfaceGump, public KretdDesktopWindow {
public:
    explicit CInterfaceContainerGump(Serial container);

    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnChildAdded(CElement* child) override;
    bool ResizeTo(int w, int h) override;
    void OnClosing() override;
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Container; }
    bool ClosesForHouseDesign() const override { return true; }
    /// The server opens it again; the desktop keeps only those among the player's possessions.
    std::optional<DesktopRecord> SaveToDesktop() const override;

    CInterfaceCounterGump* Counter() const;
    void ShowCounter(bool shown);

    Serial containerSerial = 0;

private:
    void AddCounter(bool shown);
    void TintPicture(HueId hue);

    WeakHandle<CInterfaceCounterGump> counter_;
    WeakHandle<CElement> huedPicture_;
    bool corpse_ = false;
};

/// The open window of the container, if any.
CInterfaceContainerGump* FindContainerGump(Serial container);

/// The keywords "container" and "gumpcontainer" of the definitions.
void RegisterContainerKeywords(InterfaceRegistry& registry);
