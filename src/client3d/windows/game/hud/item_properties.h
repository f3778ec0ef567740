// The one window that shows an object's properties, and the small icon that stands for it. Where and when it shows
// follows the player's mode: at the icon, always up, beside the mouse, or for a while after a single click.
#pragma once

#include "client3d/windows/interface_gump.h"
#include "settings/setting_values.h"

namespace ItemPropsId {
constexpr int kWindow = 1605000;
constexpr int kTitle = 1605001;
constexpr int kBody = 1605002;
constexpr int kModeButton = 1605004;
constexpr int kIcon = 1605005;
} // namespace ItemPropsId

class CItemPropsIcon;
struct InterfaceRegistry;

class CItemPropertiesGump : public CInterfaceGump {
public:
    static constexpr Size kAlwaysUpSize{270, 77};

    /// Made on the first display; it then lives on, and the modes only hide and show it.
    CItemPropertiesGump();

    void OnClosing() override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool AcceptsEvent(ElementEvent event) const override;
    bool ResizeTo(int w, int h) override;

    void ApplyMode(ItemPropsDisplay shown);
    /// The object's name and properties, sized to them and placed as the mode says.
    void ShowFor(Serial serial, bool withAmount);
    /// As the mode says: at the icon it gives way to the icon, always up it stays.
    void HideAsModeSays();
    /// The texts of the layout on show.
    CElement* Title() const { return title_.Get(); }
    CElement* Body() const { return body_.Get(); }

    WeakHandle<CItemPropsIcon> icon;
    Point home;
    ItemPropsDisplay mode;

private:
    WeakHandle<CElement> title_;
    WeakHandle<CElement> body_;
};

class CItemPropsIcon : public CInterfaceGump {
public:
    explicit CItemPropsIcon(CItemPropertiesGump* window);

    void OnLeftDoubleClick(int px, int py) override;
    bool OnRightClick(int /*px*/, int /*py*/) override { return true; }
    bool AcceptsEvent(ElementEvent event) const override;
    /// The picture of the mode, or none.
    void ShowArt(GumpArtId art);

    WeakHandle<CItemPropertiesGump> window;
};

CItemPropertiesGump* FindItemPropertiesGump();
/// The mode again, stored, and applied to the window: the icon's picture follows the setting that shows it.
void ReapplyItemPropsMode();
/// What the core's state says now: the shown object, or nothing, in the current mode.
void UpdateItemProperties();
/// How big the object's text is, in the fonts of the window's texts.
Size MeasureItemProperties(Serial serial, bool withAmount);
/// The colour of a mobile's name in the window, by its notoriety's hue.
Pixel GetItemPropsTitleColour(HueId notorietyHue);
/// A window that the player closes takes the hover of an item in it along, else its properties would stay up.
void RegisterItemPropsHooks(InterfaceRegistry& registry);
