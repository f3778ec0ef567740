// Windows that stand for one world object, found again by its serial each time: the base that turns clicks, double
// clicks and drags on the window into the object's world actions, and the status bar of a mobile in its four looks.
#pragma once

#include <optional>

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/interface_gump.h"

class CItem;
class CTextArea;
class CMobile;

namespace StatusId {
constexpr int kStatusBar = 60002;
constexpr int kBigStatusBar = 60003;
constexpr int kHugeStatusBar = 60004;
constexpr int kPartyStatusBar = 60005;
constexpr int kHealButton = 10015;
constexpr int kCureButton = 10016;
constexpr int kFirstStatLock = 33; ///< Then dexterity's and intelligence's.
constexpr int kNameEntry = 30003;
/// Opens the status bar of the mobile of the root gump, or of the player.
constexpr int kOpenStatusButton = 10009;
} // namespace StatusId

/// Every pixel that is not transparent takes the hue's colour of its brightness.
void TintPixels(const Surface& pixels, HueId hue);

class CInterfaceObjectGump : public CInterfaceGump {
public:
    explicit CInterfaceObjectGump(Serial object);

    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override;
    /// Ends the item properties this element's hover began: an element that goes with the mouse still on it is
    /// left by nobody.
    void OnClosing() override;

    /// Null once the object has gone.
    virtual CItem* GetObject() const;

    Serial serial;

protected:
    /// The item properties follow the mouse onto this element, until `EndPropsHover` or the element closes.
    void BeginPropsHover(Serial object, bool withAmount);
    /// Ends them, whether or not a hover began them.
    void EndPropsHover();

private:
    bool propsHovered_ = false;
};

class CInterfaceStatusGump : public CInterfaceObjectGump, public KretdDesktopWindow {
public:
    /// Laid out for a party member, the player or any other mobile, centred on the mouse, and put on the screen.
    explicit CInterfaceStatusGump(Serial mobile);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Animate() override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void Minimize() override;
    void Restore() override;
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Status; }
    /// The player's own bar only; its byte says whether it is the big look.
    std::optional<DesktopRecord> SaveToDesktop() const override;

    CMobile* GetMobile() const;
    /// Big and huge, or huge and big (or the party bar) again.
    void SwitchSize();
    /// The plain bar of a mobile who has joined the party becomes a party bar.
    void ShowAsPartyMember();
    /// Recolours the bar of a mobile other than the player in its notoriety's hue.
    void Tint();

    /// Set by the heal and cure buttons: the next target cursor takes this bar's mobile.
    bool autoTargetPending = false;
    HueId shownHue = 0;
    /// The mobile's name, which a pet's owner may be let to change; found as the layout adds it.
    WeakHandle<CTextArea> nameField;

private:
    void Rebuild(int newId, std::u16string_view layout);
    /// The look before any tint, opaque.
    std::optional<ElementBuffer> saved_;
};

/// The mobile's status bars, brought to the front, or a new one; the last one raised. With `toggleSize` each raised
/// bar switches its size, and a new one does when it opened big. None for a serial that is no mobile.
CInterfaceStatusGump* OpenStatusGump(Serial mobile, bool toggleSize = false);
CInterfaceStatusGump* FindStatusGump(Serial mobile);
/// Asks the server to keep sending the mobile's status while the element shows it; without an element, once.
void SubscribeStatus(Serial mobile, CElement* element);
void UnsubscribeStatusElement(CElement* element);
/// Closes an element whose mobile's status had to be let go to make room.
void CloseEvictedWatcher(const void* watcher);
void RegisterStatusGumps(InterfaceRegistry& registry);
