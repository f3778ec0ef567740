// Small elements of the definition language that stand for one object: the picture of what a mobile wears in one
// layer, and a minimized container.
#pragma once

#include "client3d/windows/game/status/status_gump.h"
#include "pixels/pixel_op.h"

class CEquipmentAccessor : public CInterfaceObjectGump {
public:
    CEquipmentAccessor(int atX, int atY, int wornLayer, Serial mobile);

    /// The item in the layer of the mobile; null when either is gone.
    CItem* GetObject() const override;
    /// Draws the item's picture, centred, in its hue.
    void Refresh() override;
    void Draw(const std::optional<Rect>& clip) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    int layer;
    WeakHandle<CElement> picture;
    GraphicId shownGraphic = 0;
    HueId shownHue = 0;
};

class CMinimizedContainerElement : public CInterfaceObjectGump {
public:
    CMinimizedContainerElement(int elementId, int atX, int atY, Serial container);

    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
};

/// The op that draws art in an item's hue: numbers up to 60000 are hues counted from 1, larger ones the second hue;
/// a partial hue dyes only the grey pixels.
PixelOp ItemHueOp(HueId hue, bool partial);
/// As `ItemHueOp` for the worn item's graphic, or the blood's stand-in colour while blood is censored.
PixelOp WornItemOp(GraphicId graphic, HueId hue);
/// The keywords "equipmentaccessor" and "minimizedcontainer".
void RegisterObjectElements(InterfaceRegistry& registry);
